/*
 * Plays the flash as a colour tween next to a coroutine of the same length that hides the object
 * at the end. The handle `colorHit` ties the methods together: Init and Stop use it to cancel a
 * running flash before they go on.
 */
#include "battle/actors/HitScren.h"

#include "engine/GameObject.h"
#include "engine/Tweens.h"
#include "engine/ui/Image.h"

namespace game {

void HitScren::Init() {
    if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
    if (colorHit) {
        StopCoroutine(colorHit);
        colorHit = {};
    }
    colorHit = StartCoroutine(ColorHit());
}

void HitScren::Stop() {
    if (colorHit) {
        StopCoroutine(colorHit);
        colorHit = {};
    }
    if (gameObject()->activeSelf()) gameObject()->SetActive(false);
}

engine::Routine HitScren::ColorHit() {
    if (engine::ui::Image* image = gameObject()->GetComponent<engine::ui::Image>()) {
        // A flash restarted during another owns the colour alone.
        engine::Tweens::Kill(engine::TweenTarget(image));
        engine::Tweens::ToMember(image, &engine::ui::Image::color, &engine::ui::Image::SetColor,
                                 engine::Color{1, 0, 0, 0}, kDuration)
            .From(engine::Color{1, 0, 0, kAlpha})
            .SetEase(engine::Ease::InSine);
    }
    co_await engine::WaitForSeconds(kDuration);
    // Cleared before hiding, so that a later Init or Stop does not try to stop this finished run.
    colorHit = {};
    gameObject()->SetActive(false);
}

}  // namespace game
