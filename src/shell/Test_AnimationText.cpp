/*
 * Runs a counter tween that writes whole numbers into the coin label.
 */
#include "shell/Test_AnimationText.h"

#include <string>

#include "engine/Tweens.h"
#include "engine/ui/Label.h"

namespace game {

void Test_AnimationText::AnimationText() {
    engine::ui::Label* label = txtCoin.get();
    if (!label) return;
    engine::Tweens::Counter(engine::TweenTarget(label), Current, Current + IncCoin, 1.0f,
                            [label](int v) { label->SetText(std::to_string(v)); })
        .SetEase(Ease);
    // Raised at once, not when the tween ends: two quick calls count 0 to 100 and 100 to 200.
    Current += IncCoin;
}

}  // namespace game
