// The bot's side set up by hand from the tester page: the page lists the unit table's kinds, its
// rows come and go above its two fixed children, its deck switch gives the bot the page's deck or
// leaves it the opponent's, and a debug match starts the bot with the page's mana and units, up
// to the first row whose cell is -1 or taken. The debug menu's deck copy gives the bot the
// player's active deck.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "backend/Deck.h"
#include "battle/BoardFixture.h"
#include "battle/Unit.h"
#include "data/EnumText.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScreenRegistry.h"
#include "shell/Authorization.h"
#include "shell/DebugCTRL.h"
#include "shell/DebugScreens.h"
#include "shell/TestPage.h"
#include "shell/UnitSelectTest.h"

using namespace game;

namespace {

// Builds the tester page on top of a board scene, fills it in as a user would through its
// dropdowns and inputs, and checks what the bot's side takes from it. The page's deck reaches the
// bot through the deck switch, while its mana and unit rows are read when a debug match starts the
// opponent. A test therefore fills in the page before it calls StartOpp. The last test covers a
// second source for the bot's deck, the debug menu's copy of the player's.
class TesterSetupTest : public test::BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        // The screens have to be registered before the registry can build one by its key.
        DebugScreens::Register();
        engine::ui::ScreenInstance built = engine::ui::ScreenRegistry::Build(DebugScreens::kTestPage);
        page = built.Get<TestPage>();
        ASSERT_NE(page, nullptr);
        scene.Step(0.02f);  // the page's first show fills its lists
    }
    // Selects by the visible text, taking the first match, so tests do not depend on an option's
    // position. FAIL leaves this helper alone: the calling test runs on with the old selection.
    static void Pick(engine::ui::Dropdown* d, const std::string& text) {
        for (size_t i = 0; i < d->options().size(); ++i)
            if (d->options()[i].text == text) return d->SetValue(static_cast<int>(i));
        FAIL() << "no option " << text;
    }
    void AddRow(UnitName kind, int cell, int level) {
        page->AddUnitSpawn();
        // A new row is appended, so the last entry is the one just added.
        UnitSelectTest* row = page->GetUnitSelectTests().back();
        Pick(row->dropdownUnit.get(), EnumText::Name(kind));
        Pick(row->dropdownCellNumber.get(), std::to_string(cell));
        // The level picked here counts from 1, whereas a unit's merge level counts from 0.
        Pick(row->dropdownLvlMerge.get(), std::to_string(level));
    }
    std::vector<UnitName> OppDeck() const {
        std::vector<UnitName> out;
        for (const DeckNode& s : opp->myDeck.allDeck) out.push_back(s._unit);
        return out;
    }
    TestPage* page = nullptr;
};

TEST_F(TesterSetupTest, TheDeckListsOfferEveryKindInTableOrderWithTheFirstFiveChosen) {
    const std::vector<UnitName> kinds = units->NodeUnitData->GetUnitNameCollection();
    ASSERT_GE(kinds.size(), 5u);
    engine::ui::Dropdown* slots[] = {page->Dropdown1.get(), page->Dropdown2.get(), page->Dropdown3.get(),
                                     page->Dropdown4.get(), page->Dropdown5.get()};
    for (int i = 0; i < 5; ++i) {
        ASSERT_EQ(slots[i]->options().size(), kinds.size());
        EXPECT_EQ(slots[i]->options().front().text, EnumText::Name(kinds.front()));
        // Each list starts on its own position, so the third one shows the third kind and the
        // default deck has five different kinds.
        EXPECT_EQ(slots[i]->value(), i);
    }
}

TEST_F(TesterSetupTest, RemovingRowsNeverTouchesTheFirstTwoChildren) {
    engine::Transform& list = page->Categoree->transform();
    AddRow(UnitName::archer, 3, 1);
    AddRow(UnitName::fireMage, 4, 2);
    // Two fixed children plus the two new rows.
    ASSERT_EQ(list.childCount(), 4);
    ASSERT_EQ(page->GetUnitSelectTests().size(), 2u);
    for (int i = 0; i < 4; ++i) page->RemoveUnitSelectTest();  // twice more than there are rows
    // The child count is read after a frame, once the removed rows have left the list.
    scene.Step(0.02f);
    EXPECT_EQ(list.childCount(), 2);
    EXPECT_EQ(list.GetChild(0)->gameObject()->name(), "Header");
    EXPECT_EQ(list.GetChild(1)->gameObject()->name(), "Buttons");
    EXPECT_TRUE(page->GetUnitSelectTests().empty());
}

TEST_F(TesterSetupTest, TheDeckSwitchGivesTheBotThePagesDeckAndOffLeavesItTheOpponents) {
    // The choice is made before the switch is turned on, so the deck handed over already holds it.
    Pick(page->Dropdown1.get(), "poisoner");
    page->ChangeDeckBot();
    EXPECT_TRUE(opp->isTestDeck);
    EXPECT_EQ(page->txtActiveDeck->text(), "<#0F0>فعال");
    ASSERT_EQ(opp->myDeck.allDeck.size(), 5u);
    EXPECT_EQ(opp->myDeck.allDeck[0]._unit, UnitName::poisoner);
    // Deck slots are numbered from 1, so the entry at position 0 carries index 1.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(opp->myDeck.allDeck[static_cast<size_t>(i)].index, i + 1);
    // A copy of the kinds, kept to compare with after the opponent's data arrives.
    const std::vector<UnitName> chosen = OppDeck();

    // Five archers cannot be mistaken for the page's deck, which starts with a poisoner.
    const Deck opponent(0, {{1, UnitName::archer}, {2, UnitName::archer}, {3, UnitName::archer},
                            {4, UnitName::archer}, {5, UnitName::archer}});
    opp->SetData({}, opponent, false);
    EXPECT_EQ(OppDeck(), chosen) << "the page's deck stays while the switch is on";

    // The same call toggles the switch back. The opponent's deck is then supplied again, and this
    // time it is accepted.
    page->ChangeDeckBot();
    EXPECT_FALSE(opp->isTestDeck);
    EXPECT_EQ(page->txtActiveDeck->text(), "<#F00>غیرفعال");
    opp->SetData({}, opponent, false);
    EXPECT_EQ(OppDeck(), std::vector<UnitName>(5, UnitName::archer));
}

