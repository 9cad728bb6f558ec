// The shop's row of daily card offers: the drawing of a set by slot rarity, its restoring until
// the boundary, the one retry of a failed drawing, the tiles, the countdown and the debug key.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "backend/profile.h"
#include "data/EnumText.h"
#include "data/ExtensionMethods.h"
#include "data/ExtensionMethodsText.h"
#include "data/UnitDataCTRL.h"
#include "engine/GameObject.h"
#include "engine/Keyboard.h"
#include "engine/PlayerPrefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiTester.h"
#include "shell/ClockController.h"
#include "shop/ItemPrizeV2.h"
#include "shop/OfferDailyContent.h"
#include "shop/OfferDailyContentController.h"
#include "shop/OfferDailyController.h"
#include "shop/OfferFixture.h"
#include "shop/ShopTemplates.h"

using namespace game;

namespace {

// Each test opens the row through Open, calls Init and checks the result in three places: the
// row's offer list, the text and time in PlayerPrefs, and the tiles under pivotOffer. Init
// restores a stored set that is not yet due and otherwise draws six slots from the profile's
// units. Open rebuilds the scene but keeps the preferences, so a second Open acts as a restart,
// while a test that wants a fresh player calls DeleteAll first. In the price lists below, a unit's
// level is the index: a common unit at level 2 is offered as 12 cards for 110 + 10 = 120.
const char* kCardValue = R"({"CardValue": {
    "common": {"currency": "Coin", "count": [10, 11, 12, 13], "price": [100, 110, 120, 130]},
    "rare": {"currency": "Gem", "count": [1, 2, 3, 4, 5], "price": [10, 20, 30, 40, 50]},
    "epic": {"currency": "Crystal", "count": [1, 1, 1, 1, 1, 1, 1, 7, 8], "price": [5, 5, 5, 5, 5, 5, 5, 70, 80]}}})";

// Enough units for two slots of each rarity: archer, coldMage, fireMage and poisoner are common,
// engineer, reaper and hunter are rare, and the epic slots can draw on units such as Hex and
// Joker. The levels differ so that a price taken from the wrong list index shows up.
const char* kEveryUnit = R"([{"unit": "archer", "lvl": 2}, {"unit": "coldMage", "lvl": 1}, {"unit": "fireMage", "lvl": 3},
    {"unit": "poisoner", "lvl": 1}, {"unit": "engineer", "lvl": 4}, {"unit": "reaper", "lvl": 3}, {"unit": "hunter", "lvl": 3},
    {"unit": "Hex", "lvl": 7}, {"unit": "Executioner", "lvl": 6}, {"unit": "Joker", "lvl": 8}])";

class OfferDailyRowTest : public offer_test::OfferFixture {
protected:
    // Gives every test a row over the full unit list. Tests with other units, prices or times call
    // Open again, which replaces that row.
    void SetUp() override {
        OfferFixture::SetUp();
        Open(kEveryUnit);
    }
    // A start of the app: the scene, the price rules, the profile and the shop's daily row.
    void Open(const std::string& units, const char* cardValue = kCardValue, int32_t at = 0) {
        Build();
        // Zero leaves the clock alone; any other value is an absolute Unix second, not an offset.
        if (at) SetNow(at);
        Config(cardValue);
        Profile(units);
        // The hub makes its OfferDailyController here from the price rules, so Config has to come
        // before this call and the row's Init after it.
        hub->SetAfterInitUser();
        engine::ui::Canvas* canvas = engine::ui::UiFactory::CreateCanvas("Shop");
        engine::GameObject* made = ShopTemplates::OfferDailyRow().Instantiate(&canvas->transform());
        // A fatal gtest assertion returns from the enclosing function, which is why this helper
        // must return void.
        ASSERT_NE(made, nullptr);
        row = made->GetComponent<OfferDailyContentController>();
        ASSERT_NE(row, nullptr);
    }
    // Keeps slot order, so index i is also the tile index and the ledger index.
    std::vector<UnitName> Units() const {
        std::vector<UnitName> units;
        for (const auto& o : row->BaseOfferDailyContentCollection) units.push_back(o.Unit);
        return units;
    }
    std::vector<Rarity> Rarities() const {
        std::vector<Rarity> out;
        for (UnitName u : Units()) out.push_back(UnitDataCTRL::ins->GetRarity(u));
        return out;
    }
    // An empty result does not tell an absent key from a cleared one; tests that need the
    // difference ask HasKey.
    std::string Stored() const { return engine::PlayerPrefs::GetString(OfferDailyController::KEY_PREFS_OFFERDAILY); }
    int32_t StoredTime() const { return engine::PlayerPrefs::GetInt(OfferDailyController::KEY_PREFS_TIMEOFFERDAILY); }
    // Counts the children really present under the pivot, not the offers in the list, so leftover
    // or doubled tiles would be noticed.
    size_t Tiles() const { return static_cast<size_t>(row->pivotOffer->transform().childCount()); }
    OfferDailyContent& Tile(size_t i) const { return *row->offerDailyContentCollection.at(i); }

