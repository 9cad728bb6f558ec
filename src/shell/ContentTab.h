#pragma once
// Base of every tab content (the collection's unit, hero and sticker contents, the quest page's
// daily and seasonal lists): its tab shows it with Init, redraws it with Refresh and hides it with
// DeActive. Subclasses fill the page and call the base forms.
#include "engine/Behaviour.h"

namespace game {

class ContentTab : public engine::Behaviour {
public:
    // Shows the content's object.
    virtual void Init();
    // Nothing in the base form.
    virtual void Refresh() {}
    // Hides the content's object.
    virtual void DeActive();
};

}  // namespace game
