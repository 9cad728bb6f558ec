#pragma once
// The settings page: the player's user id, account creation for a guest (or an e-mail for an
// account without one), the support mail (also the ban box's Yes at start-up), the developer's
// other games in the store, logging out, the language drop-down and the music and sound switches.
#include <string>
#include <string_view>

#include "engine/Object.h"
#include "engine/Sprite.h"
#include "shell/Page.h"

namespace engine::ui {
class Button;
class Label;
}  // namespace engine::ui

namespace game {

class RegisterCTRL;
class SlideBtnController;

class Setting : public Page {
public:
    // Takes the account form from the splash when none is bound, and hands the two switches to the
    // sound generator, showing its settings.
    void Start() override;

    // Opens the page (the pop-in), sets the create-account button, plays the click sound and
    // writes "setting_UserID" + the profile's user id into rtlUserID.
    void Init() override;
    // Opens a mail to the support address with the account's user id in the subject and the
    // prompt BODY as the body, then plays the click sound.
    void Support();
    // The developer's page in the store.
    void OrtherGames();
    void About() {}
    void DeleteData() {}
    // The click sound, then the log-out question: its "تایید" button logs out, its "لغو" button
    // keeps the player in (and closes the page for a registered account).
    void LogOutAccount();
    // The account form in register mode (the create-account button).
    void CreateAccount();
    // The music and sound switches: the sound generator's mute toggles, which move the switches.
    void SwitchMusic();
    void SwitchSound();

    // The create-account button: inactive with disableBTN for a registered, logged-in account
    // that has an e-mail; otherwise active with activeBTN.
    void SetCreateAccountButton();
    // A registered, logged-in account with an e-mail.
    static bool HasFullAccount();
    // A registered (not guest) and logged-in account.
    static bool IsRegisteredAndLoggedIn();
    // Drops the account, deletes every preference and reloads the scene, whose splash then runs
    // its sequence once; without a scene to reload the splash is restarted here.
    static void LogOut();

    // The mail link alone, opened without the page (no click sound).
    static void OpenSupportMail();
    // "mailto:ADDRESS?subject=...&body=..." with the subject and body percent-encoded (UTF-8),
    // so Persian text and reserved characters survive the link.
    static std::string SupportLink(std::string_view userId);
    // The support address: the setting "supportMail".
    static std::string SupportAddress();
    // Every byte but the unreserved ones (letters, digits, "-", ".", "_", "~") as "%XX".
    static std::string PercentEncode(std::string_view text);

    engine::Ref<engine::ui::Label> rtlUserID;
    engine::Ref<engine::ui::Button> btnCreateAccount;
    engine::SpritePtr activeBTN;
    engine::SpritePtr disableBTN;
    engine::Ref<RegisterCTRL> registerCTRL;
    engine::Ref<SlideBtnController> slideMusic;
    engine::Ref<SlideBtnController> slideSound;

    static constexpr const char* BODY = "مشکل خود را وارد کنید.";
    static constexpr const char* kCancel = "لغو";
    static constexpr const char* kConfirm = "تایید";
};

}  // namespace game