    // Belongs to the scene and is replaced by each Open; references to its tiles or offers must
    // not be kept across one.
    OfferDailyContentController* row = nullptr;
};

// Short names let the expected slots read as a pattern. Loops that follow call their case k, so c
// keeps meaning common.
constexpr Rarity c = Rarity::common, r = Rarity::rare, e = Rarity::epic;

TEST_F(OfferDailyRowTest, SlotsTakeCommonRareAndEpicInTurnWithoutRepeatsPricedByCardLevel) {
    for (uint64_t seed = 1; seed <= 15; ++seed) {
        engine::Random::InitState(seed);
        // Without the reset, Init would restore the set stored for the previous seed instead of
        // drawing a new one.
        row->ResetData();
        row->Init();
        EXPECT_EQ(Rarities(), (std::vector<Rarity>{c, r, e, c, r, e})) << seed;
        const std::vector<UnitName> units = Units();
        EXPECT_EQ(std::set<UnitName>(units.begin(), units.end()).size(), 6u) << seed;
        for (const BaseOfferDailyContent& offer : row->BaseOfferDailyContentCollection) {
            // The units are random, so the expected count and price are worked out from the drawn
            // unit's own rarity and level.
            const auto rule = hub->OfferDailyController->GetOfferDaily(UnitDataCTRL::ins->GetRarity(offer.Unit));
            const int32_t level = user().GetUnitLvl(offer.Unit);
            EXPECT_EQ(offer.Count, rule->GetCount(level)) << EnumText::Name(offer.Unit);
            EXPECT_EQ(offer.Price, rule->GetPrice(level)) << EnumText::Name(offer.Unit);
            EXPECT_EQ(offer.Currency, rule->Currency);
            EXPECT_FALSE(offer.IsBuy);
        }
    }
    ASSERT_EQ(Tiles(), 6u) << "tiles are made once and reused";
    const BaseOfferDailyContent& first = row->BaseOfferDailyContentCollection[0];
    // Slot 0 is common and sold for Coin, shown as sprite 1; slot 2 is epic and sold for Crystal,
    // shown as sprite 6.
    EXPECT_EQ(Tile(0).txtPrice->text(), " <sprite=1> " + std::to_string(first.Price));
    EXPECT_EQ(Tile(0).itemPrize->txtCount->text(), "<size=70%>×</size>" + std::to_string(first.Count));
    EXPECT_EQ(Tile(2).txtPrice->text(), " <sprite=6> " + std::to_string(row->BaseOfferDailyContentCollection[2].Price));
    EXPECT_FALSE(Tile(0).Tick->activeSelf());
}

