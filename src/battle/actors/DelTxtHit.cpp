/*
 * Shows a number and animates its height, scale and colour with three tweens, whose handles are
 * kept so they can be paused together. Init picks the normal or critical animation, and the end of
 * its rise hides the object. A negative amount starts that same animation, pauses it at once and
 * runs a growth and tint of its own.
 */
#include "battle/actors/DelTxtHit.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Tweens.h"
#include "engine/TweenTransform.h"
#include "engine/WorldText.h"

namespace game {

namespace {
// White rather than the text's own colour at zero alpha, so critical orange also pales as it
// fades.
constexpr engine::Color kClearWhite{1, 1, 1, 0};
}

void DelTxtHit::Init(int32_t amount, bool isCritDmg) {
    if (!gameObject()) return;
    if (!myTxt) myTxt = gameObject()->GetComponentInChildren<engine::WorldText>(true);
    gameObject()->SetActive(true);
    cDisable = isCritDmg;
    if (isCritDmg)
        DisableForCrit();
    else
        Disable();
    if (engine::WorldText* label = myTxt.get()) label->SetText(std::to_string(amount));
    if (amount >= 0) return;
    // The pause also holds the rise that would hide the text on completion; with -10 the label
    // stays and grows to 3 in 0.25 seconds.
    StopDisable();
    engine::Color tint = isCritDmg ? engine::Color{1, 125 / 255.0f, 0, 1} : engine::Color::white();
    if (engine::WorldText* label = myTxt.get())
        engine::Tweens::ToMember(label, &engine::WorldText::color, &engine::WorldText::SetColor, tint, 2)
            .SetEase(engine::Ease::OutSine);
    engine::DOScale(transform(), 3.0f, 0.25f).SetEase(engine::Ease::OutQuad);
}

void DelTxtHit::Look(engine::Vector2 scale, engine::Color color, int order) {
    engine::Vector3 s{scale.x, scale.y, 0};
    // A reused text may still carry the scale and colour of its last showing, so both are put back
    // before the new tweens start.
    if (transform().localScale() != s) transform().SetLocalScale(s);
    if (engine::WorldText* label = myTxt.get()) {
        if (label->color() != color) label->SetColor(color);
        label->SetSortingOrder(order);
    }
}

void DelTxtHit::Hide() {
    if (gameObject()) gameObject()->SetActive(false);
}

void DelTxtHit::Disable() {
    Look(scaleDefult, engine::Color::white(), 120);
    // The rise carries the hide, so it has to last as long as the fade: 0.4 seconds of delay plus
    // 0.3 of fading makes 0.7.
    animRectTransform = engine::DOMoveY(transform(), transform().position().y + 1.2f, 0.7f)
                            .SetEase(engine::Ease::OutCubic)
                            .OnComplete([this] { Hide(); });
    animTransform = engine::DOScale(transform(), 0.8f, 0.3f).SetDelay(0.4f);
    if (engine::WorldText* label = myTxt.get())
        animColor = engine::Tweens::ToMember(label, &engine::WorldText::color, &engine::WorldText::SetColor,
                                             kClearWhite, 0.3f)
                        .SetDelay(0.4f);
}

void DelTxtHit::DisableForCrit() {
    Look(scaleCrit, colorCrit, 121);
    // The fade is over at 0.35 + 0.35 = 0.7 seconds, so the text is invisible before the hide at
    // 0.8.
    animRectTransform = engine::DOMoveY(transform(), transform().position().y + 0.6f, 0.8f)
                            .SetEase(engine::Ease::OutCubic)
                            .OnComplete([this] { Hide(); });
    // Starts at half size and springs to valueScaleCrit, replacing the scale Look has just set.
    animTransform = engine::DOScale(transform(), valueScaleCrit, 0.65f).From(0.5f).SetEase(engine::Ease::OutElastic);
    if (engine::WorldText* label = myTxt.get())
        animColor = engine::Tweens::ToMember(label, &engine::WorldText::color, &engine::WorldText::SetColor,
                                             kClearWhite, 0.35f)
                        .SetDelay(0.35f);
}

void DelTxtHit::StopDisable() {
    animRectTransform.Pause();
    animTransform.Pause();
    animColor.Pause();
}

void DelTxtHit::ChangePos() { transform().Translate(vectorGetUp * engine::Time::deltaTime()); }

}  // namespace game
