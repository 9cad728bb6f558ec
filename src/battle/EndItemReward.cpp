/*
 * Writes a prize's icon and amount into its label, looking up the label and its rectangle on first
 * use, and fits the width to the text.
 */
#include "battle/EndItemReward.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace game {

void EndItemReward::Init(const Prize& prize) {
    if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
    if (!txt) txt = gameObject()->GetComponent<engine::ui::Label>();
    engine::ui::Label* label = txt.get();
    if (!label) return;
    const bool coinIcon = prize.Type() == PrizeType::coin || prize.Type() == PrizeType::BattlePassPoint;
    label->SetText((coinIcon ? std::string(kCoinIcon) : prize.Data()) + " " + std::to_string(prize.Count()));
    if (!rectTransform) rectTransform = label->gameObject()->GetComponent<engine::ui::RectTransform>();
    // Has to follow SetText, since the width comes from the new text: a preferred width of 30
    // gives 34, and the height stays.
    if (engine::ui::RectTransform* rect = rectTransform.get())
        rect->SetSizeDelta({label->preferredWidth() + 4, rect->sizeDelta().y});
}

void EndItemReward::DeActive() {
    if (gameObject()->activeSelf()) gameObject()->SetActive(false);
}

}  // namespace game
