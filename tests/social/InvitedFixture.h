#pragma once
// The menu scene with the invitations installed (window, rows, top reward, code page, share
// panel and icon), the prize summary and the arena controller, over a small "InvitedSystem".
#include <string>
#include <vector>

#include "backend/ProfileTestSupport.h"

namespace engine {
class DesktopShareSheet;
}

namespace game {
class ArenaController;
class IconInvitedController;
class InvaiteController;
class InvitedController;
class OpenChest;
}  // namespace game

namespace invited_test {

// Road 0: [None: 10 gems, IsEndTutorial: 100 coins, Arena 3: 20 gems]; road 1: [IsLogin: 5 gems];
// road 2: [WinCount 10: 50 coins, Cup 500: 1 Crystal]. Top reward: 4 "Piestess" cards for 5
// friends in arena 2.
extern const char* kInvitedSystem;

// One invited friend of an "InvitationCheck" answer.
struct Friend {
    std::string id;
    int cups = 0, wins = 0;
    bool login = true, tutorial = true;
    std::string nam = "";
};
std::string CheckAnswer(const std::vector<Friend>& friends);

class InvitedFixture : public profile_test::ProfileFixture {
protected:
    void SetUp() override;

    // Reads a profile at that level with those "invitationPrizes" (JSON text).
    void ReadPlayer(int level, const std::string& invitationPrizes = "[]");
    // Opens the window against that "InvitationCheck" answer.
    void Open(const std::vector<Friend>& friends);
    bool Loading() const;
    std::string MessageTitle() const;
    engine::Json LastBody(const std::string& function) const;

    game::InvitedController* window = nullptr;
    game::IconInvitedController* icon = nullptr;
    game::InvaiteController* codePage = nullptr;
    game::OpenChest* summary = nullptr;
    game::ArenaController* arena = nullptr;
    std::shared_ptr<engine::DesktopShareSheet> sheet;
};

}  // namespace invited_test
