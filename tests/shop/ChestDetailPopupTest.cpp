// The chest detail popups and the menu's chest slots: names, captions, the preview of a chest's
// contents on card tiles and amount lines, and what a slot shows in each of its states.
#include <gtest/gtest.h>

#include <string>

#include "PrizeScreenFixture.h"
#include "backend/RemoteConfig.h"
#include "backend/profile.h"
#include "battle/GameCTRL.h"
#include "data/JsonNode.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "data/ExtensionMethodsText.h"
#include "engine/ui/ScreenRegistry.h"
#include "shell/MainCtrl.h"
#include "shop/ChestTemplates.h"
#include "shop/DetailPrize.h"
#include "shop/DetailsChest.h"
#include "shop/ItemCard.h"
#include "shop/ItemDetailChest.h"
#include "shop/NodeChestData.h"
#include "shop/PlaneChest.h"

using namespace game;

namespace {

// Checks chest popups and menu slots against a fixed clock and a small prize table. A test makes
// chests whose end times are offsets from this moment, hands them to a popup or puts them in the
// profile, and reads back labels, tiles and requests. Prizes go two ways: card-like lines fill
// itemCard tiles, amounts such as coins and gems fill itemDetail lines. The slot tests add four
// slots to the main page and rely on the popup being set in the hub, which is where a tap opens
// it.
constexpr int32_t kNow = 1714910400;

// Common ground for the popup and slot tests: one built popup of each kind, fixed prices and prize
// contents, and helpers that reduce a preview to a count of tiles or a list of texts.
class ChestDetailPopupTest : public prize_test::PrizeScreenFixture {
protected:
    void SetUp() override {
        // The order matters: templates are registered before Build asks for them by name, and the
        // clock, price setting and table are ready before a popup is filled.
        PrizeScreenFixture::SetUp();
        ChestTemplates::Register();
        SetNow(kNow);
        // One gem pays for 60 seconds of waiting, and a started minute counts in full; the prices
        // expected below follow from this.
        remote->SetConfig(profile_test::Parse(R"({"finishNowSPG": 60})"));
        // The contents are looked up by chest type. Gold is the richest entry, with coins, gems
        // and a rare card line, and so serves the preview tests.
        Table(R"([{"chestType": "Wood", "prize": {"Coin": [40], "Card": {"Base": "", "common": [6]}}},
                  {"chestType": "Steel", "prize": {"Coin": [90]}},
                  {"chestType": "Gold", "prize": {"Coin": [200], "Gem": [5], "Card": {"Base": "", "rare": [6]}}}])");
        popup = Build<DetailsChest>(ChestTemplates::kDetailsChest);
        prizeRow = Build<DetailPrize>(ChestTemplates::kDetailPrize);
        ASSERT_NE(popup, nullptr);
        ASSERT_NE(prizeRow, nullptr);
        // Slots open the popup through this field of the hub, so without it a tap would have no
        // popup to fill.
        ui->detailsChest = popup;
    }
    void Table(const std::string& json) { hub->ChestData->SetData(JsonNode(profile_test::Parse(json))); }
    template <class T>
    T* Build(const char* name) {
        // A failed build is reported here without ending the test, so a caller that goes on to use
        // the pointer has to check it for null, as SetUp does.
        engine::ui::ScreenInstance built = engine::ui::ScreenRegistry::Build(name, canvas->rectTransform());
        EXPECT_TRUE(built.ok()) << name;
        return built.Get<T>();
    }
    // An endUnix of 0 means that unlocking has not begun, a future time that it is running, a past
    // one that the chest is ready. It is set after construction, apart from the length len.
    static Chest Make(int32_t index, ChestType type, int32_t len, int32_t endUnix, int32_t lvl = 1) {
        Chest chest(index, 1, type, lvl, len);
        chest._endUnix = endUnix;
        return chest;
    }
    static int Shown(const std::vector<engine::Ref<ItemCard>>& tiles) {
        int n = 0;
        // The whole condition is added as 0 or 1, and a null reference counts as 0 because its
        // object is then not touched.
        for (const auto& t : tiles) n += t && t->gameObject()->activeSelf();
        return n;
    }
    // Keeps the order of the lines and leaves out hidden ones, so old text in an unused line
    // cannot get into a comparison.
    static std::vector<std::string> Amounts(const std::vector<engine::Ref<ItemDetailChest>>& lines) {
        std::vector<std::string> out;
        for (const auto& l : lines)
            if (l && l->gameObject()->activeSelf()) out.push_back(l->txtCount->text());
        return out;
    }

