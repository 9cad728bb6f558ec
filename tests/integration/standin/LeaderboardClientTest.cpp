// The leaderboard page and the profile popup against the stand-in over real HTTP: every tab fills
// its rows from the server's boards, and a tapped row opens that player's profile.
#include <memory>
#include <optional>

#include "ClientFixture.h"
#include "backend/OrvexBackEnd.h"
#include "backend/OrvexUser.h"
#include "backend/profile.h"
#include "data/DSOUi.h"
#include "data/DataController.h"
#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "shell/UiCtrl.h"
#include "social/LeaderBordController.h"
#include "social/LeaderboardTemplates.h"
#include "social/NodeLeaderBord.h"
#include "social/ProfileController.h"

namespace standin_test {
namespace {

// The page and the popup are installed on a canvas of their own once the guest is signed in, and
// the test then drives them as the menu would. Each Init or ShowProfile sends its requests, so a
// Settle has to follow before rows or texts are read. The popup is checked against the data held
// by the tapped row.
class LeaderboardClientTest : public ClientFixture {
protected:
    void SetUp() override {
        ClientFixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(SignInAsGuest());
        Settle();
        hub->CoreDataUi = game::DSOUi::LoadShipped();
        engine::ui::Canvas* canvas = engine::ui::UiFactory::CreateCanvas("CanvasLeaderboard");
        game::LeaderboardTemplates::Install(*game::UiCtrl::ins, &canvas->rectTransform()->transform());
        page = game::UiCtrl::ins->LeaderBordController.get();
        profile = game::UiCtrl::ins->Profile.get();
    }

    // Rows can be null or hidden, so only active ones count. A tab that leaves its old rows hidden
    // therefore gives 0.
    size_t Shown() const {
        size_t n = 0;
        for (const auto& row : page->leaderBordCollection)
            if (row && row->gameObject()->activeSelf()) ++n;
        return n;
    }

    game::LeaderBordController* page = nullptr;
    game::ProfileController* profile = nullptr;
};

TEST_F(LeaderboardClientTest, EveryTabFillsAndATappedRowOpensThatPlayersProfile) {
    page->Init();
    Settle();
    for (int tab : {0, 1, 2, 3}) {
        page->Init(tab);
        Settle();
        EXPECT_GT(Shown(), 0u) << "tab " << tab;
        EXPECT_EQ(page->lastIndex, tab);
    }
    // The league's list is an optional, so its presence is asserted before it is read.
    ASSERT_TRUE(page->topLeaderBordLeague.has_value());
    EXPECT_FALSE(page->topLeaderBordLeague->empty());

    // Goes back to tab 0 so that the front row belongs to a known board.
    page->Init(0);
    Settle();
    game::NodeLeaderBord* first = page->leaderBordCollection.front().get();
    ASSERT_TRUE(first && first->orvexLeaderBoardRank);
    const std::string name = first->orvexLeaderBoardRank->nam;
    first->ShowProfile();
    Settle();
    EXPECT_TRUE(profile->gameObject()->activeSelf());
    EXPECT_EQ(profile->userId, first->orvexLeaderBoardRank->userid);
    // The popup shows the name as SafeName returns it, so the raw name from the server is passed
    // through the same function before comparing.
    EXPECT_EQ(profile->txtNam->text(), game::NodeLeaderBord::SafeName(name));
    EXPECT_NE(profile->txtLvl->text(), "");
    EXPECT_NE(profile->txtCup->text(), "");
}

}  // namespace
}  // namespace standin_test
