#pragma once
// Names what the game scene shows on top, for the summary line of a headless run: the page
// ("Splash", "LoginButtons", "AccountForm", "ForceUpdate", "Tutorial", "Battle", "MainMenu",
// "Shop", "Cards", "Tournament", "Menu", or "none" without a screen hub) and the popups open over
// it (the message box by its title, the front layer's open windows by name).
#include <string>
#include <vector>

namespace game {

class TopPage {
public:
    static std::string Page();
    static std::vector<std::string> Popups();
    // "top page: NAME" and, with popups, ", popups: A, B".
    static std::string Line();
};

}  // namespace game
