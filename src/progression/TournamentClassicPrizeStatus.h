#pragma once
// The prizes of the tournament window: the prize of the wins reached and what one more win adds
// (left as it was once the wins equal the win target).
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"

namespace engine::ui {
class RectTransform;
}

namespace game {

class ItemReward;
class TournamentClassicPageStep;
class TournamentClassicUser;
class WindowTournamentClassic;

class TournamentClassicPrizeStatus : public engine::Behaviour {
public:
    // Keeps the window whose page it shows.
    void Init(WindowTournamentClassic* window);
    // The current prize into the current views; the next prize into the next views unless the
    // wins equal MaxWin exactly (IsEnd). Views beyond the lines are hidden.
    void Refresh();
    // The player's record of the page; null when not subscribed.
    TournamentClassicUser* User() const;
    bool IsEnd() const;

    engine::Ref<engine::ui::RectTransform> currentPrizeParent;
    std::vector<engine::Ref<ItemReward>> CurrentItemRewardCollection;
    engine::Ref<engine::ui::RectTransform> nextPrizeParent;
    std::vector<engine::Ref<ItemReward>> NextItemRewardCollection;
    engine::Ref<WindowTournamentClassic> parentData;

private:
    const TournamentClassicPageStep* Page() const;
};

}  // namespace game
