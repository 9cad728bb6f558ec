#pragma once
// The splash at start-up: the logo for at least three seconds (and until localisation is ready),
// the interface language restored, two seconds of loading, then either the login chain for the
// saved account or the two login buttons (guest and account). It stays up during the chain; the
// screen hub hides it.
#include <cstdint>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

namespace game {

class RegisterCTRL;

class Splash : public engine::Behaviour {
public:
    // The first activation starts the sequence (init) unless autoStart is off.
    void OnEnable() override;

    // The splash sequence: background running and the target frame rate set, the splash shown,
    // then the timed routine (logo, language, loading, login choice).
    void init();
    // The guest button: a guest login with a fresh account, then the login chain; a failure (or a
    // 200 answer that logged nobody in) shows the network message, whose OK tries again.
    void Guest();
    // The account button: the account form in login mode; the form's click shows or hides the
    // loading indicator and its close brings the buttons back.
    void GoLogin();
    // Shows or hides the splash's loading indicator.
    void ActiveLoading(bool show);
    // The saved account logged in: the login chain with the loading indicator; otherwise the buttons.
    void Load();
    // Selects the locale saved under "SelectedLanguage" ("fa" by default) when it is available.
    static void SetLanguage();

    engine::Ref<engine::GameObject> pageBtns;
    engine::Ref<engine::GameObject> loading;
    engine::Ref<engine::GameObject> Logo;
    engine::Ref<RegisterCTRL> register_;
    int TargetFrameRate = 60;
    // Off for scenes whose start-up a test or a tool drives by hand.
    bool autoStart = true;

    // The shortest logo time and the loading time, in real seconds.
    static constexpr float kLogoSeconds = 3.0f;
    static constexpr float kLoadingSeconds = 2.0f;

private:
    engine::Routine Sequence();
    bool started_ = false;
};

}  // namespace game
