#pragma once
// The subscribed panel of a tournament card: one marker per allowed loss (the losses so far
// filled) and the prize of the wins reached.
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"

namespace engine::ui {
class RectTransform;
}

namespace game {

class ItemReward;
class TournamentClassicPage;

class TournamentClassicAfterBuy : public engine::Behaviour {
public:
    // Keeps the card whose page it shows.
    void Init(TournamentClassicPage* page);
    // Shows itself, rebuilds the loss markers (MaxLose of them, the first as many as the losses
    // filled and sized 25 x 25) and draws the current prize.
    void Refresh();

    static constexpr float kFilledMarkSize = 25;

    engine::Ref<engine::ui::RectTransform> loseIndex;
    engine::Ref<engine::ui::RectTransform> pivotCurrentPrize;
    std::vector<engine::Ref<ItemReward>> rewards;
    engine::Ref<TournamentClassicPage> parentData;
};

}  // namespace game
