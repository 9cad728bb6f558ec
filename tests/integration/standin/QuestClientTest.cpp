// The client's quests against the stand-in over real HTTP: the newcomer set a new account gets,
// a daily set renewed once the quest day has ended, and claims: granted once, answered "taken"
// after that, refused (granting nothing) for another quest, an unfinished one or other prizes.
#include <algorithm>
#include <numeric>

#include "ClientFixture.h"
#include "backend/OrvexBackEnd.h"
#include "backend/OrvexUser.h"
#include "backend/profile.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/ui/Label.h"
#include "progression/ItemQuest.h"
#include "progression/QuestController.h"
#include "progression/QuestDailyContent.h"
#include "progression/QuestDetaController.h"
#include "progression/RoadTrophy.h"
#include "shell/MsgCTRL.h"
#include "shell/MsgInfoController.h"
#include "shell/UiCtrl.h"
#include "shop/AnimOpenChestController.h"
#include "shop/ChestCTRL.h"
#include "shop/OpenChest.h"
#include "shop/ItemPrizeController.h"
#include "shop/PrizeTemplates.h"
#include "data/DataController.h"
#include "data/DSOUi.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiTester.h"
#include "shell/TopMenu.h"
#include "support/ClaimScreens.h"

namespace standin_test {
namespace {

// Runs the client's own quest code in an engine scene and checks three places: the client's user
// data, the screens it opens and the profile stored by the server. The base fixture starts the
// client and the quest objects are added on top, because they hang on the scene and the UiCtrl it
// creates.
class QuestClientTest : public ClientFixture {
protected:
    void SetUp() override {
        ClientFixture::SetUp();
        AddQuestObjects();
    }
    // A new scene, as at start-up, with the quest generator, the prize roll, the summary and the toast.
    void Restart() {
        // The order matters: the objects must go into the new scene, and adding them also points
        // summary, toast and msg at the new ones. Pointers kept by a test from before a restart
        // belong to the old scene.
        StartClient();
        AddQuestObjects();
    }
    void AddQuestObjects() {
        game::UiCtrl* ui = game::UiCtrl::ins;
        scene->CreateObject("QuestDetaController")->AddComponent<game::QuestDetaController>();
        scene->CreateObject("ChestCTRL")->AddComponent<game::ChestCTRL>();
        test::AddChestOpening(*scene, *ui);
        summary = test::AddPrizeSummary(*scene, *ui);
        toast = test::AddToast(*scene, *ui);
        msg = ui->msgCTRL.get();
    }
    // Loads the configuration and the profile and lets every follow-up request finish.
    void Load() {
        LoadConfigAndProfile();
        Settle();
    }
    // Asks the server for the stored profile with the client's token, so a check on it cannot be
    // satisfied by values that only the client holds.
    Json Server() { return ProfileOf(Token()); }
    static std::vector<int64_t> Ids(const Json& quest) {
        std::vector<int64_t> ids;
        for (const Json& q : quest["current"]) ids.push_back(q["id"].get<int64_t>());
        return ids;
    }
    // Counts over the whole server log, including requests from before a client restart, so tests
    // compare with an earlier count. The slash before the name and the space after it keep a
    // longer name with the same beginning from matching.
    size_t Sent(const std::string& function) const {
        auto lines = ServerLog();
        return static_cast<size_t>(std::count_if(lines.begin(), lines.end(), [&](const std::string& l) {
            return l.find("/" + function + " ") != std::string::npos;
        }));
    }
    // Claims through the client and steps until every answer is handled.
    void Claim(int32_t id, int* actions) {
        // The counter goes up only when the client runs the claim's callback, so it tells an
        // accepted claim from a refused one. The pointer must stay valid until Settle has handled
        // the answer.
        user().QuestTakenPrize(game::QuestType::Dailies, id, [actions] { ++*actions; });
        Settle();
    }
    int64_t Cards(const Json& profile) {
        int64_t n = 0;
        // A unit without a card field counts as 0. The int64_t default makes value() return 64
        // bits; a plain 0 would make it return int.
        for (const Json& unit : profile["myUnits"]) n += unit.value("card", int64_t{0});
        return n;
    }

