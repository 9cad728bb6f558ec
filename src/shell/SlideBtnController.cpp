/*
 * Shows the value of isSlided on the knob and background, at once or animated. Both ways call Bind
 * first and take their targets from BackColor and KnobX, so they end in the same colour and knob
 * offset.
 */
#include "shell/SlideBtnController.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/TweenTransform.h"
#include "engine/Tweens.h"
#include "engine/ui/Image.h"

namespace game {

void SlideBtnController::Bind() {
    engine::GameObject* self = gameObject();
    if (!self) return;
    // The child count is tested first because a switch without children has no child 0; the knob
    // then stays unset and is skipped.
    if (!slid && self->transform().childCount() > 0)
        slid = self->transform().GetChild(0)->gameObject()->GetComponent<engine::ui::Image>();
    if (!background) background = self->GetComponent<engine::ui::Image>();
}

void SlideBtnController::SetDeffult() {
    Bind();
    if (engine::ui::Image* back = background.get()) back->SetColor(BackColor());
    // With an offset of 30 the knob goes to 30 when on and -30 when off. This also sets y and z to
    // 0, whereas Refresh moves x alone.
    if (engine::ui::Image* knob = slid.get()) knob->transform().SetLocalPosition({KnobX(), 0, 0});
}

void SlideBtnController::Refresh() {
    Bind();
    if (engine::ui::Image* back = background.get())
        engine::Tweens::ToMember(back, &engine::ui::Image::color, &engine::ui::Image::SetColor, BackColor(), duration);
    if (engine::ui::Image* knob = slid.get()) engine::DOLocalMoveX(knob->transform(), KnobX(), duration);
}

}  // namespace game
