#pragma once
// The widget sample pages of the shell's kit, declared as screens: a page popping in over the
// front popup layer, a bar of three tabs with their contents, and badges beside a card greyed out
// and one restored. `--screen NAME` shows one; the test of every screen builds them all.
namespace game {

class KitSampleScreens {
public:
    static constexpr const char* kPages = "kit-pages";
    static constexpr const char* kPage = "kit-page";
    static constexpr const char* kTabs = "kit-tabs";
    static constexpr const char* kStates = "kit-states";
    // The layer of the front popup windows.
    static constexpr const char* kFrontLayer = "canvasWindow";

    static void Register();
};

}  // namespace game
