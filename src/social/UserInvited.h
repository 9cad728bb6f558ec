#pragma once
// A friend who joined with the player's invitation code, as the server reports their progress
// (one element of the "InvitationCheck" answer).
#include <cstdint>
#include <string>

#include "data/JsonNode.h"

namespace game {

class ArenaData;

class UserInvited {
public:
    UserInvited() = default;
    // Reads {"userId", "nam", "userLvl", "arena" (the best cups), "league", "winCount", "isLogin",
    // "isEndTutorial"}; a missing value takes its default.
    explicit UserInvited(const JsonNode& json);

    // The friend's arena index on the player's arena road (ArenaController's road).
    int32_t Arena() const;
    // Walking the road's arenas from the last to the first, the Index of the first whose NeedCup
    // is at most `maxCup`; 1 when none is (or there is no road).
    static int32_t ArenaOf(int32_t maxCup, const ArenaData* road);

    std::string UserId;
    std::string Nam = "بدون نام";
    int32_t UserLvl = 1;
    int32_t MaxCup = 1;
    int32_t League = 0;
    int32_t WinCount = 0;
    bool IsLogin = false;
    bool IsEndTutorial = false;
};

}  // namespace game
