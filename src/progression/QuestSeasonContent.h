#pragma once
// The seasonal tab of the quest page: one row per seasonal quest and the countdown to the end of
// the seasonal period, which asks the profile for the next seasonal set.
#include <vector>

#include "engine/Object.h"
#include "engine/Prefab.h"
#include "shell/ContentTab.h"

namespace engine {
class GameObject;
}

namespace game {

class ClockController;
class ItemQuest;

class QuestSeasonContent : public ContentTab {
public:
    // Shows the tab and its countdown panel, then one row per seasonal quest in list order
    // (missing rows made from the template) and the countdown; rows past the quests are hidden.
    void Init() override;
    void Refresh() override { Init(); }
    void DeActive() override { ContentTab::DeActive(); }

    std::vector<engine::Ref<ItemQuest>> itemCollection;
    engine::Prefab itemQuest;
    // The row container; the tab itself when unset.
    engine::Ref<engine::GameObject> root;
    engine::Ref<game::ClockController> ClockController;
    engine::Ref<engine::GameObject> BackTimer;
};

}  // namespace game
