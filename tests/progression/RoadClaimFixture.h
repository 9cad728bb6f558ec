#pragma once
// The profile scene with what the road claims talk to besides: a small arena road and league
// table, the prize roll, the prize summary, the toast, the menu frame and both claim controllers.
#include <functional>
#include <string>
#include <vector>

#include "backend/ProfileTestSupport.h"

namespace engine {
class GameObject;
}

namespace game {
class ArenaController;
class ChestCTRL;
class LeagueController;
class MsgInfoController;
class OpenChest;
class Prize;
}  // namespace game

namespace road_test {

// Arenas 1 (0 cups; steps 1 at 30 and 2 at 60), 2 (300 cups; steps 1 at 350 and 2 at 400) and 3
// (700 cups; no steps, unlocks FactionBooster); league steps 1 to 3 beside the reward steps.
extern const char* kArenaRoad;
// Leagues 1 (no entry prize), 2 (entry prize 5 gems) and 3; steps 1 and 3 of league 1 with prizes
// and step 2 without, step 4 of league 2, step 5 of league 3.
extern const char* kLeagueTable;

// What a claim's callback received.
struct Results {
    std::vector<bool> calls;
    std::function<void(bool)> Callback() {
        return [this](bool ok) { calls.push_back(ok); };
    }
};

class RoadClaimFixture : public profile_test::ProfileFixture {
protected:
    void SetUp() override;

    // Reads a profile with that "arena" object (JSON text) and runs both controllers' Init.
    void ReadArena(const std::string& arena);
    // Gives the trophy road a season record at that league and step with those claimed pairs, then
    // runs the league controller's Init.
    void PlaceInLeague(int league, int step, const std::vector<std::pair<int, int>>& claimed);
    // The designed prize lines of a JSON array text.
    static std::vector<game::Prize> Lines(const std::string& json);
    // The body of the last request of the function (null when none was sent).
    engine::Json LastBody(const std::string& function) const;
    bool NetworkMessageShown() const;

    game::ChestCTRL* chests = nullptr;
    game::OpenChest* summary = nullptr;
    game::MsgInfoController* toast = nullptr;
    engine::GameObject* frame = nullptr;
    game::ArenaController* arena = nullptr;
    game::LeagueController* league = nullptr;
};

}  // namespace road_test
