#pragma once
// The object templates of the quest page, declared screens registered by name: the page with its
// daily and seasonal tabs (QuestController), the normal and gold quest rows (ItemQuest) and the
// main menu's quest button with its badge (ButtonQuest).
#include "engine/Prefab.h"

namespace game {

class QuestTemplates {
public:
    static constexpr const char* kPage = "QuestController";
    static constexpr const char* kRow = "ItemQuest";
    static constexpr const char* kGoldRow = "ItemQuestGold";
    static constexpr const char* kButton = "ButtonQuest";

    // The popup: title, close button, the tab strip (daily first, the default) and the two tabs,
    // each with its countdown panel over a scrolling row list.
    static engine::Prefab Page();
    // One quest row: description, progress bar with its value, prizes, collect button and the
    // claimed marker; the gold form for the kill record.
    static engine::Prefab Row();
    static engine::Prefab GoldRow();
    // The menu's quest button with the badge counting complete unclaimed quests.
    static engine::Prefab Button();

    // Registers every template above under its name (an earlier one is replaced).
    static void Register();
};

}  // namespace game
