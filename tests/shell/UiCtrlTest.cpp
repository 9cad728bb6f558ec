// The screen hub in the game scene (MenuScene) with a fixture profile: the tab table, the way back
// from a match, both ends of start-up, the offer popup's rotation, the safe-area frame's popup
// memory and the back key's question.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "shop/DetailPrize.h"
#include "shop/IAPData.h"
#include "backend/MetaData.h"
#include "backend/ProfileTestSupport.h"
#include "data/JsonNode.h"
#include "engine/Json.h"
#include "backend/profile.h"
#include "battle/GameCTRL.h"
#include "cards/CardCtrl.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Keyboard.h"
#include "engine/PlayerPrefs.h"
#include "engine/Scene.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiTester.h"
#include "progression/FactionBlessingPreviewController.h"
#include "progression/TournamentClassicCTRL.h"
#include "shell/DownBtns.h"
#include "shell/MainCtrl.h"
#include "shell/MsgCTRL.h"
#include "shell/PopUpCTRL.h"
#include "shell/PopUpOnBackCTRL.h"
#include "shell/RateUs.h"
#include "shell/RewardWin.h"
#include "engine/Transform.h"
#include "shell/Splash.h"
#include "shell/TopMenu.h"
#include "shell/UiCtrl.h"
#include "shop/OfferController.h"
#include "shop/OfferData.h"
#include "shop/PackOfferController.h"
#include "shop/ShopCtrl.h"
#include "social/InvaiteController.h"
#include "social/LeaderBordController.h"
#include "progression/FactionBlessingWindowController.h"

using namespace game;

namespace {

// Drives the hub through whole flows on the scene that BuildScene makes: the tests call its
// methods, click or press keys, pump frames, and then look at what is shown, which requests went
// out and what PlayerPrefs holds. Tests that run Init call Played first, since the play count
// decides which way start-up goes. Delayed effects need Pump, because they happen as frames pass.
// Several tests first plant a visible state, such as a stale text or an open page, so that a
// change, or its absence, can be seen.
class UiCtrlTest : public profile_test::ProfileFixture {
protected:
    // The base fixture comes first because the scene is built on it, and the name is filled in
    // before Pump so that the first frame already finds it.
    void SetUp() override {
        ProfileFixture::SetUp();
        BuildScene(profile_test::kSmallUnitTable);
        user().nam = "Rostam";  // a named player: the main page opens no name form
        Pump(1);
    }

    // The profile's play count.
    void Played(int matches) {
        // The JSON text is joined from the count, so 3 gives {"play": 3}. A failed ASSERT leaves
        // only this helper, not the test that called it.
        auto doc = engine::Json::Parse(R"({"play": )" + std::to_string(matches) + "}");
        ASSERT_TRUE(doc);
        user().myMetaData = MetaData(JsonNode(*doc));
    }

