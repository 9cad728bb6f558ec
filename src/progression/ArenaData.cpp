#include "progression/ArenaData.h"

#include "backend/profile.h"
#include "shell/Authorization.h"

namespace game {

ArenaData::ArenaData(const JsonNode& js) {
    JsonNode steps = js["arenaSteps"];
    for (size_t i = 0; i < steps.Count(); ++i) ArenaStepCollection.emplace_back(steps[i]);
}

int32_t ArenaData::MaxCup() {
    // Read through the start-up component every time: the profile lives as long as the scene.
    Authorization* auth = Authorization::Instance;
    return auth ? auth->user.Arena.MaxCup : 0;
}

int32_t ArenaData::GetIndexArena() const {
    int32_t maxCup = MaxCup();
    for (auto it = ArenaStepCollection.rbegin(); it != ArenaStepCollection.rend(); ++it)
        if (it->NeedCup <= maxCup) return it->Index;
    return 1;
}

bool ArenaData::IsEndArena() const {
    if (ArenaStepCollection.empty()) return false;
    return MaxCup() == ArenaStepCollection.back().NeedCup;
}

}  // namespace game
