#pragma once
// The naming page: the player chooses a display name (in the tutorial, or later from the menu).
#include "shell/Page.h"

namespace game {

class SetUserName : public Page {
public:
    // Opens the page; `isTutorial` says it was opened from the tutorial.
    void Init(bool isTutorial) {
        this->isTutorial = isTutorial;
        Page::Init();
    }

    bool isTutorial = false;
};

}  // namespace game
