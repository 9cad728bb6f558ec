// The deck strip: its morale texts, the deck tabs (the active one sends nothing; a switch counts
// only once the server accepted it) and another player's deck at its stored levels.
#include <gtest/gtest.h>

#include <string>

#include "backend/ProfileTestSupport.h"
#include "backend/profile.h"
#include "cards/CardCtrl.h"
#include "cards/MenuDeckCTRL.h"
#include "cards/UnitCard.h"
#include "engine/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/LocalizeStringEvent.h"
#include "shell/ButtonTab.h"
#include "shell/TabHandler.h"
#include "shell/UiCtrl.h"

namespace {

using namespace game;

// Needs no profile or page: the strip is built by hand with just the label and the localized text
// that the checks read.
TEST(MenuDeckMoraleTest, WholeMoraleIsPlainAndAFractionGetsOneDecimalWithGroupSeparators) {
    const std::string prefix = "<size=125%><sprite=0><size=100%> روحیه: <size=110%>";
    const struct {
        float morale;
        const char* value;
    } cases[] = {{12, "12"}, {12.5f, "12.5"}, {1234.5f, "1,234.5"}, {1234, "1234"}, {0, "0"}};
    engine::Scene scene;
    auto* strip = scene.CreateObject("Strip")->AddComponent<MenuDeckCTRL>();
    strip->txtMorale = scene.CreateObject("txtMorale")->AddComponent<engine::ui::Label>();
    strip->lse_Morale = scene.CreateObject("lse")->AddComponent<engine::ui::LocalizeStringEvent>();
    // Group separators go with the fraction: 1234.5 becomes "1,234.5" while the whole 1234 stays
    // "1234". The fractions used end in .5, which a float holds exactly, so no rounding blurs the
    // expected text.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        strip->ShowMorale(c.morale);
        // The label takes the markup prefix plus the number, while the localized string gets the
        // bare number as its single argument.
        EXPECT_EQ(strip->txtMorale->text(), prefix + c.value);
        EXPECT_EQ(strip->lse_Morale->StringReference().entry(), "MoraleArguments");
        EXPECT_EQ(strip->lse_Morale->StringReference().arguments(), std::vector<std::string>{c.value});
    }
}

// Morale per level: archer 1.5, 2, 2.5; engineer 1, 2, 4; the others 1 at their first level.
const char* kMoraleTable = R"([
 {"unit": "archer", "unitType": "Damage", "target": "first", "rarity": "common", "grouping": "Past",
  "lvlData": [{"cardLvl": 1, "morale": 1.5}, {"cardLvl": 2, "morale": 2}, {"cardLvl": 3, "morale": 2.5}]},
 {"unit": "coldMage", "unitType": "Debuff", "target": "first", "rarity": "common", "grouping": "Present",
  "lvlData": [{"cardLvl": 1, "morale": 1}, {"cardLvl": 2, "morale": 1}]},
 {"unit": "fireMage", "unitType": "Damage", "target": "first", "rarity": "common", "grouping": "Past",
  "lvlData": [{"cardLvl": 1, "morale": 1}, {"cardLvl": 2, "morale": 1}]},
 {"unit": "lightningMage", "unitType": "Damage", "target": "first", "rarity": "common", "grouping": "Future",
  "lvlData": [{"cardLvl": 1, "morale": 1}, {"cardLvl": 2, "morale": 1}]},
 {"unit": "poisoner", "unitType": "Damage", "target": "first", "rarity": "common", "grouping": "Past",
  "lvlData": [{"cardLvl": 1, "morale": 1}, {"cardLvl": 2, "morale": 1}]},
 {"unit": "engineer", "unitType": "Support", "target": "none", "rarity": "rare", "grouping": "Future",
  "lvlData": [{"cardLvl": 3, "morale": 1}, {"cardLvl": 4, "morale": 2}, {"cardLvl": 5, "morale": 4}]}
])";

