#pragma once
// The quest page and the queries and progress operations over the player's current quests, used
// by the battle, the chest opening, the card level-up and the profile. The tabs with the quest
// rows belong to the page; the current quests themselves are the profile's.
#include <cstdint>
#include <optional>
#include <vector>

#include "data/Prize.h"
#include "engine/Object.h"
#include "progression/Quest.h"
#include "progression/QuestVar.h"
#include "shell/Page.h"

namespace engine::ui {
class Label;
}

namespace game {

class ButtonQuest;
class ButtonTab;
class ItemQuest;
class QuestDailyContent;
class TabHandler;

class QuestController : public Page {
public:
    // ---- The page ----------------------------------------------------------------------------
    // Opens the page, marks the new quests as seen (ChangeData(true)), selects the default tab
    // (which builds it) and sets the title, the newcomers' one in newcomer mode.
    void Init() override;
    void Close() override;
    // Refreshes the open tab.
    void Refresh();

    // ---- Queries -----------------------------------------------------------------------------
    // True when the first current quest with that goal still needs progress.
    bool CanAddQuest(QuestVar goal) const;
    bool HasQuest(QuestVar goal) const;
    // The ids of all current quests with that goal, in order.
    std::vector<int32_t> GetId(QuestVar goal) const;
    // In newcomer mode, for an id below 18, a quest made from the first newcomer design with that
    // id; otherwise the first current quest with that id. None when there is no such quest.
    std::optional<Quest> GetQuest(int32_t id) const;
    // The prizes of the quest: in newcomer mode those of the first newcomer design with that id,
    // otherwise those of GetQuest(id); empty when there is none.
    std::vector<Prize> GetPrize(int32_t id) const;
    // Newcomer mode: the preferences text "FirstQuest" (default "false") is "true".
    static bool IsFirstQuest();

    // ---- Progress and claims -----------------------------------------------------------------
    void AddValue(QuestVar goal) { AddValue(goal, 1); }
    // Adds to every current quest with that goal below its target, clamped to the target, then
    // refreshes the quest button.
    void AddValue(QuestVar goal, int32_t amount);
    // Marks the first current quest with that id claimed, and the first row of the page's own
    // list showing it, then refreshes the quest button; nothing when no current quest has the id.
    void TakedPrize(int32_t id);
    // Stores the new-quests marker ("TakedNewQuest", "True"/"False") and refreshes the quest
    // button when it differs from the stored one.
    void ChangeData(bool isFirstShow);

    static constexpr const char* kTitleNewcomer = "ماموریت تازه وارد ها";
    static constexpr const char* kTitle = "ماموریت ها";

    engine::Ref<engine::ui::Label> txtTitle;
    engine::Ref<game::TabHandler> TabHandler;
    engine::Ref<ButtonTab> defultTab;
    engine::Ref<game::ButtonQuest> ButtonQuest;
    // The daily tab.
    engine::Ref<QuestDailyContent> questDailyContent;
    // The page's own rows; the tabs hold the rows shown, so it stays empty.
    std::vector<engine::Ref<ItemQuest>> itemCollection;

private:
    void RefreshButton();
};

}  // namespace game
