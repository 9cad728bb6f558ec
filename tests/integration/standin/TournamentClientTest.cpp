// The classic tournament against the stand-in over real HTTP: a guest subscribes through the
// page card, plays two tournament matches (their end reports sent as "classicTourEndMatch" and
// applied to the record and the window as the match's end does), and collects the prize of the
// wins reached. The wallet and the record then equal the profile the server keeps, and an exit
// prize the client did not roll from the page's step is refused.
#include "ClientFixture.h"
#include "backend/OrvexBackEnd.h"
#include "backend/OrvexUser.h"
#include "backend/RemoteConfig.h"
#include "backend/profile.h"
#include "data/DSOUi.h"
#include "data/DataController.h"
#include "data/ExtensionMethods.h"
#include "data/JsonNode.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "progression/TournamentClassicCTRL.h"
#include "progression/TournamentClassicDataCTRL.h"
#include "progression/TournamentClassicPage.h"
#include "progression/TournamentTemplates.h"
#include "progression/WindowTournamentClassic.h"
#include "shell/MainCtrl.h"
#include "shell/MsgCTRL.h"
#include "shell/TopMenu.h"
#include "shell/UiCtrl.h"
#include "shop/AnimOpenChestController.h"
#include "shop/ChestCTRL.h"
#include "shop/OpenChest.h"
#include "shop/PrizeTemplates.h"
#include "support/ClaimScreens.h"

namespace standin_test {
namespace {

class TournamentClientTest : public ClientFixture {
protected:
    void SetUp() override {
        ClientFixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(SignInAsGuest());
        Settle();

        ui = game::UiCtrl::ins;
        hub->CoreDataUi = game::DSOUi::LoadShipped();
        scene->CreateObject("TournamentClassicData")->AddComponent<game::TournamentClassicDataCTRL>()->Init();
        scene->CreateObject("ChestCTRL")->AddComponent<game::ChestCTRL>();
        test::AddChestOpening(*scene, *ui);
        summary = test::AddPrizeSummary(*scene, *ui);
        ui->mainCtrl = scene->CreateObject("MainCtrl")->AddComponent<game::MainCtrl>();
        ui->safeArea = scene->CreateObject("SafeArea");
        engine::ui::Canvas* canvas = engine::ui::UiFactory::CreateCanvas("CanvasTournament");
        game::TournamentTemplates::Install(*ui, &canvas->rectTransform()->transform());
        list = ui->TournamentController.get();
        window = ui->WindowTournamentClassic.get();
    }

    // A tournament match's end: the report of the open window's page and what its answer changes
    // in the tournament (the record, the window) and the wallet (the win's coins).
    void TournamentMatchEnd(bool win) {
        engine::Json body = engine::Json::MakeObject();
        body.Set("questIdList", engine::Json::MakeArray());
        body.Set("iswin", win);
        body.Set("isTest", true);
        body.Set("index", list->Index());
        engine::HttpResponse answer = Run("classicTourEndMatch", std::move(body));
        ASSERT_EQ(answer.status, 200) << answer.body;
        std::optional<engine::Json> record = engine::Json::Parse(answer.body);
        ASSERT_TRUE(record.has_value());
        user().RefreshTournamentUser(game::JsonNode(*record));
        window->Win(win);
        if (win)
            top->AddCoin(
                game::ExtensionMethods::PickIndex(remote->FindConfig_intList("endMatchWinCoin"), user().userLevel));
    }

    // The client's wallet and tournament records equal those the server keeps.
    void ExpectClientEqualsServer() {
        Json server = ProfileOf(Token());
        EXPECT_EQ(server["gem"], user().gem);
        EXPECT_EQ(server["coin"], user().coin);
        EXPECT_EQ(server["crystal"], user().Crystal);
        ASSERT_EQ(server["classicTour"].size(), user().classicTour.size());
        for (size_t i = 0; i < user().classicTour.size(); ++i) {
            const game::TournamentClassicUser& mine = user().classicTour[i];
            EXPECT_EQ(server["classicTour"][i],
                      (Json{{"index", mine.Index}, {"win", mine.winCount}, {"loss", mine.loseCount}}));
        }
    }

    game::TournamentClassicPage* Card(int p) const {
        return list->parentPages->transform().GetChild(p)->gameObject()->GetComponent<game::TournamentClassicPage>();
    }

    game::UiCtrl* ui = nullptr;
    game::TournamentClassicCTRL* list = nullptr;
    game::WindowTournamentClassic* window = nullptr;
    game::OpenChest* summary = nullptr;
};

}  // namespace

TEST_F(TournamentClientTest, SubscribeTwoMatchesAndExitLeaveTheClientAsTheServerKeepsIt) {
    const int32_t gems = user().gem;  // a new guest: 50; page 1 costs 10 gems
    ui->GoTournament();
    Card(0)->OnCLick();
    Settle();
    EXPECT_EQ(user().gem, gems - 10);
    ASSERT_NE(user().GetTournamentUser(1), nullptr);
    ASSERT_TRUE(StepUntil([&] { return window->gameObject()->activeSelf(); }, 12)) << "the first run opens its window";
    ExpectClientEqualsServer();

    TournamentMatchEnd(true);
    EXPECT_TRUE(window->btnBattle->gameObject()->activeSelf());
    TournamentMatchEnd(true);  // the win target of page 1
    EXPECT_EQ(user().GetTournamentUser(1)->winCount, 2);
    EXPECT_FALSE(window->btnBattle->gameObject()->activeSelf());
    ASSERT_TRUE(window->btnGetPrize->gameObject()->activeSelf());
    ExpectClientEqualsServer();

    // More than the step of two wins is refused; the run and the wallet stay as they were.
    window->RequestExit(1, {game::Prize(0, game::PrizeType::coin, 4000)});
    Settle();
    game::MsgCTRL* box = ui->msgCTRL.get();
    ASSERT_TRUE(box->bg->activeSelf());
    EXPECT_NE(box->msg->text().find("notValid"), std::string::npos) << box->msg->text();
    ASSERT_NE(user().GetTournamentUser(1), nullptr);
    EXPECT_FALSE(summary->gameObject()->activeSelf());
    ExpectClientEqualsServer();

    // The box's button collects again, with the prize rolled from the step: 400 coins, 10 gems.
    const int32_t coins = user().coin, gemsBefore = user().gem;
    box->Ok();
    Settle();
    EXPECT_EQ(user().GetTournamentUser(1), nullptr);
    ASSERT_TRUE(game::UiCtrl::ins->AnimOpenChestController->gameObject()->activeSelf()) << "the chest opening screen";
    game::UiCtrl::ins->AnimOpenChestController->End();  // the player has tapped through the chest
    ASSERT_TRUE(summary->gameObject()->activeSelf());
    summary->Click();
    EXPECT_EQ(user().coin, coins + 400);
    EXPECT_EQ(user().gem, gemsBefore + 10);
    ExpectClientEqualsServer();
    EXPECT_FALSE(Card(0)->data.userInTournament) << "the page can be bought again";
}

}  // namespace standin_test
