#pragma once
// The quest page's queries and progress operations over the player's current quests, used by the
// battle, the chest opening and the card level-up.
#include <cstdint>
#include <vector>

#include "engine/Behaviour.h"
#include "progression/QuestVar.h"

namespace game {

class QuestController : public engine::Behaviour {
public:
    // True when the first current quest with that goal still needs progress.
    bool CanAddQuest(QuestVar goal) const;
    // The ids of all current quests with that goal, in order.
    std::vector<int32_t> GetId(QuestVar goal) const;
    void AddValue(QuestVar goal) { AddValue(goal, 1); }
    // Adds to every current quest with that goal below its target, clamped to the target.
    void AddValue(QuestVar goal, int32_t amount);
};

}  // namespace game