    DetailsChest* popup = nullptr;
    DetailPrize* prizeRow = nullptr;
};

// ---- The slot popup ----------------------------------------------------------------------------

TEST_F(ChestDetailPopupTest, EveryChestKindShowsItsOwnNameAndLevel) {
    struct Case {
        ChestType type;
        std::string name;
    };
    // Gold appears twice, the second time after Wood, so a name left over from the chest before
    // would be noticed.
    const Case cases[] = {
        {ChestType::Steel, DetailsChest::kNameSteel},
        {ChestType::Gold, engine::ui::Localization::GetString("UI", "NameChestGold")},
        {ChestType::Wood, DetailsChest::kNameWood},
        {ChestType::Gold, engine::ui::Localization::GetString("UI", "NameChestGold")},
    };
    int32_t level = 1;
    for (const Case& c : cases) {
        // The level is raised before use, so the four cases carry levels 2 to 5 and no two expect
        // the same caption.
        popup->init(Make(0, c.type, 3600, 0, ++level));
        EXPECT_EQ(popup->txtName->text(), c.name) << EnumText::Name(c.type);
        EXPECT_EQ(popup->txtLvl->text(), "سطح " + std::to_string(level));
    }
    EXPECT_NE(DetailsChest::ChestName(ChestType::Gold), DetailsChest::kNameSteel) << "a Gold chest has its own name";
}

TEST_F(ChestDetailPopupTest, TheActionCaptionIsStartWhileTheChestMayStartElseItsGemPrice) {
    ASSERT_TRUE(Read(R"({"gem":10,"meta":{"creationDate":"1600000000000"},"quest":{"startTime":1714881600}})"));
    Pump();
    // Nothing else is unlocking and this chest has not begun, so it may start and no price is
    // shown.
    popup->init(Make(0, ChestType::Wood, 3600, 0));
    EXPECT_EQ(popup->txtOpenChest->text(), DetailsChest::kStart);
    EXPECT_TRUE(popup->IsOpen());

    // 61 seconds at 60 per gem is just over one gem, and rounding up makes it 2. Rounding down
    // would give 1.
    popup->init(Make(0, ChestType::Wood, 3600, kNow + 61));
    EXPECT_EQ(popup->txtOpenChest->text(), DetailsChest::OpenNowText(2));
    EXPECT_EQ(popup->txtOpenChest->text(), "<size=75%>الان بازش کن\n<size=90%>2 <sprite=2>");

    // Its end is 300 seconds ahead, so the unlocking place is taken. The bound chest can no longer
    // start and is priced by its full length: 3600 / 60 = 60 gems.
    user().chestPrizes = {Make(1, ChestType::Gold, 600, kNow + 300)};  // another chest unlocks
    popup->init(Make(0, ChestType::Wood, 3600, 0));
    EXPECT_EQ(popup->txtOpenChest->text(), DetailsChest::OpenNowText(60));
}

TEST_F(ChestDetailPopupTest, TheOpenNowButtonIsShownInADebugBuildOnly) {
    popup->init(Make(0, ChestType::Wood, 60, 0));
    EXPECT_FALSE(popup->btnOpenNow->activeSelf());
    // The first half of the test runs without this object, which must count as debug mode off.
    // init is then called again, since it is what decides whether the button shows.
    GameCTRL* game = scene->CreateObject("GameCTRL")->AddComponent<GameCTRL>();
    game->_isDebugMode = true;
    popup->init(Make(0, ChestType::Wood, 60, 0));
    EXPECT_TRUE(popup->btnOpenNow->activeSelf());
}

