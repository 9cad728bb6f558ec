/*
 * Animates one row with two chained tweens: Init starts the pop-in, and its end calls Landed,
 * which shows the change label and starts the punch. The shared isForce flag decides whether the
 * label punches or is simply placed; Complete sets it and an Init with a duration clears it.
 */
#include "cards/UpgradeAbilityNode.h"

#include "engine/Ease.h"
#include "engine/GameObject.h"
#include "engine/Show.h"
#include "engine/Transform.h"
#include "engine/TweenTransform.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace game {

namespace {

using engine::Show;

}  // namespace

void UpgradeAbilityNode::Init(float index, const std::string& titleText, const std::string& data,
                              const std::string& strIcon, float duration) {
    if (duration != 0) isForce = false;
    if (plusDescription) Show(plusDescription->gameObject(), false);
    // An older pop-in would go on writing the scale that is reset below.
    anim.Kill();
    engine::Transform& t = transform();
    t.SetLocalScale({0, 0, 0});
    if (duration == 0) {
        t.SetLocalScale({1, 1, 1});
        Show(gameObject(), true);
        AnimPlusDescription();
    } else {
        engine::Ref<UpgradeAbilityNode> self(this);
        anim = engine::DOScale(t, 1.0f, duration)
                   .SetEase(engine::Ease::OutBack)
                   .SetDelay(index * kDelayPerIndex)
                   .OnStart([self] {
                       if (UpgradeAbilityNode* row = self.get()) Show(row->gameObject(), true);
                   })
                   .OnComplete([self] {
                       if (UpgradeAbilityNode* row = self.get()) row->Landed();
                   });
    }
    AbilityNode::Init(titleText, data, strIcon);
    // Comes after the texts are set, because the width is measured from the new value text.
    FitValueWidth();
}

void UpgradeAbilityNode::PlusToDescription(const std::string& text) {
    if (plusDescription) plusDescription->SetText(text);
}

void UpgradeAbilityNode::AnimPlusDescription() {
    if (!plusDescription) return;
    Show(plusDescription->gameObject(), true);
    animPlus.Kill();
    engine::Transform& t = plusDescription->transform();
    if (isForce) {
        t.SetLocalScale({1, 1, 1});
        return;
    }
    t.SetLocalScale({kPlusFrom, kPlusFrom, kPlusFrom});
    animPlus = engine::DOScale(t, 1.0f, kPlusDuration);
}

void UpgradeAbilityNode::Kill() {
    anim.Kill();
    animPlus.Kill();
}

void UpgradeAbilityNode::Complete() {
    // Set before the tweens are completed, so that a landing brought on by anim.Complete places
    // the label at full size instead of starting a new punch.
    isForce = true;
    anim.Complete();
    animPlus.Complete();
}

void UpgradeAbilityNode::Landed() {
    Show(gameObject(), true);
    AnimPlusDescription();
}

void UpgradeAbilityNode::FitValueWidth() {
    if (!description) return;
    if (!rect) rect = engine::ui::RectTransform::Of(description->gameObject());
    engine::ui::RectTransform* r = rect.get();
    if (!r) return;
    const engine::Vector2 size = r->sizeDelta();
    r->SetSizeDelta({description->preferredWidth(), size.y});
}

}  // namespace game
