/*
 * Turns reward figures into decimal text and writes it to whichever labels are assigned; an
 * unassigned label is skipped.
 */
#include "shell/RewardWin.h"

#include "engine/ui/Label.h"

namespace game {
namespace {
void Write(const engine::Ref<engine::ui::Label>& label, const std::string& text) {
    if (label) label->SetText(text);
}
}  // namespace

void RewardWin::Init(int32_t coin, int32_t passCoin, int32_t cupCoin, int32_t dCoin, int32_t dPassCoin, int32_t dCupCoin,
                     const std::string& text) {
    Write(coinTxt, std::to_string(coin));
    Write(passCoinTxt, std::to_string(passCoin));
    Write(cupTxt, std::to_string(cupCoin));
    Write(dCoinText, std::to_string(dCoin));
    Write(dPassCoinTxt, std::to_string(dPassCoin));
    Write(dCupText, std::to_string(dCupCoin));
    Write(victoryText, text);
}

// Writes two labels and leaves the other five as they are, so the default figures from Start do
// not touch the cups or the victory text.
void RewardWin::Init(const RewardMatch& reward) {
    Write(coinTxt, std::to_string(reward.coin));
    Write(passCoinTxt, std::to_string(reward.passcoin));
}

}  // namespace game
