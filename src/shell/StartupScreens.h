#pragma once
// The screens of the start-up and the account: the splash (logo, login buttons, loading), the
// account form, the forced-update window, the name form, the old guest panel and the settings
// page's frame. HubScreens registers them with the hub's other screens; each publishes itself into
// the hub's field.
namespace game {

class StartupScreens {
public:
    // Registers every screen below (an earlier one of the same name is replaced).
    static void Register();

    static constexpr const char* kSplash = "Splash";
    static constexpr const char* kRegister = "RegisterCTRL";
    static constexpr const char* kForceUpdate = "ForceUpdate";
    static constexpr const char* kSetUserName = "SetUserName";
    static constexpr const char* kLoginCtrl = "LoginCtrl";
    static constexpr const char* kSetting = "Setting";

    // Names of the splash's parts (paths below the splash's root).
    static constexpr const char* kLogo = "Logo";
    static constexpr const char* kButtons = "pageBtns";
    static constexpr const char* kGuest = "pageBtns/Guest";
    static constexpr const char* kLogin = "pageBtns/Login";
    static constexpr const char* kLoading = "loading";

    // Sort orders: the splash and the windows shown over it sit under the message box (100), so
    // the network, ban and form messages show over the splash.
    static constexpr int kSplashOrder = 90;
    static constexpr int kForceUpdateOrder = 92;
    static constexpr int kRegisterOrder = 95;
};

}  // namespace game
