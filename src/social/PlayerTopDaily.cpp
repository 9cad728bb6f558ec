/*
 * Fills the card's three labels in one call; an unset label is skipped and the others are still
 * written.
 */
#include "social/PlayerTopDaily.h"

#include "engine/ui/Label.h"
#include "social/NodeLeaderBord.h"

namespace game {

void PlayerTopDaily::Init(const std::string& gift, int32_t rank, const std::string& userName) {
    if (Gift) Gift->SetText(gift);
    if (Rank) Rank->SetText(std::to_string(rank));
    if (UserName) UserName->SetText(NodeLeaderBord::SafeName(userName));
}

}  // namespace game
