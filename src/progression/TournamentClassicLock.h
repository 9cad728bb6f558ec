#pragma once
// The locked panel of a tournament card: the arena that unlocks the page and the page's top prize.
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"

namespace engine::ui {
class Label;
class RectTransform;
}  // namespace engine::ui

namespace game {

class ItemReward;
class TournamentClassicPage;

class TournamentClassicLock : public engine::Behaviour {
public:
    // Keeps the card whose page it shows.
    void Init(TournamentClassicPage* page);
    // Shows itself with "میدان نبرد {0}" (the page's UnlockArenaLevel) and the prize of MaxWin.
    void Refresh(TournamentClassicPage* page);

    engine::Ref<engine::ui::Label> txtNeedLevel;
    engine::Ref<engine::ui::RectTransform> pivotTopPrize;
    std::vector<engine::Ref<ItemReward>> itemReward;
    engine::Ref<TournamentClassicPage> parentData;
};

}  // namespace game
