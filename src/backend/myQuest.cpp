/*
 * Builds the quest state from JSON and answers lookups, completion and claim counts by scanning
 * currentQuestCollection in order.
 */
#include "backend/myQuest.h"

#include <algorithm>
#include <exception>

#include "backend/ProfileJson.h"
#include "engine/Log.h"

namespace game {

myQuest::myQuest(const JsonNode& json) : startTime(ProfileJson::Int(json["startTime"], 0)) {
    JsonNode current = json["current"];
    for (size_t i = 0; i < ProfileJson::Count(current); ++i) {
        // The try sits inside the loop, so an unreadable quest costs only itself and the ones
        // after it are still read.
        try {
            currentQuestCollection.emplace_back(current[i]);
        } catch (const std::exception& e) {
            engine::Log::Error(std::string("Quest: a current quest could not be read and is left out: ") + e.what());
        }
    }
    JsonNode ids = json["given"];
    for (size_t i = 0; i < ProfileJson::Count(ids); ++i) given.push_back(ProfileJson::Int(ids[i], 0));
}

// The pointers lead into currentQuestCollection; do not keep them across anything that adds or
// removes quests or replaces this object.
std::vector<Quest*> myQuest::GetQuest(QuestType type) {
    std::vector<Quest*> out;
    for (Quest& q : currentQuestCollection)
        if (q.type == type) out.push_back(&q);
    return out;
}

Quest* myQuest::GetQuest(int32_t id) {
    for (Quest& q : currentQuestCollection)
        if (q.id == id) return &q;
    return nullptr;
}

bool myQuest::isEnd() const {
    return std::all_of(currentQuestCollection.begin(), currentQuestCollection.end(),
                       [](const Quest& q) { return q.isTake; });
}

// With one claimed quest, one finished but unclaimed and one still running, the result is 1.
int32_t myQuest::GetCountFullQuestIsNotTake() const {
    return static_cast<int32_t>(std::count_if(currentQuestCollection.begin(), currentQuestCollection.end(),
                                              [](const Quest& q) { return !q.isTake && q.CheckEndQuest(); }));
}

}  // namespace game
