#pragma once
// The invite button: from level 2 on, shares the player's own invitation code (asked of the
// server the first time) with the invitation text through the share sheet.
#include <string>

#include "engine/Behaviour.h"

namespace game {

class InviteFrends : public engine::Behaviour {
public:
    // Level 1: the level message and nothing else. Otherwise the known code is shared, or
    // "GetShareId" is asked first (its answer's "shareIdV2" kept in the profile).
    void SendInvite();
    // Shares the invitation text with the profile's code.
    void ShareInvite();

    // The three invitation lines, a blank, the code, a line feed and the store page link.
    static std::string InviteText(const std::string& code, const std::string& link);
};

}  // namespace game