// An epic slot without an epic unit takes a rare one, then a common one. In the first case slots 3
// and 5 use up the last of the three rare units, so slot 6 gets the fourth common unit. In the
// second, two rare units are gone after slot 3, and slots 4 to 6 are all common.
TEST_F(OfferDailyRowTest, MissingRaritiesFallBackToLowerOnes) {
    struct Case {
        const char* units;
        std::vector<Rarity> slots;
    } cases[] = {
        {R"([{"unit": "archer"}, {"unit": "coldMage"}, {"unit": "fireMage"}, {"unit": "poisoner"},
             {"unit": "engineer"}, {"unit": "reaper"}, {"unit": "hunter"}])",
         {c, r, r, c, r, c}},
        {R"([{"unit": "archer"}, {"unit": "coldMage"}, {"unit": "fireMage"}, {"unit": "poisoner"},
             {"unit": "engineer"}, {"unit": "reaper"}])",
         {c, r, r, c, c, c}},  // common ones once the rare units are used up
        {R"([{"unit": "archer"}, {"unit": "coldMage"}, {"unit": "fireMage"}, {"unit": "poisoner"}, {"unit": "Hex"},
             {"unit": "Joker"}, {"unit": "Daryad"}])",
         {c, c, e, c, c, e}},  // no rare units; a Legendary unit is never offered
    };
    for (const auto& k : cases) {
        // Clears the set stored by the previous case, which Init would otherwise restore.
        engine::PlayerPrefs::DeleteAll();
        Open(k.units);
        row->Init();
        EXPECT_EQ(Rarities(), k.slots) << k.units;
        // A set filled through lower rarities is still complete, so it is stored like any other.
        EXPECT_FALSE(Stored().empty()) << k.units;
    }
}

TEST_F(OfferDailyRowTest, TheSameSetComesBackUntilItsBoundaryAcrossRestarts) {
    const int32_t drawn = Now();  // 12:00 UTC
    row->Init();
    const std::string first = Stored();
    // Writes only the ledger, under the slot's zero-based index; the stored set keeps its text, as
    // the comparison after the restart shows.
    hub->OfferDailyController->Taked(2);

    Open(kEveryUnit, kCardValue, drawn + 11 * 3600);  // 23:00 UTC, after a restart
    row->Init();
    EXPECT_EQ(Stored(), first);
    EXPECT_EQ(StoredTime(), drawn);
    ASSERT_EQ(row->BaseOfferDailyContentCollection.size(), 6u);
    EXPECT_TRUE(row->BaseOfferDailyContentCollection[2].IsBuy) << "the ledger marks the bought offer";
    EXPECT_TRUE(Tile(2).Tick->activeSelf());
    EXPECT_FALSE(Tile(1).Tick->activeSelf());

    // Noon plus 11 hours plus 1800 seconds is exactly the boundary second, which already counts as
    // due.
    Open(kEveryUnit, kCardValue, drawn + 11 * 3600 + 1800);  // 23:30 UTC: due
    row->Init();
    EXPECT_EQ(StoredTime(), drawn + 11 * 3600 + 1800);
    EXPECT_FALSE(hub->OfferDailyController->IsTaked(2)) << "a new set starts a new ledger";
    EXPECT_FALSE(Tile(2).Tick->activeSelf());
}

TEST_F(OfferDailyRowTest, AnUnreadableStoredSetIsDrawnAgainOnceWithItsLog) {
    for (const char* stored : {"", "{not json"}) {
        // A time one minute back is not due, so Init has to try the stored text; with a due time
        // it would draw without reading it.
        engine::PlayerPrefs::SetInt(OfferDailyController::KEY_PREFS_TIMEOFFERDAILY, Now() - 60);
        engine::PlayerPrefs::SetString(OfferDailyController::KEY_PREFS_OFFERDAILY, stored);
        Open(kEveryUnit);
        row->Init();
        EXPECT_EQ(row->BaseOfferDailyContentCollection.size(), 6u) << stored;
        EXPECT_EQ(StoredTime(), Now()) << stored;
        EXPECT_TRUE(row->isTry);
    }
    // One warning for each of the two stored texts: the second attempt succeeds and logs nothing.
    EXPECT_EQ(log->Count(engine::Log::Level::Warning), 2u) << log->Text();
    EXPECT_TRUE(log->Contains("Bug SetNewOffer"));
}

