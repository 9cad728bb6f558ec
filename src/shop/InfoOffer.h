#pragma once
// The unit hint an offer popup opens: the unit's picture, its name and a short description
// ("InfoOffer_" + unit, else the unit's description from the data hub).
#include <string>

#include "data/UnitName.h"
#include "engine/Object.h"
#include "shell/Page.h"

namespace engine::ui {
class Image;
class Label;
}  // namespace engine::ui

namespace game {

class InfoOffer : public Page {
public:
    using Page::Init;
    void Init(UnitName unit);

    engine::Ref<engine::ui::Label> title;
    engine::Ref<engine::ui::Label> description;
    engine::Ref<engine::ui::Image> unitCharecter;
    // The unit shown.
    UnitName unitName = UnitName::None;
};

}  // namespace game
