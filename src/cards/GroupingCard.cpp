/*
 * Hands the booster's active state to the one tab whose key is the booster's faction, touching no
 * other tab.
 */
#include "cards/GroupingCard.h"

#include "cards/GroupingItem.h"
#include "progression/FactionBlessingPreviewController.h"
#include "shell/UiCtrl.h"

namespace game {

void GroupingCard::Init() {
    const FactionBlessingPreviewController* booster =
        UiCtrl::ins ? UiCtrl::ins->FactionBlessingPreviewController.get() : nullptr;
    if (!booster || booster->Grouping() == game::Grouping::All) return;
    if (GroupingItem* tab = Find(booster->Grouping())) tab->SetArrowBooster(booster->IsActive());
}

GroupingItem* GroupingCard::Find(game::Grouping grouping) const {
    // A linear scan in list order: with a duplicate key, the first entry wins.
    for (const auto& [key, item] : GroupingCollection)
        if (key == grouping) return item.get();
    return nullptr;
}

}  // namespace game
