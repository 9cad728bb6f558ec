// The main menu page and the tab bar in the game scene (MenuScene) with a fixture profile: the
// tabs' clicks with their sounds and design events, the tab looks, the badges by kind, the page's
// fill (name or name form, league label, offer icons and their backgrounds, starter discount) and
// the chest slot marks.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "backend/ProfileTestSupport.h"
#include "progression/FactionBoosterStage.h"
#include "backend/RemoteConfig.h"
#include "backend/SeasionProfile.h"
#include "backend/profile.h"
#include "battle/actors/AUDGanerate.h"
#include "cards/CardCtrl.h"
#include "cards/GaveNewCardUntilFirstClick.h"
#include "cards/UnitCard.h"
#include "cards/UnitCardContentController.h"
#include "engine/Audio.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Transform.h"
#include "engine/platform/DesktopEventLog.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTester.h"
#include "progression/FactionBlessingPreviewController.h"
#include "progression/RoadTrophy.h"
#include "progression/TournamentClassicCTRL.h"
#include "shell/AlarmController.h"
#include "shell/ButtonClickController.h"
#include "shell/DownBtns.h"
#include "shell/DownController.h"
#include "shell/MainCtrl.h"
#include "shell/SetUserName.h"
#include "shell/UiCtrl.h"
#include "shop/IconOffer.h"
#include "shop/OfferController.h"
#include "shop/OfferData.h"
#include "shop/PlaneChest.h"
#include "shop/ShopCtrl.h"
#include "support/JsonText.h"

using namespace game;

namespace {

// Checks the menu through its visible and audible results: shown pages, label texts, sprites,
// sounds and design events. SetUp builds the scene on top of ProfileFixture and takes the page and
// the bar from the UI hub. A test then changes the profile, the offers, the season or the
// configuration directly and calls Init, RefreshOffer or a tab click, because the page picks up
// its data when it is filled. The tab and badge tests call bar->Init() first. Sounds and events
// add up over a whole test, so they are compared with a count taken just before the action.
class MainMenuTest : public profile_test::ProfileFixture {
protected:
    // The silent audio and the event log are in place before the scene is built, so nothing from
    // the build reaches another sink. The name is set before the first frame because a fill with
    // an empty name opens the name form. `main` and `bar` are plain pointers into the scene and
    // are read from the hub only after that frame.
    void SetUp() override {
        ProfileFixture::SetUp();
        audio = engine::Audio::UseSilent();
        events = std::make_shared<engine::DesktopEventLog>();
        engine::Platform::SetEventLog(events);
        BuildScene(profile_test::kSmallUnitTable);
        scene->CreateObject("Audio")->AddComponent<AUDGanerate>();
        user().nam = "Rostam";
        Pump(1);
        main = ui->mainCtrl.get();
        bar = ui->downBtns.get();
    }

    // A running total since SetUp, so callers subtract an earlier value.
    int Clicks() const { return audio->PlayCount("buttonClick"); }
    std::vector<std::string> DesignEvents() const { return analytics->DesignEvents(); }
    // The tournament page is the default case, so a new tab would be taken for it until it gets a
    // case of its own.
    engine::GameObject* Page(int tab) const {
        switch (tab) {
            case DownBtns::kShop: return ui->shopCtrl->gameObject();
            case DownBtns::kCard: return ui->cardCtrl->gameObject();
            case DownBtns::kMain: return ui->mainCtrl->gameObject();
            default: return ui->TournamentController->gameObject();
        }
    }
    // Runs whole frames of 1/60 s until at least `seconds` have passed; 0.5 takes about 30 of
    // them.
    void Step(float seconds) {
        for (float t = 0; t < seconds; t += 1.0f / 60) scene->Step(1.0f / 60);
    }
    void Config(const std::string& json) { remote->SetConfig(test::Parse(json)); }

    // Offers made here differ only in name and unit prizes, so differences between icons come from
    // those two. A price of 250 against a total of 1000 is what gives the 75% on the icon.
    std::shared_ptr<OfferData> Offer(const char* name, std::vector<Prize> units = {}) {
        auto offer = std::make_shared<OfferData>();
        offer->Name = name;
        offer->Type = TypeOffer::Card;
        offer->IsActive = true;
        offer->TotalAmount = 1000;
        offer->Price = 250;
        offer->EndUnix = 2000000000;
        offer->Content->CoinCollection = {200};
        offer->Content->UnitCollection = std::move(units);
        return offer;
    }
    // Replaces the list of running offers without touching the icons; they follow at the next
    // RefreshOffer or Init.
    void Running(std::vector<std::shared_ptr<OfferData>> offers) {
        ui->OfferController->chackOfferCollection = std::move(offers);
    }
    engine::GameObject* OfferColumn() const { return main->parentOfferButton.get(); }

