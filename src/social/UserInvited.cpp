/*
 * Copies one JSON record about an invited friend into plain fields and derives the friend's arena
 * from their best cups. The arena is worked out on each call, so it follows whatever road
 * ArenaController holds at that moment.
 */
#include "social/UserInvited.h"

#include "data/ExtensionMethods.h"
#include "progression/ArenaController.h"
#include "progression/ArenaData.h"
#include "progression/NodeArenaData.h"

namespace game {

UserInvited::UserInvited(const JsonNode& json)
    : UserId(ExtensionMethods::GetJsonValue(json["userId"], "")),
      Nam(ExtensionMethods::GetJsonValue(json["nam"], "بدون نام")),
      UserLvl(ExtensionMethods::GetJsonValue(json["userLvl"], int32_t{1})),
      MaxCup(ExtensionMethods::GetJsonValue(json["arena"], int32_t{1})),
      League(ExtensionMethods::GetJsonValue(json["league"], int32_t{0})),
      WinCount(ExtensionMethods::GetJsonValue(json["winCount"], int32_t{0})),
      IsLogin(ExtensionMethods::GetJsonValue(json["isLogin"], false)),
      IsEndTutorial(ExtensionMethods::GetJsonValue(json["isEndTutorial"], false)) {}

// Relies on arenas sorted by rising NeedCup: with 0, 100 and 300, a maxCup of 150 skips 300 and
// stops at 100.
int32_t UserInvited::ArenaOf(int32_t maxCup, const ArenaData* road) {
    if (!road) return 1;
    const auto& arenas = road->ArenaStepCollection;
    for (auto it = arenas.rbegin(); it != arenas.rend(); ++it)
        if (it->NeedCup <= maxCup) return it->Index;
    return 1;
}

int32_t UserInvited::Arena() const {
    const ArenaController* arena = ArenaController::Instance;
    // Without a controller or its data the road is null, which gives arena 1.
    return ArenaOf(MaxCup, arena && arena->arenaData ? arena->arenaData->Data.get() : nullptr);
}

}  // namespace game