    // The defaults describe an offer that can be shown: active, not bought, with an hour to run.
    // endIn counts seconds from 1714910400, so -5 gives an end of 1714910395, which the rotation
    // test uses as an offer already over.
    std::shared_ptr<OfferData> Offer(const char* name, bool active = true, bool bought = false, int32_t endIn = 3600) {
        auto offer = std::make_shared<OfferData>();
        offer->Name = name;
        offer->Type = TypeOffer::Card;
        offer->IsActive = active;
        offer->Buyed = bought;
        offer->EndUnix = 1714910400 + endIn;
        return offer;
    }
    // Appends without looking for an earlier purchase, so a test that runs several cases has to
    // clear buy_goods between them.
    void BuyStarter() {
        IAPData starter;
        starter.Sku = "Starter";
        user().buy_goods.push_back(starter);
    }
};

// The references are read after Init, so the check covers the hub as start-up leaves it.
TEST_F(UiCtrlTest, TheFrameFillsEveryReferenceOfTheHub) {
    Played(2);
    ui->Init();
    // Each reference by its field's name.
#define REF(field) {#field, bool(ui->field)}
    // Each entry is turned into a bool while the array is built, so the table is a snapshot. The
    // macro also makes the field's name a string, which lets a failure tell which reference is
    // null.
    const std::pair<const char*, bool> refs[] = {
        REF(mainCtrl), REF(shopCtrl), REF(cardCtrl), REF(TournamentController), REF(topMenu), REF(downBtns),
        REF(setting), REF(rateUs), REF(setUserName), REF(loginCtrl), REF(clanCtrl), REF(eventCtrl),
        REF(purchaseWinCtrl), REF(splash), REF(ForceUpdate), REF(msgCTRL), REF(MsgInfoController),
        REF(windowLevelUP), REF(detailsCardCtrl), REF(detailsChest), REF(descriptionCTRL),
        REF(upgradeController), REF(ShowCardWithRarity), REF(TabCardDetail), REF(OpeningChest),
        REF(AnimOpenChestController), REF(collectionController), REF(GetPrizeDaily), REF(DetailPrize),
        REF(InfoOffer), REF(DetailOffer), REF(OfferDaryad), REF(OfferStarter), REF(iconStarterPack),
        REF(iconPackOffer1), REF(BanerDaryad), REF(PopUpConfirmingPurchase), REF(CheckBuyLose),
        REF(questController), REF(Profile), REF(InvaiteController), REF(topYesterday),
        REF(LeaderBordController), REF(roadTrophy), REF(RoadTrophyPreview), REF(welcomeLeague), REF(endLeague),
        REF(SeasonPassCTRL), REF(PreviewSeasonPassController), REF(FactionBlessingWindowController),
        REF(FactionBlessingPreviewController), REF(WindowTournamentClassic), REF(panelTournamentInfo),
        REF(GamePlay), REF(StaticGameplayAnim), REF(OfferController), REF(canvasWindow),
        REF(canvasWindowOnBack), REF(safeArea), REF(ui), REF(uiGamePlay), REF(mapGamePlay), REF(tutorial),
        REF(loading), REF(detailChest), REF(ligin), REF(txtUserName), REF(txtCupIcon), REF(txtFPS),
        REF(debugCTRL),
    };
#undef REF
    // EXPECT rather than ASSERT, so one run reports all the missing references together.
    for (const auto& [name, set] : refs) EXPECT_TRUE(set) << name;
}

// The hub has no field for this panel in the reference table above, so the test finds it by its
// object name under the battle layer.
TEST_F(UiCtrlTest, AFreshVictoryPanelShowsThirtyCoinsAndFourPassPointsUntilInit) {
    engine::GameObject* battle = ui->uiGamePlay.get();
    engine::Transform* at = battle->transform().Find("RewardWin");
    ASSERT_TRUE(at);
    auto* panel = at->gameObject()->GetComponent<RewardWin>();
    EXPECT_FALSE(at->gameObject()->activeSelf()) << "it waits hidden: nothing covers the battle";
    // The panel sits under the battle layer, so both are switched on before the frame is pumped.
    // The texts read next are those the panel has before anyone calls Init.
    battle->SetActive(true);
    at->gameObject()->SetActive(true);
    Pump(1);
    EXPECT_EQ(panel->coinTxt->text(), "30");
    EXPECT_EQ(panel->passCoinTxt->text(), "4");
    // The first three numbers go to the coin, pass and cup labels, the next three to the labels
    // with the d prefix. A negative value keeps its sign, as -2 shows, while a positive one gets
    // no plus: 5 reads "5".
    panel->Init(120, 7, 30, 5, 1, -2, "پیروزی!");
    const std::pair<engine::Ref<engine::ui::Label>, const char*> shown[] = {
        {panel->coinTxt, "120"}, {panel->passCoinTxt, "7"}, {panel->cupTxt, "30"}, {panel->dCoinText, "5"},
        {panel->dPassCoinTxt, "1"}, {panel->dCupText, "-2"}, {panel->victoryText, "پیروزی!"}};
    for (const auto& [label, text] : shown) EXPECT_EQ(label->text(), text);
}

// The two flags differ by tab: the shop shows both bar and counter, main and card keep the bar but
// hide the counter, and the tournament hides the bar and leaves the counter as it was.
TEST_F(UiCtrlTest, EachTabOpensItsPageAndSetsTheTopBarAndCrystalCounter) {
    struct Case {
        const char* tab;
        std::function<void(UiCtrl&)> go;
        std::function<engine::GameObject*(UiCtrl&)> page;
        bool bar;
        bool crystal;  // after the tab, the counter started shown
    } cases[] = {
        {"main", [](UiCtrl& h) { h.GoMain(); }, [](UiCtrl& h) { return h.mainCtrl->gameObject(); }, true, false},
        {"shop", [](UiCtrl& h) { h.GoShop(); }, [](UiCtrl& h) { return h.shopCtrl->gameObject(); }, true, true},
        {"card", [](UiCtrl& h) { h.GoCard(); }, [](UiCtrl& h) { return h.cardCtrl->gameObject(); }, true, false},
        {"tournament", [](UiCtrl& h) { h.GoTournament(); }, [](UiCtrl& h) { return h.TournamentController->gameObject(); }, false,
         true},
    };
    for (const Case& c : cases) {
        // GoShop also brings the crystal counter on, so a tab that expects it hidden must hide it
        // itself. The main page is then opened by hand, which puts two pages on screen and gives
        // the tab under test something to close.
        ui->GoShop();  // every other page open first: the shop, with the counter shown
        ui->mainCtrl->gameObject()->SetActive(true);
        c.go(*ui);
        engine::GameObject* page = c.page(*ui);
        EXPECT_TRUE(Shown(page)) << c.tab;
        // All four pages are looked at, not just the previous one, because a tab has to close
        // whatever was open and not rely on knowing where the player came from.
        for (engine::GameObject* other : {ui->mainCtrl->gameObject(), ui->shopCtrl->gameObject(), ui->cardCtrl->gameObject(),
                                          ui->TournamentController->gameObject()})
            if (other != page) EXPECT_FALSE(Shown(other)) << c.tab << " leaves " << other->name() << " open";
        EXPECT_EQ(Shown(ui->topMenu), c.bar) << c.tab;
        EXPECT_EQ(Shown(ui->topMenu->ObjCrystal.get()), c.crystal) << c.tab;
    }
}

TEST_F(UiCtrlTest, TheTabBarOpensTabsThroughTheHubAndIgnoresTheSelectedOne) {
    // Init selects the main tab, so the shop click that follows is a real change of tab.
    ui->downBtns->Init();
    EXPECT_TRUE(Shown(ui->mainCtrl));
    engine::ui::UiTester tester(*scene);
    ASSERT_TRUE(tester.Click("DownBtns/Shop"));
    Pump(1);
    EXPECT_TRUE(Shown(ui->shopCtrl));
    EXPECT_EQ(ui->downBtns->afterClick, DownBtns::kShop);
    // The page is hidden directly while the bar still has the shop selected. If the repeated click
    // were passed on to the hub, the page would come back and give it away.
    ui->shopCtrl->gameObject()->SetActive(false);
    ui->downBtns->BtnClick(DownBtns::kShop);
    EXPECT_FALSE(Shown(ui->shopCtrl)) << "a click on the selected tab does nothing";
    // Unlike BtnClick, this does not stop at the tab being selected already, so it can restore a
    // page that was hidden.
    ui->RefreshThisPage();
    EXPECT_TRUE(Shown(ui->shopCtrl)) << "the current tab is opened again";
}

TEST_F(UiCtrlTest, StartUpOfAPlayerWhoHasPlayedOpensTheMenuAndOneSecondLaterTheOfferPopup) {
    Played(3);
    // Switched on beforehand so that the later check proves Init hides the map.
    ui->mapGamePlay->SetActive(true);
    ui->Init();
    EXPECT_FALSE(ui->isTutorial);
    EXPECT_TRUE(Shown(ui->ui.get()));
    EXPECT_FALSE(Shown(ui->tutorial.get()));
    EXPECT_FALSE(Shown(ui->mapGamePlay.get()));
    EXPECT_TRUE(Shown(ui->topMenu));
    EXPECT_TRUE(Shown(ui->downBtns));
    EXPECT_TRUE(Shown(ui->mainCtrl)) << "the tab bar selects the main tab";
    EXPECT_FALSE(ui->FactionBlessingPreviewController->isShow)
        << "the booster preview is refreshed without opening its window";
    // The window's reference may be null, so it is tested before its object is reached.
    if (ui->FactionBlessingWindowController)
        EXPECT_FALSE(Shown(ui->FactionBlessingWindowController->gameObject()));
    EXPECT_EQ(ui->txtCupIcon->text(), "<size=130%><sprite=3></size>");
    // Start-up sends two requests for past boards and one for the current board. The return from a
    // match repeats only the first two, as a later test checks.
    EXPECT_EQ(http->Requests("topPastLeaderboard").size(), 2u);
    EXPECT_EQ(http->Requests("leaderboard").size(), 1u) << "the daily cups";

    // Shown again by hand after Init, so that its disappearance can be put down to the delayed
    // step and not to Init itself.
    ui->splash->gameObject()->SetActive(true);
    // The delay is bracketed: after 30 frames the popup must still be absent, and after 70 in
    // total it must be there.
    Pump(30);
    EXPECT_FALSE(Shown(ui->OfferStarter)) << "not before a second";
    Pump(40);
    EXPECT_FALSE(Shown(ui->splash));
    EXPECT_NE(ui->rateUs->likeSystem, nullptr) << "the rating prompt prepared";
    EXPECT_TRUE(Shown(ui->OfferStarter)) << "the starter pack, never bought";
    // The stored index moved on from the starter's 0 to 1, so the next popup begins with the
    // legendary offers.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(UiCtrl::kIndexShowOffer), 1);
}

// The other branch of Init: here the splash goes at once instead of with the delayed step, and the
// map and battle layers are on because the tutorial is played in them.
TEST_F(UiCtrlTest, StartUpOfANewPlayerHidesTheSplashAndOpensTheTutorialWithoutAnOffer) {
    Played(0);
    ui->splash->gameObject()->SetActive(true);
    ui->Init();
    EXPECT_TRUE(ui->isTutorial);
    EXPECT_FALSE(Shown(ui->splash));
    EXPECT_FALSE(Shown(ui->ui.get()));
    EXPECT_TRUE(Shown(ui->tutorial.get()));
    EXPECT_TRUE(Shown(ui->mapGamePlay.get()));
    EXPECT_TRUE(Shown(ui->uiGamePlay.get()));
    EXPECT_TRUE(http->Requests("topPastLeaderboard").empty());
    // 90 frames are more than the 70 after which a returning player has the popup, so an offer
    // still waiting would have appeared by now.
    Pump(90);
    EXPECT_FALSE(Shown(ui->OfferStarter));
    // Looking for the key itself proves that the rotation was not touched, which reading a number
    // could not tell from a stored 0.
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(UiCtrl::kIndexShowOffer));
}

