#pragma once
// The profile scene with the classic tournament on top: two tournament pages, an arena road of
// four arenas, the designer data, the list screen and window from their templates, the prize roll,
// the prize presentation and the main menu's battle entry.
#include <cstdint>
#include <string>
#include <vector>

#include "backend/ProfileTestSupport.h"

namespace engine {
class GameObject;
}

namespace game {
class ChestCTRL;
class ItemReward;
class OpenChest;
class TournamentClassicCTRL;
class TournamentClassicDataCTRL;
class TournamentClassicPage;
class WindowTournamentClassic;
}  // namespace game

namespace tournament_test {

// Page 1: arena 1, fee 100 Gem, 3 wins, 2 losses, steps: coin 100 | coin 250 + gem 5 |
// coin 400 + gem 10 | coin 900 + gem 20 + 3 rare cards; difficulties easy, normal, hard, hard.
// Page 2: arena 4, fee 500 Coin, 5 wins, 3 losses, steps coin 50 .. 300 by 50; two decks.
extern const char* kPages;

class TournamentFixture : public profile_test::ProfileFixture {
protected:
    void SetUp() override;

    // Reads the pages (a JSON array text) into the remote configuration and the page table.
    void LoadPages(const std::string& pages);
    // Gives the player a record of that page.
    void Enter(int32_t index, int32_t wins, int32_t losses);
    // The card at position p of the list (null before the list has one).
    game::TournamentClassicPage* Card(int p) const;
    // The reward views of a container that are shown, in order.
    static std::vector<game::ItemReward*> ShownViews(engine::GameObject* container);
    // The markers under a container that are still shown, and how many show their filled mark.
    static int Markers(engine::GameObject* container, int* filled = nullptr);
    void Frames(int n) { Pump(n); }

    game::TournamentClassicDataCTRL* pages = nullptr;
    game::TournamentClassicCTRL* list = nullptr;
    game::WindowTournamentClassic* window = nullptr;
    game::ChestCTRL* chests = nullptr;
    game::OpenChest* summary = nullptr;
};

}  // namespace tournament_test
