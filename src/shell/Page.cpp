#include "shell/Page.h"

#include "battle/actors/AUDGanerate.h"
#include "engine/Ease.h"
#include "engine/Transform.h"
#include "engine/TweenTransform.h"
#include "engine/Tweens.h"
#include "engine/ui/PageStack.h"

namespace game {

void Page::Init() {
    if (IsAnimPopUp) PopIn();
    engine::GameObject* self = gameObject();
    if (!self) return;
    bool wasClosing = closing_;
    closing_ = false;
    if (self->activeSelf() && !wasClosing) return;
    if (std::string name = StackName(); !name.empty()) {
        opening_ = true;
        engine::ui::PageStack::Current()->Push(std::move(name));
    } else if (!self->activeSelf()) {
        self->SetActive(true);
    }
}

void Page::Close() {
    if (!IsOpen()) return;
    if (AUDGanerate::ins) AUDGanerate::ins->ButtonClick();
    opening_ = false;
    if (!StackName().empty()) {
        closing_ = true;
        engine::ui::PageStack::Current()->Close(gameObject());
    } else {
        gameObject()->SetActive(false);
    }
}

bool Page::IsOpen() const {
    const engine::GameObject* self = gameObject();
    if (!self) return false;
    return opening_ || (self->activeSelf() && !closing_);
}

void Page::OnDisable() {
    opening_ = false;
    closing_ = false;
}

void Page::PopIn() {
    if (!background) {
        engine::Transform& t = transform();
        if (t.childCount() == 0) return;
        background = t.GetChild(0)->gameObject();
    }
    engine::Transform& back = background->transform();
    engine::Tweens::Kill(engine::TweenTarget(back));
    back.SetLocalScale({fromScale, fromScale, fromScale});
    engine::DOScale(back, 1.0f, duration).SetEase(engine::Ease::OutBack);
}

std::string Page::StackName() const {
    engine::ui::PageStack* stack = engine::ui::PageStack::Current();
    return stack ? stack->NameOf(gameObject()) : std::string();
}

}  // namespace game