TEST_F(UiCtrlTest, BackFromAMatchKeepsTheTopBarAndChecksTheRatingPrompt) {
    Played(3);
    ui->Init();
    ui->GoGame();
    EXPECT_TRUE(ui->IsGamePlay);
    // A marker text: setting up the bar again would overwrite it with the profile's coins.
    ui->topMenu->txtCoin->SetText("stale");
    engine::PlayerPrefs::SetInt("LikeSystem", 4);  // the rating prompt is due
    // The preference is written before init, so that the prompt is prepared from the value 4.
    ui->rateUs->init();
    // Drops the requests of start-up, so the counts below belong to GoMenu alone.
    http->Clear();
    ui->GoMenu(true);
    EXPECT_FALSE(ui->IsGamePlay);
    EXPECT_FALSE(Shown(ui->mapGamePlay.get()));
    EXPECT_FALSE(Shown(ui->uiGamePlay.get()));
    EXPECT_TRUE(Shown(ui->ui.get()));
    EXPECT_EQ(ui->topMenu->txtCoin->text(), "stale") << "the bar is not re-initialised";
    EXPECT_TRUE(ui->rateUs->IsOpen());
    EXPECT_EQ(http->Requests("topPastLeaderboard").size(), 2u);
    EXPECT_TRUE(http->Requests("leaderboard").empty());
}