TEST_F(ChestDetailPopupTest, TheActionButtonClosesThePopupAndRunsTheSlotAction) {
    ASSERT_TRUE(Read(R"({"gem":10,"meta":{"creationDate":"1600000000000"},"quest":{"startTime":1714881600}})"));
    Pump();
    // The chest has to be in the profile too, and index 2 differs from its place 0 in the list, so
    // the request shows which of the two numbers is sent.
    user().chestPrizes = {Make(2, ChestType::Wood, 3600, 0)};
    popup->init(user().chestPrizes[0]);
    Pump();
    // Clears earlier traffic so that exactly one StartChest is counted.
    http->Clear();
    ASSERT_TRUE(tester->Click("DetailsChest/Sheet/btnOpenChest"));
    Pump();
    EXPECT_FALSE(popup->IsOpen());
    ASSERT_EQ(http->Requests("StartChest").size(), 1u);
    EXPECT_EQ(http->Requests("StartChest")[0].body["index"].AsInt64(), 2);

    // A default Chest stands for nothing bound. The total of requests stays at the one sent
    // before, so this call added none.
    popup->chest = Chest();
    popup->OpenChest();  // no chest bound: nothing is asked
    EXPECT_EQ(http->All().size(), 1u);
}

// ---- Previews ----------------------------------------------------------------------------------

TEST_F(ChestDetailPopupTest, APreviewShowsARarityLineAsOneTileAndAmountsWithoutTheFactor) {
    popup->init(Make(0, ChestType::Gold, 3600, 0));
    // The table's "rare": [6] stays one line with a count of 6 and takes one tile; it is not drawn
    // out into separate cards.
    EXPECT_EQ(Shown(popup->itemCard), 1);
    EXPECT_EQ(popup->itemCard[0]->prize.Data(), "rare") << "the rarity line stays whole";
    EXPECT_EQ(popup->itemCard[0]->prize.Count(), 6);
    EXPECT_EQ(Amounts(popup->itemDetail), (std::vector<std::string>{"200", "5"}));
    EXPECT_EQ(popup->itemDetail[0]->txtCount->color(), popup->itemDetail[0]->colorCoin);
    EXPECT_EQ(popup->itemDetail[1]->txtCount->color(), popup->itemDetail[1]->colorGem);
    // Coins, gems and the rarity line make three, the same number as are on screen.
    ASSERT_EQ(popup->prizeCollection.size(), 3u) << "the list kept unrolled";

    // A "Chest" coin line gets the Steel coins as its factor; the line shows the bare amount.
    popup->SetPrize({Line(R"({"type": "coin", "count": [7], "data": "Chest"})"),
                     Line(R"({"type": "Crystal", "count": [3]})"), Line(R"({"type": "Sticker", "data": "JokerCry"})")});
    EXPECT_EQ(Amounts(popup->itemDetail), (std::vector<std::string>{"7", "3"}));
    // The new lines replace the old preview, so the rare tile is hidden again, and the sticker
    // takes no tile.
    EXPECT_EQ(Shown(popup->itemCard), 0);
    EXPECT_EQ(popup->itemDetail[1]->txtCount->color(), popup->itemDetail[1]->colorCristal);
}

TEST_F(ChestDetailPopupTest, LinesBeyondTheTilesAreLeftOutAndLogged) {
    std::vector<Prize> many;
    // Two cards and one amount too many. Each kind fills its own tiles to the limit, and the
    // leftovers are logged as one sum, 2 + 1 = 3.
    for (int i = 0; i < ChestTemplates::kCardTiles + 2; ++i) many.push_back(Line(R"({"type": "card", "count": [2], "data": "archer"})"));
    for (int i = 0; i < ChestTemplates::kAmountLines + 1; ++i) many.push_back(Line(R"({"type": "gem", "count": [1]})"));
    popup->SetPrize(many);
    EXPECT_EQ(Shown(popup->itemCard), ChestTemplates::kCardTiles);
    EXPECT_EQ(Amounts(popup->itemDetail).size(), static_cast<size_t>(ChestTemplates::kAmountLines));
    EXPECT_TRUE(log->Contains("3 line(s) have no tile"));
}

