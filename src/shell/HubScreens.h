#pragma once
// The screens of the game scene's frame, declared and registered by name: the hub's frame (menu
// root and safe area, battle layers, tutorial layer), the front and back popup layers, the top bar,
// the tab bar, the loading overlay, the splash, the victory panel, and a page for every menu
// screen and popup the hub holds. MenuScene builds the frame from them; each publishes itself into
// the hub's field.
#include <string>
#include <vector>

namespace game {

class HubScreens {
public:
    // Registers every screen below (an earlier one of the same name is replaced).
    static void Register();

    static constexpr const char* kFrame = "UiCtrl";
    static constexpr const char* kFrontLayer = "CanvsWindow";
    static constexpr const char* kBackLayer = "CanvasWindowOnBack";
    static constexpr const char* kTopBar = "TopMenu";
    static constexpr const char* kTabBar = "DownBtns";
    static constexpr const char* kLoading = "Loading";
    static constexpr const char* kSplash = "Splash";
    static constexpr const char* kRewardWin = "RewardWin";
    // A menu offer icon, made by the main page as the offers need.
    static constexpr const char* kOfferIcon = "IconOffer";

    // Paths in the frame where the assembly puts the other screens.
    static constexpr const char* kSafeAreaPath = "ui/SafeArea";
    static constexpr const char* kPagesPath = "ui/SafeArea/Pages";
    static constexpr const char* kBattlePath = "UiGamePlay";

    // The pages under the frame's page area, and the windows of the front and back popup layers,
    // in order.
    static const std::vector<std::string>& MenuPages();
    static const std::vector<std::string>& FrontWindows();
    static const std::vector<std::string>& BackWindows();

    // Sort orders of the layers.
    static constexpr int kFrameOrder = 0;
    static constexpr int kBackLayerOrder = 20;
    static constexpr int kFrontLayerOrder = 40;
    static constexpr int kLoadingOrder = 150;
    static constexpr int kSplashOrder = 90;  // under the message box, so its messages show over it
};

}  // namespace game