// The fixture draws the strip from a profile whose deck 0 has five units, of which the player owns
// just the archer, at level 2. The strip belongs to the card page; the pointer here merely borrows
// it.
class MenuDeckCTRLTest : public profile_test::ProfileFixture {
protected:
    void SetUp() override {
        ProfileFixture::SetUp();
        BuildScene(kMoraleTable);
        ASSERT_TRUE(Read(R"({"coin":10,"myUnits":[{"unit":"archer","lvl":2,"card":0}],
            "myDeck":[{"index":0,"allDeck":[{"index":1,"unit":"archer"},{"index":2,"unit":"coldMage"},
                {"index":3,"unit":"fireMage"},{"index":4,"unit":"poisoner"},{"index":5,"unit":"lightningMage"}]}]})"));
        Pump();
        strip = ui->cardCtrl->_menuDeckCTRL.get();
        ASSERT_NE(strip, nullptr);
        // The tests index into _unitCard directly, so the five slots are settled here before a
        // body runs.
        ASSERT_EQ(strip->_unitCard.size(), 5u);
        http->Clear();
    }
    // Finds the selected tab by identity, comparing lastSelect with each tab in the collection.
    // The result is a zero-based position that can be compared with a deck index, or -1 when no
    // tab matches.
    int ChosenTab() const {
        const TabHandler* tabs = strip->TabHandler.get();
        for (size_t i = 0; i < tabs->ButtonTabCollection.size(); ++i)
            if (tabs->ButtonTabCollection[i].get() == tabs->lastSelect.get()) return static_cast<int>(i);
        return -1;
    }
    MenuDeckCTRL* strip = nullptr;
};

TEST_F(MenuDeckCTRLTest, OnlyAnAcceptedSwitchMovesTheActiveDeckAndItsTab) {
    strip->Init(true, true);
    EXPECT_EQ(ChosenTab(), 0);
    EXPECT_EQ(strip->_unitCard[0]->CardLvl, 2) << "an own deck shows the profile's levels";
    // Morale adds up the levels reached: archer at level 2 gives 1.5 + 2 = 3.5, and the four units
    // missing from myUnits give their first-level 1 each, so 3.5 + 4 = 7.5.
    EXPECT_EQ(strip->txtMorale->text(), MenuDeckCTRL::MoraleText(7.5f)) << "3.5 for archer at level 2, 1 for each other";

    strip->ChangeNumDeck(0);
    Pump();
    EXPECT_TRUE(http->Requests("changeActiveDeck").empty()) << "the active deck's tab sends nothing";

    // The refusal is prepared before the tap. Afterwards the index, the chosen tab and the first
    // card must all still belong to deck 0, unlike the hero choice, which survives a refused
    // request.
    http->Answer("changeActiveDeck", 500, "");
    strip->ChangeNumDeck(2);
    Pump();
    EXPECT_EQ(user().activeDeckIndex, 0);
    EXPECT_EQ(ChosenTab(), 0);
    EXPECT_EQ(strip->_unitCard[0]->UnitName, UnitName::archer);

    http->Answer("changeActiveDeck", 200, "{}");
    strip->ChangeNumDeck(2);
    Pump();
    // The count of 2 includes the refused attempt, so back() is the accepted one. The tap on the
    // active tab added nothing.
    ASSERT_EQ(http->Requests("changeActiveDeck").size(), 2u);
    EXPECT_EQ(http->Requests("changeActiveDeck").back().body["indexDeck"].AsInt64(), 2);
    EXPECT_EQ(user().activeDeckIndex, 2);
    EXPECT_EQ(ChosenTab(), 2);
    // The profile that was read holds deck 0 alone, so the expected first unit of deck 2 is taken
    // from the default deck.
    EXPECT_EQ(strip->_unitCard[0]->UnitName, profile::DefultDeck(2).allDeck[0]._unit) << "redrawn from the new deck";
}

TEST_F(MenuDeckCTRLTest, AnotherPlayersDeckShowsItsStoredLevelsAndItsSlotMorale) {
    Deck other;
    other.index = 0;
    // Emptied first so that the deck ends up with exactly the five slots pushed below.
    other.allDeck.clear();
    for (int i = 0; i < 5; ++i) {
        DeckNode slot;
        // Slot numbers start at 1, as in the profile's allDeck, while the loop counts from 0.
        slot.index = i + 1;
        slot._unit = i == 0 ? UnitName::engineer : UnitName::archer;
        // Archer is stored at level 3 on purpose different from the player's own level 2, so a
        // card or a morale sum taken from the wrong profile shows up.
        slot.lvl = i == 0 ? 4 : 3;
        other.allDeck.push_back(slot);
    }
    strip->Init(other, true, true, false, false, false);
    EXPECT_EQ(strip->_unitCard[0]->CardLvl, 4);
    EXPECT_EQ(strip->_unitCard[1]->CardLvl, 3) << "not the player's own archer level 2";
    EXPECT_TRUE(strip->_unitCard[1]->isOther);
    EXPECT_FALSE(strip->_unitCard[1]->CanShowNextLvl);
    // The slots' stored levels: engineer 1 + 2, each archer 1.5 + 2 + 2.5.
    EXPECT_EQ(strip->txtMorale->text(), MenuDeckCTRL::MoraleText(27));
}

}  // namespace