// ---- The prize-row popup ------------------------------------------------------------------------

TEST_F(ChestDetailPopupTest, ThePrizeRowPopupPreviewsTheNamedChestAndDrawsHeroes) {
    // The line only names the chest; its contents come from the table, which is why one tile and
    // two amounts are expected.
    prizeRow->Init(true, Line(R"({"type": "Chest", "count": [1], "data": "Gold"})"));
    EXPECT_TRUE(prizeRow->gameObject()->activeSelf());
    EXPECT_EQ(prizeRow->ChestType, ChestType::Gold);
    EXPECT_EQ(prizeRow->Name->text(), engine::ui::Localization::GetString("UI", "NameChestGold"));
    EXPECT_EQ(prizeRow->ArenaLvl->text(), DetailPrize::ArenaText());
    EXPECT_EQ(Shown(prizeRow->itemCard), 1);
    EXPECT_EQ(Amounts(prizeRow->itemDetail).size(), 2u);
    EXPECT_FALSE(prizeRow->Permium->activeSelf()) << "one look for premium rows too";
    EXPECT_TRUE(prizeRow->lastIsPermium);

    // This overload gets the lines directly and does not need the type in the table. The hero line
    // comes without data, so a hero must be chosen for the tile.
    prizeRow->Init(false, ChestType::Hero, {Line(R"({"type": "Hero", "count": [1]})"), Line(R"({"type": "gem", "count": [9]})")});
    EXPECT_EQ(Shown(prizeRow->itemCard), 1);
    EXPECT_EQ(prizeRow->itemCard[0]->prize.Type(), PrizeType::Hero);
    EXPECT_FALSE(prizeRow->itemCard[0]->prize.Data().empty()) << "a hero is drawn for the preview";
    EXPECT_EQ(Amounts(prizeRow->itemDetail), (std::vector<std::string>{"9"}));
    Pump();
    EXPECT_TRUE(prizeRow->gameObject()->activeSelf()) << "shown again after the relayout";

    // An unknown chest name, here without a count as well, ends as None instead of failing.
    prizeRow->Init(false, Line(R"({"type": "Chest", "data": "Bronze"})"));
    EXPECT_EQ(prizeRow->ChestType, ChestType::None);
    prizeRow->DeActive();
    EXPECT_FALSE(prizeRow->gameObject()->activeSelf());
}

// ---- The menu's slots ---------------------------------------------------------------------------

class PlaneChestTest : public ChestDetailPopupTest {
protected:
    // The base SetUp provides the popup and the hub; the slots come after it, built from a
    // template that exists only for these tests.
    void SetUp() override {
        ChestDetailPopupTest::SetUp();
        engine::ui::ScreenRegistry::Register(
            engine::ui::ScreenTemplate("TestSlot", engine::ui::ScreenTemplate::Kind::Row,
                                       ChestTemplates::PlaneChestTree("TestSlot", {230, 180}))
                .OnBuilt([](engine::GameObject& root) { ChestTemplates::WirePlaneChest(root); }));
        auto* menu = ui->mainCtrl.get();
        // A slot's place in this list is the chest index it stands for, so four slots cover
        // indexes 0 to 3.
        for (int i = 0; i < 4; ++i) menu->planeChests.emplace_back(Build<PlaneChest>("TestSlot"));
        ASSERT_TRUE(Read(R"({"gem":10,"meta":{"creationDate":"1600000000000"},"quest":{"startTime":1714881600}})"));
        Pump();
    }
    // There is no range check: i has to be 0 to 3.
    PlaneChest* Slot(int i) { return ui->mainCtrl->planeChests[static_cast<size_t>(i)].get(); }
};

