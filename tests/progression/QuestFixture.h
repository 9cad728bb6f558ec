#pragma once
// The profile scene with what the quest code talks to besides: the quest generator, a small quest
// design store, the prize roll, the prize summary, the toast and the quest button.
#include <string>

#include "backend/ProfileTestSupport.h"

namespace engine {
class GameObject;
}

namespace game {
class AnimOpenChestController;
class ButtonQuest;
class ChestCTRL;
class MsgInfoController;
class NodeQuestData;
class OpenChest;
class QuestDetaController;
}  // namespace game

namespace quest_test {

// Daily designs: the kill record (id 0); pack 1: 1, 2; pack 2: 3, 4; pack 3: 5, 6, 7 and 17;
// pack 4: 8, 9; pack 5: 13, 14 (PlayWithCharecter). Seasonal packs 6 to 10: ids 20 to 24. Each
// has the targets easy 1-3, normal 10-30, hard 100-300.
extern const char* kDesigns;
// Prize sets: easy coin 10 + 5 pass points (set 0), easy coin 20, easy coin 30; normal gem 1,
// normal gem 2; hard Crystal 3 + 7 pass points.
extern const char* kPrizeSets;
// Newcomer designs: 1 PlayCount (coin 150 + 10 pass points), 2 WinGame (gem 10), 3 SpawnUnit
// (10 common cards).
extern const char* kNewcomerDesigns;

class QuestFixture : public profile_test::ProfileFixture {
protected:
    void SetUp() override;

    // Loads the store from the three arrays (JSON texts).
    void LoadStore(const std::string& designs, const std::string& prizeSets, const std::string& newcomer);
    // Reads a profile with the given "quest" object, logged in `logins` times, created long ago,
    // owning the five default commons and engineer.
    bool ReadWithQuests(const std::string& quest, int logins = 9);
    // Steps game time in small frames.
    void Run(float seconds);
    // The ids of the designs of the last "QuestSetCurrent" body, in order.
    std::vector<int> SentIds();

    game::NodeQuestData* store = nullptr;
    game::QuestDetaController* generator = nullptr;
    game::ChestCTRL* chests = nullptr;
    game::OpenChest* summary = nullptr;
    game::MsgInfoController* toast = nullptr;
    game::ButtonQuest* button = nullptr;
    engine::GameObject* badge = nullptr;
};

}  // namespace quest_test