TEST_F(UiCtrlTest, BackFromATournamentMatchOnlyHidesTheBattleLayers) {
    Played(3);
    ui->Init();
    // IsTournament is what sends the same GoMenu(true) down the short path; the previous test
    // makes that call without a GameCTRL of its own and gets the full return.
    auto* match = scene->CreateObject("GameCTRL")->AddComponent<GameCTRL>();
    match->IsTournament = true;
    ui->GoGameTournament(Difficulty::easy, {});
    // Hides the bars and the menu as a tournament view would have them, so that a return which
    // reopened the menu would show.
    ui->DeActiveDownUp();
    ui->ActiveUi(false);
    // The prompt is made due just as in the previous test. That it stays closed therefore comes
    // from the tournament branch and not from a prompt with nothing to ask.
    engine::PlayerPrefs::SetInt("LikeSystem", 4);
    ui->rateUs->init();
    http->Clear();
    ui->GoMenu(true);
    EXPECT_FALSE(ui->IsGamePlay);
    EXPECT_FALSE(Shown(ui->mapGamePlay.get()));
    EXPECT_FALSE(Shown(ui->uiGamePlay.get()));
    EXPECT_FALSE(Shown(ui->ui.get())) << "the tournament view stays";
    EXPECT_FALSE(ui->rateUs->IsOpen());
    EXPECT_TRUE(http->All().empty());
}

