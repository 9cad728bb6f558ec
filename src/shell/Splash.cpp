/*
 * Runs the start-up sequence and the choice of login. init prepares the application and starts
 * Sequence, which shows the logo, restores the language, waits out the loading time and calls
 * Load. Load continues with a saved login or shows the buttons that lead to Guest and GoLogin.
 * Both Load and a successful guest login go on through Authorization's GetRemoteConfig.
 */
#include "shell/Splash.h"

#include <memory>

#include "backend/OrvexBackEnd.h"
#include "backend/OrvexUser.h"
#include "battle/actors/AUDGanerate.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/Show.h"
#include "engine/Time.h"
#include "engine/platform/ApplicationPause.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Localization.h"
#include "shell/Authorization.h"
#include "shell/MsgInfoController.h"
#include "shell/RegisterCTRL.h"
#include "shell/UiCtrl.h"

namespace game {

namespace {
using engine::Show;
}  // namespace

void Splash::OnEnable() {
    // Switching the object off and on again does not repeat the sequence; a direct call of init
    // does.
    if (started_ || !autoStart) return;
    started_ = true;
    init();
}

void Splash::init() {
    // Set before the object is activated below: activation can call OnEnable, which with the flag
    // still clear would call init again and start a second sequence.
    started_ = true;
    std::shared_ptr<engine::ApplicationPause> pause = engine::Platform::Pause();
    if (pause && !pause->RunInBackground()) pause->SetRunInBackground(true);
    if (engine::Application::targetFrameRate() != TargetFrameRate) engine::Application::SetTargetFrameRate(TargetFrameRate);
    if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
    StartCoroutine(Sequence());
}

engine::Routine Splash::Sequence() {
    Show(Logo, true);
    if (AUDGanerate::ins) AUDGanerate::ins->PlaySplash();
    // Taken before the wait for localisation, so that wait counts towards the logo time.
    const double start = engine::Time::realtimeSinceStartup();
    auto ready = [] { return engine::ui::Localization::IsInitialized(); };
    co_await engine::WaitUntil(ready);
    // A failure to restore the language is reported and the sequence goes on; an exception leaving
    // the routine would keep it from reaching Load.
    try {
        SetLanguage();
    } catch (const std::exception& e) {
        engine::Log::Warning(std::string("Splash: the language could not be restored: ") + e.what());
        if (UiCtrl::ins && UiCtrl::ins->MsgInfoController) UiCtrl::ins->MsgInfoController->Init("SetLanguage");
    }
    // If localisation took 1.2 seconds, 1.8 remain; if it took 4, the result is -1 and the logo
    // goes at once.
    const float remaining = kLogoSeconds - static_cast<float>(engine::Time::realtimeSinceStartup() - start);
    if (remaining > 0) co_await engine::WaitForSecondsRealtime(remaining);
    Show(Logo, false);
    if (AUDGanerate::ins) AUDGanerate::ins->PlayLoading();
    co_await engine::WaitForSecondsRealtime(kLoadingSeconds);
    Load();
}

void Splash::SetLanguage() {
    const std::string code = engine::PlayerPrefs::GetString("SelectedLanguage", "fa");
    for (const engine::ui::Locale& locale : engine::ui::Localization::AvailableLocales()) {
        // The codes must match exactly, so "fa" does not select a locale coded "fa-IR". Without a
        // match the current locale stays selected.
        if (locale.code != code) continue;
        engine::ui::Localization::SelectLocale(code);
        engine::Log::Debug("Default language set to: " + code);
        return;
    }
    engine::Log::Warning("Locale " + code + " not found!");
}

void Splash::Load() {
    OrvexBackEnd* backend = OrvexBackEnd::Ins;
    const bool loggedIn = backend && backend->CurrentUser && backend->CurrentUser->islogin;
    if (!loggedIn) {
        engine::Log::Debug("Is Not Login");
        // The sequence ends here for a player who is not logged in; Guest or GoLogin continues
        // from the buttons.
        Show(pageBtns, true);
        Show(loading, false);
        return;
    }
    if (Authorization* auth = Authorization::Instance) auth->GetRemoteConfig();
    Show(loading, true);
}

void Splash::Guest() {
    Show(pageBtns, false);
    Show(loading, true);
    auto account = std::make_shared<OrvexBackEnd::OrvexUser>();
    // The callback shares ownership of the account, since the local pointer is gone by the time
    // the answer arrives and islogin is read from it.
    account->LoginAsGuestInBackground([self = engine::Ref<Splash>(this), account](const engine::HttpResponse& answer) {
        Splash* splash = self.get();
        if (!splash) return;
        // A 200 answer without an account record logs nobody in: it counts as a failure.
        if (answer.status == 200 && account->islogin) {
            // Marked before the login chain starts, so the chain already runs with the flag set.
            if (OrvexBackEnd* backend = OrvexBackEnd::Ins) backend->IsFirstSession = true;
            if (Authorization* auth = Authorization::Instance) auth->GetRemoteConfig();
            return;
        }
        // Trying again calls Guest from the top, with a new account object; the buttons stay
        // hidden meanwhile.
        Authorization::ShowNetworkProblem([self] {
            if (Splash* s = self.get()) s->Guest();
        });
    });
}

void Splash::GoLogin() {
    RegisterCTRL* form = register_.get();
    if (!form) {
        engine::Log::Warning("Splash: no account form");
        return;
    }
    form->Init(false);
    // Both callbacks hold a Ref because the form keeps them and may call them after the splash is
    // destroyed. Each call of GoLogin replaces the earlier ones.
    form->isClick = [self = engine::Ref<Splash>(this)](bool show) {
        if (Splash* s = self.get()) s->ActiveLoading(show);
    };
    form->IsClose = [self = engine::Ref<Splash>(this)] {
        if (Splash* s = self.get()) Show(s->pageBtns, true);
    };
    // Hidden only once a form is known to exist, so without one the player keeps the buttons.
    Show(pageBtns, false);
}

void Splash::ActiveLoading(bool show) { Show(loading, show); }

}  // namespace game