TEST_F(PlaneChestTest, TheMenuBindsEachSlotToTheChestOfItsIndexAndDrawsItsState) {
    // The list is out of order on purpose, 3, 0, 1, so binding by list position would fail. Index
    // 2 is absent and leaves its slot empty, and the three end times, ahead, zero and just past,
    // give the other states.
    user().chestPrizes = {Make(3, ChestType::Gold, 600, kNow + 90), Make(0, ChestType::Wood, 3600, 0),
                          Make(1, ChestType::Steel, 60, kNow - 1)};
    ui->mainCtrl->SetChests();
    EXPECT_EQ(Slot(0)->CurrentState(), PlaneChest::State::Waiting);
    EXPECT_EQ(Slot(1)->CurrentState(), PlaneChest::State::Ready);
    EXPECT_EQ(Slot(2)->CurrentState(), PlaneChest::State::Empty);
    EXPECT_EQ(Slot(3)->CurrentState(), PlaneChest::State::Unlocking);
    EXPECT_EQ(Slot(3)->myChest->chestType(), ChestType::Gold);
    EXPECT_FALSE(Slot(2)->myChest.has_value());

    EXPECT_TRUE(Slot(0)->txtTimeForOpen->gameObject()->activeSelf());
    EXPECT_EQ(Slot(0)->txtTimeForOpen->text(), ExtensionMethods::ShortTimeClock(3600));
    EXPECT_EQ(Slot(1)->txtBlackBar->text(), PlaneChest::kReady);
    EXPECT_EQ(Slot(2)->txtBlackBar->text(), PlaneChest::kEmpty);
    EXPECT_FALSE(Slot(2)->chest->gameObject()->activeSelf());
    EXPECT_TRUE(Slot(3)->ClockTimer->activeSelf());
    // An empty slot gives no press effect, while one holding a chest is tinted.
    EXPECT_EQ(Slot(2)->button->transition, engine::ui::Selectable::Transition::None);
    EXPECT_EQ(Slot(3)->button->transition, engine::ui::Selectable::Transition::ColorTint);

    // The countdown ends on the server clock and the slot turns ready.
    Pump(2);
    EXPECT_FALSE(Slot(3)->txtTimerClock->text().empty());
    // One second past the end at kNow + 90. The slot is not bound again; running it for 1.5
    // seconds is enough for its own countdown to notice.
    SetNow(kNow + 91);
    Run(1.5f);
    EXPECT_EQ(Slot(3)->CurrentState(), PlaneChest::State::Ready);
    EXPECT_TRUE(Slot(3)->blackBar->activeSelf());

    // Only the slot is marked as opening. The mark does not come from the chest's times, so
    // binding again returns the slot to what those times say.
    ui->mainCtrl->SetOpenChest(*user().GetChest(1));
    EXPECT_EQ(Slot(1)->CurrentState(), PlaneChest::State::Opening);
    EXPECT_TRUE(Slot(1)->txtOpening->gameObject()->activeSelf());
    ui->mainCtrl->SetChests();
    EXPECT_FALSE(Slot(1)->IsOpening) << "binding clears the mark";
}

TEST_F(PlaneChestTest, ATapOnASlotWithAChestOpensItsPopupAndAnEmptySlotDoesNothing) {
    user().chestPrizes = {Make(1, ChestType::Gold, 600, 0, 3)};
    ui->mainCtrl->SetChests();
    // The profile holds only index 1, so this slot is empty and the popup must stay closed.
    Slot(0)->Click();
    Pump();
    EXPECT_FALSE(popup->IsOpen());
    Slot(1)->Click();
    Pump();
    EXPECT_TRUE(popup->IsOpen());
    EXPECT_EQ(popup->chest.Index(), 1);
    EXPECT_EQ(popup->txtLvl->text(), "سطح 3");

    // A slot the profile does not hold stays empty.
    Slot(2)->Init(Make(2, ChestType::Wood, 60, 0));
    EXPECT_FALSE(Slot(2)->isChest);
    EXPECT_EQ(Slot(2)->CurrentState(), PlaneChest::State::Empty);
}

}  // namespace
