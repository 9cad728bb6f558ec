#pragma once
// The player's quest state: the current quests, the ids of the quest designs already handed out
// and the server time at which the current set was handed out.
#include <cstdint>
#include <vector>

#include "data/JsonNode.h"
#include "progression/Quest.h"
#include "progression/QuestType.h"

namespace game {

class myQuest {
public:
    // No current quests, no given ids, start time 0.
    myQuest() = default;
    // Reads {"current": [quest], "given": [int], "startTime": int}; a quest element that cannot be
    // read is left out with an error log.
    explicit myQuest(const JsonNode& json);

    // The current quests of that family, in order.
    std::vector<Quest*> GetQuest(QuestType type);
    // The first current quest with that id, or nullptr.
    Quest* GetQuest(int32_t id);
    // A new list with all current quests.
    std::vector<Quest> GetQuest() const { return currentQuestCollection; }
    // True when every current quest is claimed (also when there is none).
    bool isEnd() const;
    // Current quests not claimed whose progress reached the target.
    int32_t GetCountFullQuestIsNotTake() const;
    std::vector<int32_t>& GetGiven() { return given; }

    std::vector<Quest> currentQuestCollection;
    std::vector<int32_t> given;
    int32_t startTime = 0;
};

}  // namespace game
