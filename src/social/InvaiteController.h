#pragma once
// The invitation code entry page (the hub's InvaiteController): opened after the player names
// themselves and from the main menu.
#include "shell/Page.h"

namespace game {

class InvaiteController : public Page {
public:
    // Opens the page.
    void Init() override { Page::Init(); }
};

}  // namespace game