// Three units fill three slots and the fourth finds nobody left. Without an epic rule the common
// and rare slots are filled and the third fails, leaving two. The retry fails in the same way, and
// the list must not hold the offers of both attempts.
TEST_F(OfferDailyRowTest, AFailedDrawingShowsWhatItDrewAndStoresNothing) {
    struct Case {
        const char* what;
        const char* units;
        const char* cardValue;
        size_t shown;
    } cases[] = {
        {"too few units", R"([{"unit": "archer"}, {"unit": "coldMage"}, {"unit": "fireMage"}])", kCardValue, 3},
        {"no epic rule", kEveryUnit,
         R"({"CardValue": {"common": {"count": [1], "price": [1]}, "rare": {"count": [1], "price": [1]}}})", 2},
    };
    for (const Case& k : cases) {
        engine::PlayerPrefs::DeleteAll();
        Open(k.units, k.cardValue);
        // The log runs on across the cases, so only the difference from this point is checked.
        const size_t before = log->Count(engine::Log::Level::Warning);
        row->Init();
        EXPECT_EQ(row->BaseOfferDailyContentCollection.size(), k.shown) << k.what;
        EXPECT_EQ(Tiles(), k.shown) << k.what;
        // With neither text nor time stored, the next Init has nothing to restore and draws
        // afresh.
        EXPECT_FALSE(engine::PlayerPrefs::HasKey(OfferDailyController::KEY_PREFS_OFFERDAILY)) << k.what;
        EXPECT_FALSE(engine::PlayerPrefs::HasKey(OfferDailyController::KEY_PREFS_TIMEOFFERDAILY)) << k.what;
        EXPECT_EQ(log->Count(engine::Log::Level::Warning), before + 1) << k.what;

        row->Init();  // the next opening draws again, without a second retry
        EXPECT_EQ(row->BaseOfferDailyContentCollection.size(), k.shown) << k.what;
        EXPECT_EQ(log->Count(engine::Log::Level::Warning), before + 1) << k.what;
    }
}

TEST_F(OfferDailyRowTest, TheCountdownToMidnightDrawsAgainWhenItEnds) {
    // Rounds down to the start of the UTC day and adds one day: from noon this is 12 hours ahead.
    const int32_t midnight = (Now() / 86400 + 1) * 86400;
    Open(kEveryUnit, kCardValue, midnight - 10);  // 23:59:50 UTC
    row->Init();
    ASSERT_EQ(StoredTime(), midnight - 10);
    Pump(2);
    const std::string shown = row->ClockController->txtTime->text();
    EXPECT_FALSE(shown.empty());
    // Now() is read again because pumping frames has moved the clock on.
    EXPECT_EQ(shown, ExtensionMethods::SmallTimeClock(midnight - Now()));

    // At most 24 half-second steps, 12 seconds in all, which is enough for the 10 seconds left;
    // the loop stops as soon as a new time is stored.
    for (int i = 0; i < 24 && StoredTime() == midnight - 10; ++i) Pump(30);  // half a second a step
    EXPECT_GT(StoredTime(), midnight) << "the end of the countdown drew a new set";
    EXPECT_LE(StoredTime(), midnight + 2);
}

TEST_F(OfferDailyRowTest, ATapOnAnOfferChangesNothing) {
    row->Init();
    // One frame passes before the snapshot, so work done by the row in its first frame is not
    // taken for an effect of the tap.
    Pump(1);
    const std::string stored = Stored();
    const std::string ledger = engine::PlayerPrefs::GetString(OfferDailyController::KEY_PRIZEOFFER);
    const std::vector<UnitName> units = Units();
    const size_t sent = http->All().size();
    engine::ui::UiTester tester(*scene);
    // Calls each tile's handler directly; the tester's click then goes through the interface, and
    // its result proves that a clickable tile was found.
    for (size_t i = 0; i < Tiles(); ++i) Tile(i).Click_ShowPopUp();
    EXPECT_TRUE(tester.Click("OfferDailyContent"));
    Pump(2);
    EXPECT_EQ(Stored(), stored);
    EXPECT_EQ(engine::PlayerPrefs::GetString(OfferDailyController::KEY_PRIZEOFFER), ledger);
    EXPECT_EQ(Units(), units);
    EXPECT_FALSE(Tile(0).Tick->activeSelf());
    EXPECT_FALSE(msgPanel->activeSelf());
    EXPECT_FALSE(loading->activeSelf());
    EXPECT_EQ(http->All().size(), sent);
}

TEST_F(OfferDailyRowTest, TheDebugKeyRunsTheRowAgain) {
    row->Init();
    row->ResetData();
    // A frame without the key shows that the cleared row stays empty until B is pressed.
    Pump(1);
    EXPECT_TRUE(Stored().empty()) << "nothing draws by itself";
    engine::Keyboard::Press('B');
    Pump(1);
    EXPECT_FALSE(Stored().empty());
    EXPECT_EQ(StoredTime(), Now());
}

}  // namespace