    std::shared_ptr<engine::SilentAudio> audio;
    std::shared_ptr<engine::DesktopEventLog> events;
    MainCtrl* main = nullptr;
    DownBtns* bar = nullptr;
};

// ---- The tab bar ----------------------------------------------------------------------------------

TEST_F(MainMenuTest, EachTabClickOpensItsPageWithItsSoundAndItsDesignEvent) {
    const struct {
        int tab;
        const char* button;
        int sounds;
        std::vector<std::string> events;
    } cases[] = {
        {DownBtns::kShop, "DownBtns/Shop", 1, {"UI:Menu:Shop"}},
        // Opening the cards page clicks its default tab, which plays the click.
        {DownBtns::kCard, "DownBtns/Card", 1, {"UI:Menu:Card"}},
        {DownBtns::kTournament, "DownBtns/Tournament", 1, {"UI:Menu:Tournament"}},
        // The main page's fill rebuilds the trophy road hidden, which plays its own click.
        {DownBtns::kMain, "DownBtns/Main", 2, {}},
    };
    bar->Init();
    engine::ui::UiTester tester(*scene);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        // The main tab may not be the selected one already, since a click on the selected tab is
        // ignored.
        if (c.tab == DownBtns::kMain) bar->BtnClick(DownBtns::kShop, false);  // the main tab from another
        // Counted after the switch above, so whatever that switch plays or sends stays out of the
        // comparison.
        const int sounds = Clicks();
        const size_t sent = DesignEvents().size();
        ASSERT_TRUE(tester.Click(c.button));
        EXPECT_TRUE(Shown(Page(c.tab)));
        EXPECT_EQ(bar->afterClick, c.tab);
        EXPECT_EQ(Clicks() - sounds, c.sounds);
        // DesignEvents returns the full history; only the part behind the first `sent` entries
        // belongs to this click. Comparing whole lists also catches an extra event, such as one
        // sent for the main tab, which expects none.
        const std::vector<std::string> all = DesignEvents();
        EXPECT_EQ(std::vector<std::string>(all.begin() + static_cast<long>(sent), all.end()), c.events);
    }
}

TEST_F(MainMenuTest, AClickOnTheSelectedTabDoesNothingAndRefreshReopensItSilently) {
    bar->Init();
    engine::ui::UiTester tester(*scene);
    ASSERT_TRUE(tester.Click("DownBtns/Shop"));
    // Hiding the page by hand leaves the tab selected, so the page's visibility now tells whether
    // a call opened it again.
    ui->shopCtrl->gameObject()->SetActive(false);
    const int sounds = Clicks();
    const size_t sent = DesignEvents().size();

    ASSERT_TRUE(tester.Click("DownBtns/Shop"));
    EXPECT_FALSE(Shown(ui->shopCtrl)) << "the selected tab ignores its click";
    EXPECT_EQ(Clicks(), sounds);
    EXPECT_EQ(DesignEvents().size(), sent);

    // Refresh has to get past the check that ignores the selected tab, or the page would stay
    // hidden.
    bar->Refresh();
    EXPECT_TRUE(Shown(ui->shopCtrl)) << "the current tab is opened again";
    EXPECT_EQ(bar->afterClick, DownBtns::kShop);
    EXPECT_EQ(Clicks(), sounds) << "without the click sound";
    EXPECT_EQ(DesignEvents().size(), sent) << "and without events";
}

TEST_F(MainMenuTest, OnlyTheSelectedTabShowsItsNameAndWearsTheSelectedLookOnceTheTweensEnd) {
    bar->Init();
    bar->BtnClick(DownBtns::kShop);
    // Size and icon position are tweened, so both are compared only after half a second; checked
    // right after the click they could still be on their way.
    Step(0.5f);
    const DownController& look = *bar->downController;
    // Must keep the bar's tab order, because the same index also reaches the button images, the
    // button sizes and the click controllers below.
    const engine::ui::Label* names[] = {bar->menuShop.get(), bar->menuCard.get(), bar->menuMain.get(),
                                        bar->menuTournament.get()};
    for (int tab = 0; tab < 4; ++tab) {
        SCOPED_TRACE(tab);
        const bool selected = tab == DownBtns::kShop;
        EXPECT_EQ(Shown(names[tab]->gameObject()), selected);
        EXPECT_EQ(look.uiButtonCollection[tab]->sprite(), selected ? look.select : look.unselect);
        const engine::Vector2 size = look.buttonCollection[tab]->sizeDelta();
        // The selected button grows by a fixed amount over the common size, so it has to return to
        // exactly defultSize when another tab takes over.
        const engine::Vector2 grown = look.defultSize + engine::Vector2{look.sizeX, look.sizeY};
        EXPECT_EQ(size, selected ? grown : look.defultSize);
        const ButtonClickController& button = *bar->buttonControllerCollection[tab];
        EXPECT_EQ(button.icon->anchoredPosition(), selected ? button.MoveToTarget : button.defultPosition);
    }
}