    // Plain pointers to objects that live in the scene; AddQuestObjects sets them again after a
    // restart.
    game::OpenChest* summary = nullptr;
    game::MsgInfoController* toast = nullptr;
    game::MsgCTRL* msg = nullptr;
};

TEST_F(QuestClientTest, ANewAccountsNewcomerSetIsStoredAndReadBackByTheNextProfile) {
    LoginAsGuest();
    Load();
    EXPECT_EQ(engine::PlayerPrefs::GetString("FirstQuest"), "true");
    Json quest = Server()["quest"];
    EXPECT_EQ(Ids(quest), (std::vector<int64_t>{1, 2, 3}));
    EXPECT_EQ(quest["current"][0]["targetMax"], 2);
    EXPECT_EQ(quest["current"][0]["prizes"].size(), 2u);
    EXPECT_EQ(quest["startTime"], kStart);
    ASSERT_EQ(user()._myQuest.currentQuestCollection.size(), 3u) << "the answer's record is the client's";

    // The restart drops the client's copy of the quests, so what is checked from here on has come
    // back from the server's profile.
    Restart();
    Load();
    const game::myQuest& read = user()._myQuest;
    ASSERT_EQ(read.currentQuestCollection.size(), 3u);
    EXPECT_EQ(read.currentQuestCollection[2].id, 3);
    EXPECT_EQ(read.currentQuestCollection[2].var, game::QuestVar::SpawnUnit);
    EXPECT_EQ(read.currentQuestCollection[2].max, 20);
    ASSERT_EQ(read.currentQuestCollection[0].prizeCollection.size(), 2u);
    EXPECT_EQ(read.currentQuestCollection[0].prizeCollection[0].Count(), 150);
    EXPECT_EQ(read.given, (std::vector<int32_t>{1, 2, 3}));
    // The count covers both starts: one request from the first load and none from the second.
    EXPECT_EQ(Sent("QuestSetCurrent"), 1u) << "the newcomer set stays while it runs";
    EXPECT_EQ(log->Count(engine::Log::Level::Error), 0u) << log->Text();
}

TEST_F(QuestClientTest, ADailySetIsRenewedOnceTheQuestDayHasEnded) {
    // Set before the load, because that is when the client picks the set to ask for. The daily set
    // has six quests, the newcomer set three.
    engine::PlayerPrefs::SetString("FirstQuest", "");  // the newcomer quests are behind the player
    LoginAsGuest();
    Load();
    Json quest = Server()["quest"];
    ASSERT_EQ(quest["current"].size(), 6u);
    EXPECT_EQ(quest["current"][0]["id"], 0);
    EXPECT_EQ(quest["current"][0]["questVar"], "RecordCountKill");
    EXPECT_EQ(quest["startTime"], kStart);  // 12:00: the quest day ends at 03:00 tomorrow
    const size_t sets = Sent("QuestSetCurrent");

    // kStart is 12:00, so 15 hours later is 03:00 the next day and 60 seconds less is 02:59, the
    // last minute of the same quest day.
    now = kStart + 15 * 3600 - 60;
    Restart();
    Load();
    EXPECT_EQ(Sent("QuestSetCurrent"), sets) << "02:59: not yet";
    EXPECT_EQ(Server()["quest"]["startTime"], kStart);

    // Exactly on the limit the day counts as ended. The client looks at this while loading, hence
    // the restart and load after each change of the clock.
    now = kStart + 15 * 3600;
    Restart();
    Load();
    EXPECT_EQ(Sent("QuestSetCurrent"), sets + 1);
    quest = Server()["quest"];
    // The new set starts at the moment of renewal, so the stored time moves on by the full 15
    // hours.
    EXPECT_EQ(quest["startTime"], kStart + 15 * 3600);
    ASSERT_EQ(quest["current"].size(), 6u);
    EXPECT_GE(Sent("QuestResetGiven"), 2u) << "the packs given in full were forgotten first";
    EXPECT_EQ(user()._myQuest.startTime, kStart + 15 * 3600);
    EXPECT_EQ(log->Count(engine::Log::Level::Error), 0u) << log->Text();
}

TEST_F(QuestClientTest, AClaimIsGrantedOnceAndTheSecondIsAnsweredTaken) {
    LoginAsGuest();
    Load();
    user().QuestAddValue(game::QuestVar::PlayCount, 2);  // newcomer quest 1, target 2
    user().QuestAddValue(game::QuestVar::SpawnUnit, 25);  // newcomer quest 3, target 20
    Settle();
    // Taken after the progress has reached the server but before the first claim, so later
    // differences in coins come from the claims alone.
    const Json before = Server();
    ASSERT_EQ(before["quest"]["current"][0]["value"], 2);

    int actions = 0;
    Claim(1, &actions);
    ASSERT_TRUE(summary->gameObject()->activeSelf());
    EXPECT_EQ(actions, 1);
    EXPECT_TRUE(user()._myQuest.GetQuest(1)->isTake);
    ASSERT_TRUE(game::UiCtrl::ins->roadTrophy->Seasion) << "the answer's season-pass points";
    // The client adds the coins to its own balance when the summary is closed, so this click has
    // to come before the check of user().coin.
    summary->Click();
    EXPECT_EQ(user().coin, before["coin"].get<int>() + 150);
    Json after = Server();
    EXPECT_EQ(after["coin"], before["coin"].get<int>() + 150);
    EXPECT_EQ(after["quest"]["current"][0]["taken"], true);

    Claim(1, &actions);
    EXPECT_EQ(actions, 1) << "taken: nothing runs";
    EXPECT_TRUE(toast->gameObject()->activeSelf());
    // The text is Persian and tells the player that the prize has already been received.
    EXPECT_EQ(toast->txtDescription->text(), "جایزه را قبل دریافت کرده اید.");
    EXPECT_EQ(Server()["coin"], after["coin"]);

    // Cards of a rarity: the client deals them over its units, the server takes the same total.
    Claim(3, &actions);
    EXPECT_EQ(actions, 2);
    summary->Click();
    // The total over all units is compared because the client decides which units get the cards;
    // only the sum of 4 is certain.
    EXPECT_EQ(Cards(Server()), Cards(after) + 4);
    EXPECT_EQ(log->Count(engine::Log::Level::Error), 0u) << log->Text();
}

TEST_F(QuestClientTest, ARowsCollectButtonOnTheQuestPageClaimsAndTheRowTurnsClaimed) {
    LoginAsGuest();
    Load();
    user().QuestAddValue(game::QuestVar::PlayCount, 2);  // newcomer quest 1, target 2
    Settle();
    game::QuestController* page = game::UiCtrl::ins->questController.get();
    ASSERT_NE(page, nullptr) << "the hub builds the quest page";
    page->AddValue(game::QuestVar::PlayCount, 2);  // the client's mirror of the accepted progress
    page->Init();
    Settle();
    game::QuestDailyContent* daily = page->questDailyContent.get();
    ASSERT_NE(daily, nullptr);
    game::ItemQuest* row = nullptr;
    // Rows are reused, so an inactive one may still hold an old quest. Only an active row whose
    // quest id is 1 is accepted.
    for (const auto& r : daily->itemCollection)
        if (r && r->gameObject()->activeSelf() && r->quest.id == 1) row = r.get();
    ASSERT_NE(row, nullptr);
    ASSERT_TRUE(row->objCollect->activeSelf());
    EXPECT_EQ(row->rtlValue->text(), game::ItemQuest::kComplete);

    // Pressing the row's own button takes the path a player would, instead of calling
    // QuestTakenPrize directly as the other tests do.
    row->objCollect->GetComponent<engine::ui::Button>()->Press();
    Settle();
    EXPECT_EQ(Server()["quest"]["current"][0]["taken"], true);
    EXPECT_TRUE(summary->gameObject()->activeSelf());
    // The tab was rebuilt from the claimed quest: the row (reused) shows it claimed, last.
    EXPECT_EQ(row->rtlValue->text(), game::ItemQuest::kClaimed);
    EXPECT_TRUE(row->taked->activeSelf());
    EXPECT_FALSE(row->objCollect->activeSelf());
    engine::Transform& list = daily->root->transform();
    // The claimed row has to be the last child of the list, below the quests that can still be
    // worked on.
    EXPECT_EQ(list.GetChild(list.childCount() - 1), &row->gameObject()->transform());
    EXPECT_EQ(log->Count(engine::Log::Level::Error), 0u) << log->Text();
}

TEST_F(QuestClientTest, AClaimedPrizeOpensTheSummaryAndItsCoinsReachTheTopBarAfterClose) {
    // The reward screens as the menu builds them, and the top bar's coin counter.
    engine::ui::Canvas* canvas = engine::ui::UiFactory::CreateCanvas("Canvas");
    game::UiCtrl* ui = game::UiCtrl::ins;
    game::DataController::instance->CoreDataUi = game::DSOUi::LoadShipped();
    game::PrizeTemplates::Install(*ui, &canvas->transform());
    engine::ui::RectTransform* bar = engine::ui::RectTransform::Create("TopBar", canvas->rectTransform());
    top->txtCoin = bar->gameObject()->AddComponent<engine::ui::Label>();
    engine::ui::RectTransform* coinIcon = engine::ui::RectTransform::Create("imgCoin", bar);
    top->imgCoin = coinIcon->gameObject()->AddComponent<engine::ui::Image>();
    LoginAsGuest();
    Load();
    user().QuestAddValue(game::QuestVar::PlayCount, 2);  // newcomer quest 1: 150 coins
    Settle();
    const int coin = Server()["coin"].get<int>();
    // Puts the present balance into the label first, so that shownBefore is a real amount to
    // compare with after the animation.
    top->fixedValueCoin();
    const std::string shownBefore = top->txtCoin->text();

    int actions = 0;
    Claim(1, &actions);
    // Taken from the hub and not from the summary member, since this test installs its own reward
    // screens.
    game::OpenChest* shown = ui->OpeningChest.get();
    ASSERT_TRUE(shown->gameObject()->activeSelf()) << "the summary is open";
    ASSERT_FALSE(shown->prizeList.empty());
    EXPECT_EQ(shown->prizeList[0]->prize.Count(), 150);
    EXPECT_EQ(user().coin, coin) << "the coins wait for the close";

    engine::ui::UiTester tester(*scene);
    ASSERT_TRUE(tester.Click("OpeningChest/btnClose"));
    // 360 steps of 1/60 second are six seconds of game time, enough for the icons to arrive and
    // the counter to finish. The exact text is compared, so stopping halfway through the count
    // would fail.
    for (int i = 0; i < 360; ++i) scene->Step(1.0f / 60);  // the icons fly in and the counter counts up
    EXPECT_FALSE(shown->gameObject()->activeSelf());
    EXPECT_EQ(user().coin, coin + 150);
    EXPECT_NE(top->txtCoin->text(), shownBefore);
    EXPECT_EQ(top->txtCoin->text(), game::TopMenu::FormatAmount(coin + 150));

    // The balance so far was the client's own sum. After a restart it comes from the server's
    // profile, which shows that the server granted the same 150 coins.
    Restart();
    Load();
    EXPECT_EQ(user().coin, coin + 150) << "the profile read back";
    EXPECT_EQ(log->Count(engine::Log::Level::Error), 0u) << log->Text();
}

TEST_F(QuestClientTest, ClaimsOfAnotherQuestAnUnfinishedOneOrOtherPrizesAreRefusedAndGrantNothing) {
    LoginAsGuest();
    Load();
    const Json before = Server();
    int actions = 0;
    for (int32_t id : {42, 2}) {  // not in the stored set; not complete
        Claim(id, &actions);
        EXPECT_TRUE(msg->bg->activeSelf()) << id << ": the network-problem message";
        // The message must be closed before the next id is tried, or the second check would pass
        // on the message left open by the first.
        msg->Close();
    }
    // Completes quest 1, so that the claims below can fail on their prizes and not on missing
    // progress.
    user().QuestAddValue(game::QuestVar::PlayCount, 2);
    Settle();
    // Each entry differs in one way from the stored 150 coins and 10 points: a smaller amount,
    // another kind, a missing line, one coin too many, and added cards. Asking for less is refused
    // just like asking for more.
    const Json changed[] = {
        Prizes({Line("coin", 100), Line("BattlePassPoint", 10)}),
        Prizes({Line("gem", 10), Line("BattlePassPoint", 10)}),
        Prizes({Line("coin", 150)}),
        Prizes({Line("coin", 150), Line("BattlePassPoint", 10), Line("coin", 1)}),
        Prizes({Line("coin", 150), Line("BattlePassPoint", 10), Line("card", 4, "archer")}),
    };
    for (const Json& prizes : changed) {
        // Sent without the client, which would roll the quest's stored prizes itself and never
        // produce these lists.
        Answer refused = CallAs(Token(), "QuestTakenPrize", Json{{"prizes", prizes}, {"questId", 1}});
        EXPECT_EQ(refused.status, 409) << prizes.dump();
    }

    Json after = Server();
    EXPECT_EQ(after["coin"], before["coin"]);
    EXPECT_EQ(after["gem"], before["gem"]);
    EXPECT_EQ(Cards(after), Cards(before));
    for (const Json& q : after["quest"]["current"]) EXPECT_EQ(q["taken"], false) << q.dump();
    EXPECT_EQ(actions, 0);
    EXPECT_FALSE(summary->gameObject()->activeSelf());

    // The refused claims must not have used up the quest: the proper claim still pays its 150
    // coins and runs the callback for the first time.
    Claim(1, &actions);  // the stored prizes, as the client rolls them
    EXPECT_EQ(actions, 1);
    EXPECT_EQ(Server()["coin"], before["coin"].get<int>() + 150);
}

}  // namespace
}  // namespace standin_test
