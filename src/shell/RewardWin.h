#pragma once
// The victory panel: the coins, season-pass points and cups of a won match, each with a second
// figure, and a victory text. A fresh panel shows 30 coins and 4 pass points.
#include <cstdint>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "shell/RewardMatch.h"

namespace engine::ui {
class Label;
}

namespace game {

class RewardWin : public engine::Behaviour {
public:
    void Start() override { Init(RewardMatch{30, 4}); }

    // The six figures as plain decimals, in order, and the text.
    void Init(int32_t coin, int32_t passCoin, int32_t cupCoin, int32_t dCoin, int32_t dPassCoin, int32_t dCupCoin,
              const std::string& victoryText);
    void Init(const RewardMatch& reward);

    engine::Ref<engine::ui::Label> coinTxt, passCoinTxt, cupTxt, dCoinText, dPassCoinTxt, dCupText, victoryText;
};

}  // namespace game
