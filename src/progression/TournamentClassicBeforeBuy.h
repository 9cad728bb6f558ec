#pragma once
// The purchase panel of a tournament card: the entry fee and the largest coin and card amounts of
// the page's prize ladder.
#include "engine/Behaviour.h"
#include "engine/Object.h"

namespace engine::ui {
class Label;
}

namespace game {

class TournamentClassicPage;
class TournamentClassicPageStep;

class TournamentClassicBeforeBuy : public engine::Behaviour {
public:
    // Shows itself: the fee as "{amount} {currency suffix}", the top coin and top card amounts as
    // plain numbers.
    void Refresh(const TournamentClassicPageStep& page);

    engine::Ref<engine::ui::Label> txtEnterFee;
    engine::Ref<engine::ui::Label> txtTopCoin;
    engine::Ref<engine::ui::Label> txtTopPrizeCount;
    engine::Ref<TournamentClassicPage> parentData;
};

}  // namespace game
