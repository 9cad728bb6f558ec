/*
 * Runs the toast: Init restarts the pop-in, sets the text and height, activates the object and
 * starts a coroutine that later shrinks it and switches it off. The tween and the wait of an
 * earlier toast are stopped on the way, so the latest call decides when it goes.
 */
#include "shell/MsgInfoController.h"

#include "engine/Ease.h"
#include "engine/GameObject.h"
#include "engine/TweenTransform.h"
#include "engine/Tweens.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace game {

void MsgInfoController::Init(const std::string& description) {
    engine::Transform& self = transform();
    // A shrink still running from the previous toast must not hide this one.
    engine::Tweens::Kill(engine::TweenTarget(self));
    self.SetLocalScale({0.1f, 0.1f, 0.1f});
    engine::DOScale(self, 1.0f, 0.2f).SetEase(engine::Ease::OutBack);

    if (!rect) rect = gameObject()->GetComponent<engine::ui::RectTransform>();
    SetDescription(description);
    // Measured after the text is set, since the height follows the label's new content.
    SetSize();
    if (!gameObject()->activeSelf()) gameObject()->SetActive(true);

    // With the default 1.5 s, a wait begun 1 s ago would otherwise shrink this toast after only
    // 0.5 s.
    if (hide_ && IsRunning(hide_)) StopCoroutine(hide_);
    hide_ = StartCoroutine(Hide());
}

void MsgInfoController::SetDescription(const std::string& description) {
    if (engine::ui::Label* label = txtDescription.get()) label->SetText(description);
}

void MsgInfoController::SetSize() {
    engine::ui::Label* label = txtDescription.get();
    engine::ui::RectTransform* box = rect.get();
    // Axis 1 is the vertical one: a text 50 high gives a box 90 high.
    if (label && box) box->SetSizeWithCurrentAnchors(1, label->preferredHeight() + 40);
}

engine::Routine MsgInfoController::Hide() {
    co_await engine::WaitForSeconds(drutionOff);
    engine::Ref<engine::GameObject> toast(gameObject());
    // Holds a reference to the object and checks it again, as the toast may be destroyed during
    // the shrink.
    auto hideToast = [toast] {
        if (engine::GameObject* o = toast.get()) o->SetActive(false);
    };
    engine::DOScale(transform(), 0.1f, 0.1f).SetEase(engine::Ease::Linear).OnComplete(hideToast);
}

}  // namespace game
