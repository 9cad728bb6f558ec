#include "progression/QuestController.h"

#include "backend/profile.h"
#include "shell/Authorization.h"

namespace game {
namespace {

myQuest* Quests() { return Authorization::Instance ? &Authorization::Instance->user._myQuest : nullptr; }

}  // namespace

bool QuestController::CanAddQuest(QuestVar goal) const {
    myQuest* quests = Quests();
    if (!quests) return false;
    for (const Quest& q : quests->currentQuestCollection)
        if (q.var == goal) return q.value < q.max;
    return false;
}

std::vector<int32_t> QuestController::GetId(QuestVar goal) const {
    std::vector<int32_t> ids;
    if (myQuest* quests = Quests())
        for (const Quest& q : quests->currentQuestCollection)
            if (q.var == goal) ids.push_back(q.id);
    return ids;
}

void QuestController::AddValue(QuestVar goal, int32_t amount) {
    if (myQuest* quests = Quests())
        for (Quest& q : quests->currentQuestCollection)
            if (q.var == goal) q.AddValue(amount);
}

}  // namespace game