// The stored index picks where the rotation starts: 0 the starter, 1 a legendary offer, 2 an epic
// one. A step with nothing valid falls through to the next, and the index stored is the step after
// the one shown. With the starter bought, index 0 and only "Epic1" running, both earlier steps are
// passed over, the epic is shown and the index wraps to 0.
TEST_F(UiCtrlTest, TheOfferPopupRotatesStarterLegendaryAndEpicOffers) {
    OfferController& offers = *ui->OfferController;
    struct Case {
        const char* what;
        int index;
        bool starterBought;
        std::vector<std::shared_ptr<OfferData>> running;
        const char* shown;  // "starter", an offer name, or "" for nothing
        int stored;         // -1: the key stays as it was
    } cases[] = {
        {"a new player gets the starter pack", 0, false, {}, "starter", 1},
        {"starter bought, a legendary offer", 0, true, {Offer("CheapLegend"), Offer("Epic")}, "CheapLegend", 2},
        {"starter bought, no legendary, an epic", 0, true, {Offer("Epic1")}, "Epic1", 0},
        {"an ended legendary falls to the epic", 1, false, {Offer("CheapLegend", true, false, -5), Offer("Epic")}, "Epic", 0},
        {"a bought legendary falls to the epic", 1, false, {Offer("SpecialLegend", true, true), Offer("Epic")}, "Epic", 0},
        {"an inactive legendary falls to the epic", 1, false, {Offer("CheapLegend", false), Offer("Epic")}, "Epic", 0},
        {"no valid epic at 2 shows nothing and keeps 2", 2, false, {Offer("Epic", true, true)}, "", -1},
        {"an index out of the rotation shows nothing", 7, false, {Offer("CheapLegend"), Offer("Epic")}, "", -1},
    };
    for (const Case& c : cases) {
        // All cases share one scene, so purchases, both popups, the bound offer, the index and the
        // running offers are reset each time. A popup left open by one case would otherwise pass
        // for the result of the next.
        user().buy_goods.clear();
        if (c.starterBought) BuyStarter();
        ui->OfferStarter->gameObject()->SetActive(false);
        ui->OfferDaryad->gameObject()->SetActive(false);
        ui->OfferDaryad->OfferData = nullptr;
        engine::PlayerPrefs::SetInt(UiCtrl::kIndexShowOffer, c.index);
        offers.chackOfferCollection = c.running;

        ui->ShowPopupOffer();
        const std::string shown = c.shown;
        EXPECT_EQ(Shown(ui->OfferStarter), shown == "starter") << c.what;
        const bool offerShown = !shown.empty() && shown != "starter";
        EXPECT_EQ(Shown(ui->OfferDaryad), offerShown) << c.what;
        if (offerShown) {
            // A fatal check, because the next line reads through this pointer.
            ASSERT_TRUE(ui->OfferDaryad->OfferData) << c.what;
            EXPECT_EQ(ui->OfferDaryad->OfferData->Name, shown) << c.what;
        }
        // For -1 the expected value is the case's own starting index: 7 must still be 7 and 2
        // still 2 when nothing was shown.
        EXPECT_EQ(engine::PlayerPrefs::GetInt(UiCtrl::kIndexShowOffer), c.stored < 0 ? c.index : c.stored) << c.what;
    }
}