TEST_F(TesterSetupTest, ADebugMatchStartsTheBotWithThePagesManaOrAHundred) {
    struct Case {
        const char* typed;
        int32_t mana;
    };
    match->_isDebugMode = true;
    for (const Case& c : {Case{"500", 500}, Case{"abc", 100}, Case{"", 100}, Case{"12.5", 100}}) {
        SCOPED_TRACE(c.typed);
        page->inputMana->SetText(c.typed);
        // The opponent is started anew for each text because the page's mana is read at the start.
        // "12.5" is not cut down to 12: text that is no whole number falls back to 100.
        StartOpp(kDeck);
        EXPECT_EQ(oppMana->GetEnergy(), c.mana);
    }
}

TEST_F(TesterSetupTest, RowsArePlacedInOrderAtTheirLevelUntilACellOfMinusOne) {
    match->_isDebugMode = true;
    // Enough mana for every row, so the placement ends because of the -1 row and not for lack of
    // funds.
    page->inputMana->SetText("1000");
    AddRow(UnitName::archer, 3, 1);
    AddRow(UnitName::fireMage, 7, 3);
    AddRow(UnitName::coldMage, -1, 1);
    // Cell 9 is free and valid, so its staying empty shows that the -1 row ends the placement and
    // is not merely skipped.
    AddRow(UnitName::poisoner, 9, 2);
    StartOpp(kDeck);
    ASSERT_EQ(OppUnits().size(), 2u);
    Unit* first = opp->FindUnit(3);
    Unit* second = opp->FindUnit(7);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->UnitName(), UnitName::archer);
    EXPECT_EQ(first->lvlMerge, 0);
    EXPECT_EQ(second->UnitName(), UnitName::fireMage);
    // Level 3 on the page becomes merge level 2, just as level 1 became 0 for the archer.
    EXPECT_EQ(second->lvlMerge, 2);
    EXPECT_EQ(opp->FindUnit(9), nullptr) << "rows after the -1 row are ignored";
    EXPECT_LT(oppMana->GetEnergy(), 1000) << "the spawns are paid from the page's mana";
}

TEST_F(TesterSetupTest, ATakenCellEndsThePlacementAndOutsideDebugModeThePageIsNotRead) {
    page->inputMana->SetText("1000");
    AddRow(UnitName::archer, 3, 1);
    AddRow(UnitName::fireMage, 3, 2);
    AddRow(UnitName::poisoner, 5, 1);
    StartOpp(kDeck);
    // The page is filled in but debug mode is off, so the bot starts with no units and the usual
    // 100 mana instead of 1000.
    EXPECT_TRUE(OppUnits().empty());
    EXPECT_EQ(oppMana->GetEnergy(), 100);

    match->_isDebugMode = true;
    StartOpp(kDeck);
    // The second row asks for the cell the first has just taken, which ends the placement. The
    // third row is never reached, although cell 5 is free.
    ASSERT_EQ(OppUnits().size(), 1u);
    EXPECT_EQ(opp->FindUnit(3)->UnitName(), UnitName::archer);
    EXPECT_EQ(opp->FindUnit(5), nullptr);
}

TEST_F(TesterSetupTest, TheDeckCopyGivesTheBotThePlayersActiveDeckOnlyInDebugMode) {
    auto* auth = scene.CreateObject("Authorization")->AddComponent<Authorization>();
    *auth->user.GetActiveDeck() = Deck(0, {{1, UnitName::poisoner}, {2, UnitName::poisoner}, {3, UnitName::poisoner},
                                           {4, UnitName::poisoner}, {5, UnitName::poisoner}});
    auto* debug = scene.CreateObject("DebugCTRL")->AddComponent<DebugCTRL>();
    // The copy needs this switch and debug mode together. The three calls below try the switch
    // alone, both together, and debug mode alone; just the middle one replaces the given deck.
    debug->isCopyDeck = true;
    const Deck given(0, {{1, UnitName::archer}, {2, UnitName::archer}, {3, UnitName::archer}, {4, UnitName::archer},
                         {5, UnitName::archer}});
    opp->SetDeck(given);
    EXPECT_EQ(OppDeck(), std::vector<UnitName>(5, UnitName::archer)) << "a normal build ignores the switch";
    debug->isDebugMode = true;
    opp->SetDeck(given);
    EXPECT_EQ(OppDeck(), std::vector<UnitName>(5, UnitName::poisoner));
    debug->isCopyDeck = false;
    opp->SetDeck(given);
    EXPECT_EQ(OppDeck(), std::vector<UnitName>(5, UnitName::archer));
}

}  // namespace