// ---- Badges ---------------------------------------------------------------------------------------

TEST_F(MainMenuTest, EachBadgeKindCountsItsOwnNews) {
    bar->Init();
    // The booster runs with its popup still to show; the stage joins this scene's hub.
    booster_test::Stage booster;
    // The extra members are spliced in by cutting the last character and closing the object again.
    // This works only while Config() returns a non-empty object that ends in its brace, with no
    // trailing space or line break.
    const std::string boosterConfig = booster_test::Config();
    booster.Build(*scene, boosterConfig.substr(0, boosterConfig.size() - 1) +
                              R"(, "unitLvlCardNeed_common": [2, 4], "unitLvlCoin_common": [10, 20]})",
                  booster_test::kBefore, 500);
    // Without a waiting popup the combined badge below would show 5 instead of 6.
    ASSERT_TRUE(ui->FactionBlessingPreviewController->HasPopup());

    // Three new cards; two owned cards with enough cards and coins to level up, one without.
    for (UnitName unit : {UnitName::Hex, UnitName::Piestess, UnitName::engineer}) newCards->AddNewUnit(unit);
    user().coin = 100;
    // Level 1 asks for 2 cards and 10 coins. The archer has 5 cards and the coldMage exactly 2,
    // which is enough; the fireMage has 1 and falls short. The 100 coins cover each upgrade.
    user().myUnits = {myUnit(UnitName::archer, 1, 5), myUnit(UnitName::coldMage, 1, 2), myUnit(UnitName::fireMage, 1, 1)};
    auto* tab = scene->CreateObject("UnitCards")->AddComponent<UnitCardContentController>();
    engine::GameObject* row = scene->CreateObject("Row", &tab->transform());
    for (UnitName unit : {UnitName::archer, UnitName::coldMage, UnitName::fireMage})
        scene->CreateObject("Card", &row->transform())->AddComponent<UnitCard>()->Init(unit, false, false, false, false,
                                                                                       true, true);
    tab->insFindUnit = {row};
    // Gives the cards page this small tab, whose single row holds just the three cards above.
    ui->cardCtrl->UnitCardContentController = tab;

    ButtonClickController& button = *bar->buttonControllerCollection[DownBtns::kCard];
    AlarmController& badge = *button.alarmController;
    // The last kind is a sum: 3 new cards, 2 possible upgrades and 1 for the waiting booster popup
    // make 6. The first kind counts nothing and hides the badge, so its number is not compared.
    const struct {
        ButtonClickController::TypeNumber type;
        bool shown;
        const char* number;
    } cases[] = {
        {ButtonClickController::TypeNumber::None, false, ""},
        {ButtonClickController::TypeNumber::NewCard, true, "3"},
        {ButtonClickController::TypeNumber::UpgradeCard, true, "2"},
        {ButtonClickController::TypeNumber::CanShowPopupBooster, true, "6"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        // Changing the kind alone does not touch the badge; InitCountOnTabCard counts again and
        // redraws it.
        button.typeNumber = c.type;
        button.InitCountOnTabCard();
        EXPECT_EQ(Shown(badge.objAlarm.get()), c.shown);
        if (c.shown) EXPECT_EQ(badge.txtNumber->text(), c.number);
    }

    // Once the booster's window has been shown for this booster, it adds nothing.
    ui->FactionBlessingPreviewController->isShow = true;
    // With the popup already shown its 1 drops out, leaving 3 + 2 = 5.
    ui->FactionBlessingPreviewController->ShowPopUp();
    button.InitCountOnTabCard();
    EXPECT_EQ(badge.txtNumber->text(), "5");
    // Nothing new at all switches the badge off.
    button.typeNumber = ButtonClickController::TypeNumber::UpgradeCard;
    // Without coins no card can be upgraded, so the count is 0. The three new cards are still
    // there but do not belong to this kind.
    user().coin = 0;
    button.InitCountOnTabCard();
    EXPECT_FALSE(Shown(badge.objAlarm.get()));
}

// ---- The page's fill ---------------------------------------------------------------------------

TEST_F(MainMenuTest, AnEmptyNameOpensTheNameFormAtEveryFillAndANameIsShown) {
    user().nam = "";
    for (int fill = 0; fill < 2; ++fill) {
        // Closed before each fill, so a form left open by the previous one cannot pass for a new
        // opening.
        ui->setUserName->gameObject()->SetActive(false);
        main->Init();
        EXPECT_TRUE(Shown(ui->setUserName)) << "fill " << fill;
    }
    user().nam = "Rostam";
    // Closed by hand again: the check below shows that a fill with a name does not open the form,
    // not that it closes one.
    ui->setUserName->gameObject()->SetActive(false);
    main->Init();
    EXPECT_FALSE(Shown(ui->setUserName));
    EXPECT_EQ(main->txtName->text(), "Rostam");
    EXPECT_TRUE(Shown(main->gameObject()));
}

TEST_F(MainMenuTest, TheLeagueLabelShowsTheSeasonsLeagueOnlyOnceThePlayerIsInOne) {
    // The second row separates the two labels: a season with 40 points but league 0 already shows
    // its points, while the league label still says that no league has been entered.
    const struct {
        bool season;
        int32_t league, points;
        const char* medal;
        const char* label;
    } cases[] = {
        {false, 0, 0, "0", "هنوز وارد لیگ نشدید"},
        {true, 0, 40, "40", "هنوز وارد لیگ نشدید"},
        {true, 3, 120, "120", "لیگ 3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // The rows share one scene, so the season of the row before has to go first.
        road->Seasion = nullptr;
        if (c.season) {
            road->Seasion = std::make_shared<SeasionProfile>();
            road->Seasion->League = c.league;
            road->Seasion->Point = c.points;
        }
        main->Init();
        EXPECT_EQ(main->txtMedal->text(), c.medal);
        EXPECT_EQ(main->txtIndexLeague->text(), c.label);
    }
}

TEST_F(MainMenuTest, OfferIconsComeLegendaryFirstAndAUnitOfferTakesItsUnitsBackground) {
    // Read from a fresh instance of the icon, because the icons in the column may already carry a
    // unit's background.
    const engine::SpritePtr defaultBack = main->offerButton.Instantiate()->GetComponent<IconOffer>()->back->sprite();
    auto epic = Offer("Epic", {Prize(1, PrizeType::card, 1, "Hex")});
    auto coinsOnly = Offer("CheapLegend", {Prize(1, PrizeType::coin, 50, "300")});
    // The first prize is a card whose data names no unit, so the search for a background has to go
    // on to the second.
    auto legend = Offer("SpecialLegend", {Prize(1, PrizeType::card, 1, "Legendary"), Prize(2, PrizeType::card, 1, "Piestess")});
    // The epic offer is put first on purpose. Both legendary ones move ahead of it and keep their
    // own order, so the icons run coinsOnly, legend, epic.
    Running({epic, coinsOnly, legend});
    main->RefreshOffer();

    ASSERT_EQ(main->itemLeftCollection.size(), 3u);
    EXPECT_EQ(OfferColumn()->transform().childCount(), 3);
    const IconOffer& first = *main->itemLeftCollection[0];
    const IconOffer& second = *main->itemLeftCollection[1];
    const IconOffer& third = *main->itemLeftCollection[2];
    EXPECT_EQ(first.OfferData, coinsOnly);
    EXPECT_EQ(second.OfferData, legend);
    EXPECT_EQ(third.OfferData, epic);
    EXPECT_EQ(first.back->sprite(), defaultBack) << "no unit among its prizes: the default background stays";
    EXPECT_EQ(second.back->sprite(), main->spriteOfferCollection.at(UnitName::Piestess))
        << "a prize whose data is no unit is skipped";
    EXPECT_EQ(third.back->sprite(), main->spriteOfferCollection.at(UnitName::Hex));
    EXPECT_TRUE(Shown(first.gameObject()));
    EXPECT_EQ(first.txtOff->text(), "75%");
}

// Icons are reused by index: the single new offer takes over icon 0 and nothing touches icon 1.
// The length of itemLeftCollection is therefore the highest number of offers seen so far, not the
// number running now.
TEST_F(MainMenuTest, FewerOffersThanIconsLeaveTheExtraIconsAsTheyWere) {
    auto a = Offer("CheapLegend", {Prize(1, PrizeType::card, 1, "Piestess")});
    auto b = Offer("Epic", {Prize(1, PrizeType::card, 1, "Hex")});
    Running({a, b});
    main->RefreshOffer();
    ASSERT_EQ(main->itemLeftCollection.size(), 2u);

    auto c = Offer("Epic1", {Prize(1, PrizeType::card, 1, "archer")});
    Running({c});
    main->RefreshOffer();
    ASSERT_EQ(main->itemLeftCollection.size(), 2u) << "icons are only added";
    EXPECT_EQ(main->itemLeftCollection[0]->OfferData, c);
    EXPECT_EQ(main->itemLeftCollection[0]->back->sprite(), main->spriteOfferCollection.at(UnitName::archer));
    EXPECT_EQ(main->itemLeftCollection[1]->OfferData, b) << "the extra icon keeps its last offer";
    EXPECT_EQ(main->itemLeftCollection[1]->back->sprite(), main->spriteOfferCollection.at(UnitName::Hex));
    EXPECT_TRUE(Shown(main->itemLeftCollection[1]->gameObject()));
}

// The discount is the part of the listed value that is saved: 300 of 1000 leaves 70%. Prices of 7
// and 5 against 8 land exactly on 12.5 and 37.5, which tell rounding to even from rounding up: 12
// and 38, where rounding up would give 13. With two starter entries the later price of 500 counts
// and gives 50%.
TEST_F(MainMenuTest, TheStarterIconShowsTheDiscountAgainstTheListedValue) {
    const struct {
        const char* config;
        const char* shown;
    } cases[] = {
        {R"({"RemoteOffer": [{"sku": "Starter", "price": 300}], "Starter": {"price": 1000}})", "70%"},
        {R"({"RemoteOffer": [{"sku": "Starter", "price": 7}], "Starter": {"price": 8}})", "12%"},  // 12.5, to even
        {R"({"RemoteOffer": [{"sku": "Starter", "price": 5}], "Starter": {"price": 8}})", "38%"},  // 37.5, to even
        {R"({"RemoteOffer": [{"sku": "Offer1", "price": 9}, {"sku": "Starter", "price": 1}, {"sku": "Starter", "price": 500}],
             "Starter": {"price": 1000}})", "50%"},  // the last starter entry wins
        // No listed value, or none above 0: no discount rather than a division by zero.
        {R"({"RemoteOffer": [{"sku": "Starter", "price": 300}]})", "0%"},
        {R"({"RemoteOffer": [{"sku": "Starter", "price": 300}], "Starter": {"price": 0}})", "0%"},
        {R"({"RemoteOffer": [{"sku": "Starter", "price": 300}], "Starter": {}})", "0%"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.config);
        Config(c.config);
        // Several rows expect the same "0%", so the old text is wiped to make sure that this fill
        // wrote it.
        main->StarterOffer->txtOff->SetText("");
        // One offer runs in each row to show that the fill gets past the discount, also when there
        // is no listed value to divide by.
        Running({Offer("CheapLegend", {Prize(1, PrizeType::card, 1, "Piestess")})});
        main->Init();
        EXPECT_EQ(main->StarterOffer->txtOff->text(), c.shown);
        ASSERT_FALSE(main->itemLeftCollection.empty()) << "the offer icons are filled after the discount";
        EXPECT_EQ(main->itemLeftCollection[0]->back->sprite(), main->spriteOfferCollection.at(UnitName::Piestess));
    }
}

// ---- Chest slots ------------------------------------------------------------------------------

TEST_F(MainMenuTest, TheSlotShowingTheOpenedChestIsMarkedAndGivesTheFlyInsOrigin) {
    ASSERT_EQ(main->planeChests.size(), 4u);
    main->planeChests[1]->myChest = Chest(1, -1, ChestType::Gold, 2, 3);
    main->planeChests[2]->myChest = Chest(2, -1, ChestType::Wood, 1, 3);
    EXPECT_EQ(main->GetPosChestIsOpen(), nullptr);

    // This chest differs from the one in slot 1 only in its first number, so a match on type and
    // the other values would wrongly mark that slot.
    main->SetOpenChest(Chest(3, -1, ChestType::Gold, 2, 3));
    EXPECT_EQ(main->GetPosChestIsOpen(), nullptr) << "no slot shows that chest";
    main->SetOpenChest(Chest(2, -1, ChestType::Wood, 1, 3));
    // Compared by address: the result must be that slot's own transform, not just one at the same
    // position.
    EXPECT_EQ(main->GetPosChestIsOpen(), &main->planeChests[2]->transform());
    EXPECT_FALSE(main->planeChests[1]->IsOpening);
}

TEST_F(MainMenuTest, InitCloseHidesThePage) {
    // Filling the page first makes it visible, so the check below really sees InitClose hide it.
    main->Init();
    main->InitClose();
    EXPECT_FALSE(Shown(main->gameObject()));
}

}  // namespace