// Hiding the frame records which front windows are open and closes them; showing it reopens the
// recorded ones. The record must survive a second hide.
TEST_F(UiCtrlTest, TwoHidesOfTheSafeAreaKeepTheFirstMemoryOfTheFrontWindows) {
    PopUpCTRL& front = *ui->canvasWindow;
    front.Init();
    engine::GameObject* invite = ui->InvaiteController->gameObject();
    engine::GameObject* offer = ui->OfferDaryad->gameObject();
    invite->SetActive(true);
    ui->SetActiveSafeArea(false);
    EXPECT_FALSE(Shown(ui->safeArea.get()));
    EXPECT_FALSE(Shown(invite));
    offer->SetActive(true);  // opened while the frame is hidden
    offer->SetActive(false);
    // By now the invite window is already closed. A second hide that took a new record would note
    // it as closed, and the show after it would bring nothing back.
    ui->SetActiveSafeArea(false);
    ui->SetActiveSafeArea(true);
    EXPECT_TRUE(Shown(ui->safeArea.get()));
    EXPECT_TRUE(Shown(invite)) << "the window open before the first hide comes back";
    EXPECT_FALSE(Shown(offer));
    EXPECT_TRUE(ui->lastIsActive);
}

TEST_F(UiCtrlTest, ShowingTheSafeAreaUnderAnOpenBackWindowHidesTheFrontWindows) {
    // A back-layer window over the menu: the front windows are remembered anew and stay hidden.
    engine::GameObject* backWindow = ui->LeaderBordController->gameObject();
    ui->canvasWindow->Init();
    engine::GameObject* invite = ui->InvaiteController->gameObject();
    invite->SetActive(true);
    backWindow->SetActive(true);
    // No hide came before this call: with a back window open, showing the frame itself closes the
    // front windows and records them.
    ui->SetActiveSafeArea(true);
    EXPECT_FALSE(Shown(invite));
    backWindow->SetActive(false);
    // The same call again with the back window gone. It restores the invite window from the record
    // made by the call before.
    ui->SetActiveSafeArea(true);
    EXPECT_TRUE(Shown(invite));
}

TEST_F(UiCtrlTest, TheBackKeyAsksBeforeQuittingInTheMenuAndIsIgnoredInAMatch) {
    Played(3);
    ui->Init();
    ui->GoGame();
    // The key is held down across a whole frame, so the hub has had its chance to see it before
    // the panel is checked.
    engine::Keyboard::Down(engine::KeyCode::Escape);
    Pump(1);
    engine::Keyboard::Up(engine::KeyCode::Escape);
    EXPECT_FALSE(msgPanel->activeSelf()) << "a match ignores the back key";

    ui->GoMenu(true);
    ui->InvaiteController->Init();  // whatever page is open
    engine::Keyboard::Press(engine::KeyCode::Escape);
    Pump(1);
    ASSERT_TRUE(msgPanel->activeSelf());
    EXPECT_EQ(msg->title->text(), UiCtrl::kQuitTitle);
    EXPECT_EQ(msg->msg->text(), UiCtrl::kQuitMessage);
    EXPECT_EQ(msg->txtBtnYes->text(), "بله");
    EXPECT_EQ(msg->txtBtnNo->text(), "خیر");
    EXPECT_TRUE(Shown(msg->btnClose.get()));
    // No must only close the question; the quit flag and the open page are checked straight after.
    msg->No();
    EXPECT_FALSE(engine::Application::QuitRequested());
    EXPECT_TRUE(Shown(ui->InvaiteController)) << "no page is popped";

    // The key is pressed a second time, because the answer No has used up the first question and
    // Yes needs an open one.
    engine::Keyboard::Press(engine::KeyCode::Escape);
    Pump(1);
    msg->Yes();
    EXPECT_TRUE(engine::Application::QuitRequested());
}

TEST_F(UiCtrlTest, AnObjectIsShownAfterTheGivenGameTime) {
    engine::GameObject* target = ui->DetailPrize->gameObject();
    // The arguments are the delay in seconds, the state to set and the object. The two pumps
    // bracket the half second: 20 frames fall short of it and 40 go past it.
    ui->SetActiveAnyObject(0.5f, true, target);
    Pump(20);
    EXPECT_FALSE(Shown(target));
    Pump(20);
    EXPECT_TRUE(Shown(target));
}

// std::to_string follows the C locale, so another one could turn the decimal point into a comma.
// The second check reads the C++ global locale, which streams take as their default.
TEST_F(UiCtrlTest, NumbersAreFormattedWithTheClassicLocale) {
    EXPECT_EQ(std::to_string(1.5), "1.500000");
    EXPECT_EQ(std::locale().name(), "C");
}

}  // namespace
