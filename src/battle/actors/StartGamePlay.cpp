/*
 * Both entry points make the banner visible through Show and then start Hied, which fades and
 * later hides it. The trumpet is a separate timed call, so it does not hold up the fade.
 */
#include "battle/actors/StartGamePlay.h"

#include "battle/actors/AUDGanerate.h"
#include "engine/GameObject.h"
#include "engine/Tweens.h"
#include "engine/ui/Image.h"

namespace game {

void StartGamePlay::Awake() {
    RegisterMethod("PlaySound", [] {
        if (AUDGanerate* audio = AUDGanerate::ins) audio->TrumpetWarSound();
    });
}

void StartGamePlay::Show() {
    // Channels above 1 draw as full white, so the banner stays white while its alpha fades.
    if (engine::ui::Image* image = Image.get()) image->SetColor({255, 255, 255, 1});
    // Must precede StartCoroutine in the callers, since an inactive object cannot run a coroutine.
    gameObject()->SetActive(true);
}

void StartGamePlay::Init() {
    Show();
    Invoke("PlaySound", 1);
    StartCoroutine(Hied(true));
}

void StartGamePlay::showStarted() {
    Show();
    StartCoroutine(Hied(false));
}

engine::Routine StartGamePlay::Hied(bool isStartWave) {
    // The tween runs alongside the wait below: the banner is transparent after 1 s but its object
    // stays active for another second.
    if (engine::ui::Image* image = Image.get())
        engine::Tweens::ToMember(image, &engine::ui::Image::color, &engine::ui::Image::SetColor,
                                 engine::Color{1, 1, 1, 0}, 1.0f);
    co_await engine::WaitForSeconds(2);
    if (isStartWave) co_await engine::NextFrame();
    gameObject()->SetActive(false);
}

}  // namespace game
