#pragma once
// One row of the card level-up screen: an ability row that pops in after a delay set by its place
// in the list and, when it lands, punches in the change label beside its value.
#include <string>

#include "cards/AbilityNode.h"
#include "engine/Object.h"
#include "engine/Tween.h"

namespace engine::ui {
class Label;
class RectTransform;
}  // namespace engine::ui

namespace game {

class UpgradeAbilityNode : public AbilityNode {
public:
    static constexpr float kDelayPerIndex = 0.5f;
    static constexpr float kPlusFrom = 1.5f;
    static constexpr float kPlusDuration = 0.1f;

    using AbilityNode::Init;
    // Texts and icon as the ability row; the row grows from nothing over `duration` (out-back),
    // `index` x 0.5 s later, is shown when it starts and shows its change label when it lands. A
    // duration of 0 shows the row and its label at once.
    void Init(float index, const std::string& title, const std::string& data, const std::string& icon, float duration);
    // The change label's text.
    void PlusToDescription(const std::string& text);
    // Shows the change label; unless forced it punches from 1.5 to 1 over 0.1 s.
    void AnimPlusDescription();
    // Kills the pop-in and the punch where they are.
    void Kill();
    // Jumps both to their end (the row and its label shown) and stops further punches.
    void Complete();

    engine::Ref<engine::ui::Label> plusDescription;
    engine::Tween anim, animPlus;
    engine::Ref<engine::ui::RectTransform> rect;  // the value text's, fetched on first use
    bool isForce = false;

private:
    void Landed();
    void FitValueWidth();
};

}  // namespace game
