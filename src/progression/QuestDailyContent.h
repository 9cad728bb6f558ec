#pragma once
// The daily tab of the quest page: one row per daily quest (the kill record on the gold row),
// claimed rows last, and the countdown to the next quest day outside newcomer mode.
#include <cstdint>
#include <vector>

#include "engine/Object.h"
#include "engine/Prefab.h"
#include "progression/QuestVar.h"
#include "shell/ContentTab.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Label;
}

namespace game {

class ButtonQuest;
class ClockController;
class ItemQuest;

class QuestDailyContent : public ContentTab {
public:
    // Builds the tab and shows it. With every current quest claimed it asks the profile for a new
    // set instead (the new set rebuilds the tab).
    void Init() override;
    void Refresh() override { Init(); }
    void DeActive() override { ContentTab::DeActive(); }
    // Builds the tab like Init without showing it; the row container hides and shows again 0.3 s
    // later.
    void RefreshWithoutActive();

    bool AddValue(QuestVar goal) { return AddValue(goal, 1); }
    // Adds to the first daily quest with that goal (clamped to its target) and refreshes the quest
    // button; false when no daily quest has that goal or it was already complete.
    bool AddValue(QuestVar goal, int32_t amount);
    // The row for position `index` in the wanted style, made from its template when the tab has
    // too few rows.
    ItemQuest* GetItemQuest(int index, bool isGold);
    static bool IsFirstQuest();

    // The first 03:00 UTC after the set's start (unix seconds).
    static int32_t EndOfQuestDay(int32_t startTime);

    static constexpr const char* kTitleAllClaimed = "زمان باقی مانده تا ماموریت جدید:";
    static constexpr const char* kTitle = "زمان باقی مانده:";

    std::vector<engine::Ref<ItemQuest>> itemCollection;
    engine::Prefab itemQuest, goldItemQuest;
    engine::Ref<engine::GameObject> root;  // the row container
    engine::Ref<engine::ui::Label> titleTimer;
    engine::Ref<game::ClockController> ClockController;
    engine::Ref<engine::GameObject> BackTimer;  // the countdown panel
    engine::Ref<game::ButtonQuest> ButtonQuest;

private:
    // False when the tab asked for a new set instead of drawing rows.
    bool Build(bool activate);
    ItemQuest* MakeRow(bool isGold);
};

}  // namespace game
