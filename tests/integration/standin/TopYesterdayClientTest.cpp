// The previous day's ranking against the stand-in over real HTTP: a quiet day ranks the player
// second with two Steel chests; the page shows the player's row, the claim window claims the
// first chest, the server grants it once and refuses it after that, and the window moves on.
#include <memory>
#include <string>

#include "ClientFixture.h"
#include "backend/OrvexBackEnd.h"
#include "backend/OrvexUser.h"
#include "backend/profile.h"
#include "data/DSOUi.h"
#include "data/DataController.h"
#include "engine/GameObject.h"
#include "engine/ui/Label.h"
#include "shell/UiCtrl.h"
#include "shop/ChestCTRL.h"
#include "shop/OpenChest.h"
#include "shop/PrizeTemplates.h"
#include "social/GetPrizeDaily.h"
#include "social/NodeTopYesterday.h"
#include "social/TopYesterday.h"

namespace standin_test {
namespace {

class TopYesterdayClientTest : public ClientFixture {
protected:
    void SetUp() override {
        ClientFixture::SetUp();
        game::UiCtrl* ui = game::UiCtrl::ins;
        scene->CreateObject("ChestCTRL")->AddComponent<game::ChestCTRL>();
        if (!ui->OpeningChest) {
            engine::GameObject* summaryObject = scene->CreateObject("OpeningChest");
            ui->OpeningChest = summaryObject->AddComponent<game::OpenChest>();
            ui->OpeningChest->itemPrize = game::PrizeTemplates::ItemPrize();
            summaryObject->SetActive(false);
        }
        ASSERT_NO_FATAL_FAILURE(SignInAsGuest());
        hub->SetChestData();  // the chest table of the stand-in's configuration
        hub->CoreDataUi = game::DSOUi::LoadShipped();
        Settle();
        page = ui->topYesterday.get();
        window = ui->GetPrizeDaily.get();
        ASSERT_TRUE(page && window) << "the hub builds the page and the window";
    }
    game::NodeTopYesterday* MyRow() {
        for (const auto& ref : page->nodeTopYesterdayCollection)
            if (auto* row = ref.get(); row && row->gameObject()->activeSelf() && row->orvexLeaderBoardRank &&
                                       row->orvexLeaderBoardRank->userid == user().userId)
                return row;
        return nullptr;
    }
    // Ends the prize presentation as the player's tap does.
    void CloseSummary() {
        game::OpenChest* summary = game::UiCtrl::ins->OpeningChest.get();
        summary->gameObject()->SetActive(true);
        summary->Click();
        Settle();
    }

    game::TopYesterday* page = nullptr;
    game::GetPrizeDaily* window = nullptr;
};

TEST_F(TopYesterdayClientTest, ThePlayersGiftChestIsClaimedAndGrantedOnce) {
    page->InitDaily();
    Settle();
    ASSERT_TRUE(page->gameObject()->activeInHierarchy());
    game::NodeTopYesterday* mine = MyRow();
    ASSERT_NE(mine, nullptr) << "the quiet day is authored with the player in it";
    EXPECT_EQ(mine->rank, 2);
    EXPECT_EQ(mine->gift, (std::vector<game::ChestType>{game::ChestType::Steel, game::ChestType::Steel}));
    ASSERT_TRUE(window->gameObject()->activeSelf());
    EXPECT_EQ(window->index, 0);
    EXPECT_EQ(window->txtTitle->text(), game::GetPrizeDaily::Title(2));

    const Json before = ProfileOf(Token());
    window->TakedChest();
    Settle();
    EXPECT_EQ(*window->takedPrizeCollection, (std::vector<int32_t>{0}));
    const Json after = ProfileOf(Token());
    EXPECT_GT(after["coin"].get<int64_t>(), before["coin"].get<int64_t>()) << "the Steel chest's coins are granted";

    // The same chest again: refused, nothing more granted.
    Answer again = CallAs(Token(), "takeTopPastLeaderboard",
                          Json{{"leaderboardName", "KZD_AmatureDay"}, {"index", 0}, {"prizes", Prizes({Line("coin", 1)})}});
    EXPECT_EQ(again.status, 409);
    EXPECT_EQ(ProfileOf(Token())["coin"], after["coin"]);
    Answer ranking = CallAs(Token(), "topPastLeaderboard", Json{{"leaderboardName", "KZD_AmatureDay"}});
    ASSERT_EQ(ranking.status, 200);
    EXPECT_EQ(ranking.json()[1]["UserID"], user().userId);
    EXPECT_EQ(ranking.json()[1]["takedPrize"], (Json{0}));

    CloseSummary();
    EXPECT_TRUE(window->gameObject()->activeSelf()) << "the second chest";
    EXPECT_EQ(window->index, 1);
    EXPECT_FALSE(log->Contains("GetPrizeDaily:")) << log->Text();
    EXPECT_FALSE(log->Contains("TopYesterday:")) << log->Text();
}

}  // namespace
}  // namespace standin_test
