// The cards page over the menu scene: the pooled grid in rows of four with its sibling order and
// titles, the grouping strip's look, the upgradable count, the two critical-damage texts, the
// selection overlays and every way into and out of deck-change mode.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "backend/ProfileTestSupport.h"
#include "backend/RemoteConfig.h"
#include "backend/profile.h"
#include "battle/actors/HeroDataCTRL.h"
#include "cards/CardCtrl.h"
#include "cards/ChangeTab.h"
#include "cards/DeckUnitChanger.h"
#include "cards/GroupingCard.h"
#include "cards/HeroUnitCard.h"
#include "cards/MenuDeckCTRL.h"
#include "cards/StickerContentController.h"
#include "cards/StickerName.h"
#include "cards/UnitCard.h"
#include "cards/UnitCardContentController.h"
#include "shell/ButtonTab.h"
#include "shell/TabHandler.h"
#include "data/UnitDataCTRL.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LocalizeStringEvent.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiTester.h"
#include "shell/UiCtrl.h"

namespace {

using namespace game;
using engine::GameObject;

// Drives the cards page of a built menu scene against a small unit table, a fixed cost config and
// a fixed profile. The fixture loads these in SetUp and keeps plain pointers to the page and its
// unit tab; the tests then open the page, change grouping, select cards or start a deck change.
// Results are read back from the scene objects through Shown, Order, InChangeMode and Browsing,
// and from the requests recorded by the fake http. Pump stands between an action and the checks
// that depend on a late answer, such as a loaded picture or a server reply.
class CardCtrlTest : public profile_test::ProfileFixture {
protected:
    // The scene must exist before the config and profile are read into it, and the pointers are
    // taken last. The ASSERT lines end SetUp on failure, and gtest then skips the test body, so
    // the tests may use page and tab without checking them.
    void SetUp() override {
        ProfileFixture::SetUp();
        BuildScene(profile_test::kSmallUnitTable);
        // The first common card cost is 2: archer with 3 cards and poisoner with 5 reach it,
        // fireMage with 1 and the two units with 0 cards do not.
        remote->SetConfig(profile_test::Parse(R"({
            "unitLvlCardNeed_common": [2, 4, 10], "unitLvlCoin_common": [5, 20, 50],
            "unitLvlCardNeed_rare": [2, 3], "unitLvlCoin_rare": [1, 2],
            "unitLvlCardNeed_epic": [2, 3], "unitLvlCoin_epic": [1, 2],
            "unitLvlCardNeed_Legendary": [1, 2], "unitLvlCoin_Legendary": [10, 20],
            "unitLvlCrystalNeed_Legendary": [3, 6], "baceCriticalDamage": 0})"));
        // Five owned units (archer and poisoner can level up), three not owned; the active deck
        // holds coldMage, engineer, Hex, poisoner and lightningMage.
        ASSERT_TRUE(Read(R"({"coin":1000,"gem":0,"crystal":0,"currentHero":"Hadi",
            "myUnits":[{"unit":"archer","lvl":1,"card":3},{"unit":"coldMage","lvl":1,"card":0},
                       {"unit":"fireMage","lvl":1,"card":1},{"unit":"lightningMage","lvl":1,"card":0},
                       {"unit":"poisoner","lvl":1,"card":5}],
            "myDeck":[{"index":0,"allDeck":[{"index":1,"unit":"coldMage"},{"index":2,"unit":"engineer"},
                {"index":3,"unit":"Hex"},{"index":4,"unit":"poisoner"},{"index":5,"unit":"lightningMage"}]},
                      {"index":1,"allDeck":[{"index":1,"unit":"archer"},{"index":2,"unit":"coldMage"},
                {"index":3,"unit":"fireMage"},{"index":4,"unit":"poisoner"},{"index":5,"unit":"lightningMage"}]}]})"));
        // With baceCriticalDamage at 0 in the config, the page's critical text comes out as
        // exactly this 7%.
        user().CritDmg = 7;
        page = ui->cardCtrl.get();
        ASSERT_NE(page, nullptr);
        tab = page->UnitCardContentController.get();
        ASSERT_NE(tab, nullptr);
        ASSERT_NE(page->bgchangeDeck.get(), nullptr);
        Pump();
    }

    // The names drawn in the shown rows of a grid, row by row.
    static std::vector<std::vector<UnitName>> Shown(const std::vector<engine::Ref<GameObject>>& rows) {
        std::vector<std::vector<UnitName>> out;
        for (const auto& row : rows) {
            // A pooled row that is switched off counts as absent, so leftovers of a larger
            // grouping do not show up in the result.
            if (!row || !row->activeSelf()) continue;
            std::vector<UnitName> names;
            for (int i = 0; i < row->transform().childCount(); ++i) {
                GameObject* cell = row->transform().GetChild(i)->gameObject();
                // Hidden slots are skipped as well. A shown row whose slots are all hidden would
                // still add an empty list, which keeps it distinct from a hidden row.
                if (cell->activeSelf()) names.push_back(cell->GetComponent<UnitCard>()->UnitName);
            }
            out.push_back(names);
        }
        return out;
    }
    // The shown children of the grid's root, in sibling order: "F" an owned row, "T" the
    // not-owned title, "N" a not-owned row.
    std::string Order() const {
        // Children are matched by pointer against the title and the two row pools. A shown child
        // that belongs to none of them adds no letter, so the string covers just the grid's own
        // parts.
        std::string order;
        const engine::Transform& t = tab->root->transform();
        for (int i = 0; i < t.childCount(); ++i) {
            GameObject* o = t.GetChild(i)->gameObject();
            if (!o->activeSelf()) continue;
            if (o == tab->notFound.get()) order += 'T';
            for (const auto& r : tab->insFindUnit)
                if (r.get() == o) order += 'F';
            for (const auto& r : tab->insNotFindUnit)
                if (r.get() == o) order += 'N';
        }
        return order;
    }
    // A null object counts as not shown, and only the object's own flag is read, not those of its
    // parents.
    static bool On(const GameObject* o) { return o && o->activeSelf(); }
    // The mode is spread over two flags, the deck background, both titles and the scroll lock.
    // They must agree, so a half-finished switch fails here.
    bool InChangeMode() const {
        return page->IsChangeDeck && page->isChange && On(page->bgchangeDeck->gameObject()) && !On(page->title.get()) &&
               !On(page->titleCrit.get()) && !page->scrollRect->vertical;
    }
    // The opposite of InChangeMode in each single part, not just its negation: if only some parts
    // were put back, both functions return false.
    bool Browsing() const {
        return !page->IsChangeDeck && !page->isChange && !On(page->bgchangeDeck->gameObject()) && On(page->title.get()) &&
               On(page->titleCrit.get()) && page->scrollRect->vertical;
    }
    // Follows the player's path: the card is selected first, then its record is handed to the deck
    // change. The unit must be in the small unit table, because the record pointer is
    // dereferenced.
    void StartPlacing(UnitName unit) {
        page->SelectCard(unit);
        page->ChangeUnitDeck(*units->NodeUnitData->GetData(unit));
    }
    // Lists the units in the stored slot order of the profile's active deck, so position 1 is the
    // slot sent to the server as index 2.
    std::vector<UnitName> ActiveDeck() {
        std::vector<UnitName> names;
        for (const DeckNode& slot : user().GetActiveDeck()->allDeck) names.push_back(slot._unit);
        return names;
    }

    // Both pointers are borrowed from the scene and set again by SetUp for each test.
    CardCtrl* page = nullptr;
    UnitCardContentController* tab = nullptr;
};

using Names = std::vector<std::vector<UnitName>>;

// The table holds eight units. The five owned ones fill one row of four and start a second; the
// three others fit into one row below the title.
TEST_F(CardCtrlTest, OpeningDrawsOwnedRowsOfFourThenTheNotOwnedTitleThenTheNotOwnedRows) {
    page->Init();
    Pump();
    EXPECT_EQ(Shown(tab->insFindUnit), (Names{{UnitName::archer, UnitName::coldMage, UnitName::fireMage,
                                               UnitName::lightningMage},
                                              {UnitName::poisoner}}));
    ASSERT_EQ(tab->insFindUnit.size(), 2u);
    EXPECT_EQ(tab->insFindUnit[1]->transform().childCount(), 4) << "the second row keeps three hidden slots";
    EXPECT_EQ(Shown(tab->insNotFindUnit), (Names{{UnitName::engineer, UnitName::Hex, UnitName::Piestess}}));
    EXPECT_EQ(Order(), "FFTN");
    EXPECT_EQ(tab->countUnit, 5);

    // Slot 0 of the first owned row is archer, and slot 2 of the not-owned row is Piestess, the
    // Legendary unit whose levels start at 9.
    const UnitCard* owned = tab->insFindUnit[0]->transform().GetChild(0)->gameObject()->GetComponent<UnitCard>();
    const UnitCard* missing = tab->insNotFindUnit[0]->transform().GetChild(2)->gameObject()->GetComponent<UnitCard>();
    EXPECT_TRUE(owned->isSelectable);
    EXPECT_FALSE(owned->isShowNotFind);
    EXPECT_FALSE(missing->isSelectable);
    EXPECT_TRUE(missing->isShowNotFind);
    EXPECT_EQ(missing->CardLvl, 9) << "a unit not owned shows its first card level";

    EXPECT_EQ(tab->txtNumCard->StringReference().entry(), "CountFoundCard");
    // The arguments are the owned count and then the not-owned count: 5 and 3 of the eight units.
    EXPECT_EQ(tab->txtNumCard->StringReference().arguments(), (std::vector<std::string>{"5", "3"}));
    EXPECT_EQ(tab->txtTitle->StringReference().entry(), "Title_Collection_All");
    EXPECT_EQ(page->txtCritDmg->text(), "<size=140%><sprite=4><size=100%>\n7%");
    // The selected hero's picture behind the strip, once the loader answers.
    ASSERT_TRUE(page->imgHeroBackground->sprite());
    EXPECT_EQ(page->imgHeroBackground->sprite()->address, "UIHeroBack[BackHadi]");
    // Opening and refreshing print the same percentage with different markup: the size tags appear
    // on opening and are gone after a refresh.
    page->Refresh();
    EXPECT_EQ(page->txtCritDmg->text(), "<sprite=4>\n7%");
}

TEST_F(CardCtrlTest, ASmallerGroupingHidesSurplusRowsThatALargerOneReusesWithoutNewObjects) {
    page->Init();
    // The child count and the second row's address are remembered now, with the pool at its
    // largest for this test, to compare after shrinking and growing again.
    const int children = tab->root->transform().childCount();
    const GameObject* secondRow = tab->insFindUnit.at(1).get();

    // Present: coldMage only, every unit owned: no not-owned title, no not-owned row.
    tab->ChangeGrouping(Grouping::Present);
    EXPECT_EQ(Shown(tab->insFindUnit), (Names{{UnitName::coldMage}}));
    EXPECT_TRUE(Shown(tab->insNotFindUnit).empty());
    EXPECT_FALSE(On(tab->notFound.get()));
    EXPECT_FALSE(tab->isActiveNotFind);
    EXPECT_EQ(Order(), "F");
    EXPECT_EQ(tab->txtTitle->StringReference().entry(), "Title_Collection_Present");
    EXPECT_EQ(tab->txtNumCard->StringReference().arguments(), (std::vector<std::string>{"1", "0"}));

    // Myth: nothing owned; the owned grid is empty and the not-owned title shows.
    tab->ChangeGrouping(Grouping::Myth);
    EXPECT_TRUE(Shown(tab->insFindUnit).empty());
    EXPECT_EQ(Shown(tab->insNotFindUnit), (Names{{UnitName::Piestess}}));
    EXPECT_EQ(Order(), "TN");

    tab->ChangeGrouping(Grouping::All);
    EXPECT_EQ(tab->root->transform().childCount(), children) << "no new row or card";
    // The same address shows that the hidden row was switched on again and not replaced by a new
    // one.
    EXPECT_EQ(tab->insFindUnit.at(1).get(), secondRow);
    EXPECT_EQ(Order(), "FFTN");
}

TEST_F(CardCtrlTest, TheUpgradableCountTakesOnlyTheCardsShown) {
    page->Init();
    EXPECT_EQ(page->GetCountCardCanUpdate(), 2) << "archer and poisoner";
    // Past (archer, fireMage, poisoner) uses one row; the hidden second row still holds the
    // poisoner card drawn for All, and the first row's slot 3 its lightningMage.
    tab->ChangeGrouping(Grouping::Past);
    EXPECT_EQ(Shown(tab->insFindUnit), (Names{{UnitName::archer, UnitName::fireMage, UnitName::poisoner}}));
    // Counting the hidden second row too would take poisoner twice and give 3.
    EXPECT_EQ(page->GetCountCardCanUpdate(), 2);
    tab->ChangeGrouping(Grouping::Present);
    EXPECT_EQ(page->GetCountCardCanUpdate(), 0) << "cards left over from a larger grouping do not count";

    // A hidden page draws its last grouping before counting.
    ui->DeActiveAll();
    // The page still stands on Present, whose one card is coldMage with 0 cards. Five more lift it
    // over the cost of 2, so a count of 1 shows that the card was drawn afresh and that archer and
    // poisoner stayed out.
    user().AddCardToUnit(UnitName::coldMage, 5);
    EXPECT_EQ(page->GetCountCardCanUpdate(), 1);
}

TEST_F(CardCtrlTest, TheGroupingStripDimsEveryOtherIconUnlessAllIsChosen) {
    // The page is opened through the hub here, since the test clicks real buttons by path instead
    // of calling the page.
    ui->GoCard();
    auto* strip = page->GroupingCard->gameObject()->GetComponent<ChangeTab>();
    ASSERT_EQ(strip->iconCollection.size(), 5u);
    // The mark of a chosen group is the Image on the icon's parent, which is enabled or disabled
    // apart from the icon's own colour.
    auto marked = [](const engine::Ref<engine::ui::Image>& icon) {
        return icon->transform().parent()->gameObject()->GetComponent<engine::ui::Image>()->enabled();
    };
    // Index 0 stands for All and 3 for a single group, which covers both rules for the brightness.
    for (int select : {0, 3}) {
        SCOPED_TRACE(select);
        engine::ui::UiTester tester(*scene);
        ASSERT_TRUE(tester.Click("UnitCards/Grouping/Group" + std::to_string(select)));
        EXPECT_EQ(tab->lastGrouping, static_cast<Grouping>(select));
        for (int i = 0; i < 5; ++i) {
            // With 3 chosen, icons 0, 1, 2 and 4 drop to an alpha of 128/255, about 0.5. With 0
            // chosen all five stay bright, yet the mark below still sits on icon 0 alone.
            const bool bright = select == 0 || i == select;
            EXPECT_FLOAT_EQ(strip->iconCollection[i]->color().a, bright ? 1.0f : 128.0f / 255.0f) << i;
            EXPECT_EQ(marked(strip->iconCollection[i]), i == select) << i;
        }
    }
}

TEST_F(CardCtrlTest, TheOverlaysOpenOverTheGridAndTheHeroOneSitsByItsSize) {
    // The menu scene gets its hero table here, ahead of the hero selection further down.
    scene->CreateObject("HeroDataCTRL")->AddComponent<HeroDataCTRL>(HeroDataCTRL::ShippedTable());
    page->Init();
    page->SelectCard(UnitName::archer);
    const UnitCard* unit = page->unitCardSelectOverAll.get();
    EXPECT_TRUE(On(unit->gameObject()));
    EXPECT_EQ(unit->UnitName, UnitName::archer);
    // The enlarged copy must not react as a grid card does, although the same component draws it.
    EXPECT_FALSE(unit->isSelectable);

    HeroUnitCard* hero = page->heroCardSelectOverAll.get();
    const float height = engine::ui::RectTransform::Of(hero->gameObject())->rect().height;
    // A given size shifts the overlay by half the difference to its own height: with a height of
    // 500 and a size of 300, y would be 200 - 100 = 100. A size of -1 leaves the passed position
    // as it is.
    const struct {
        float size, y;
    } cases[] = {{300, 200 + (height - 300) * -0.5f}, {-1, 200}};
    for (const auto& c : cases) {
        page->SelectCard(HeroType::Trainer, {100, 200, 0}, c.size);
        EXPECT_TRUE(On(hero->gameObject()));
        EXPECT_TRUE(On(hero->selectInfo.get()));
        EXPECT_EQ(hero->hero, HeroType::Trainer);
        EXPECT_FLOAT_EQ(hero->transform().position().x, 100);
        EXPECT_FLOAT_EQ(hero->transform().position().y, c.y) << c.size;
    }
    page->Init();
    EXPECT_FALSE(On(unit->gameObject())) << "opening the page hides the unit overlay";
    // The hero overlay has its own way out, checked apart from the unit overlay that opening the
    // page hides.
    page->CancelSelectCard();
    EXPECT_FALSE(On(hero->gameObject()));
}

TEST_F(CardCtrlTest, PlacingAUnitSendsTheWholeDeckKeepsTheLocalChangeAndLeavesTheMode) {
    page->Init();
    // Moves the content away from the top first, so that the later check for 0 proves a real move.
    page->rectTransform->SetAnchoredPosition({0, 600});
    // The refusal is prepared before the change starts; it takes effect when the request is
    // answered.
    http->Answer("changeDeck", 500, "");
    StartPlacing(UnitName::archer);
    EXPECT_TRUE(InChangeMode());
    EXPECT_FALSE(On(page->unitCardSelectOverAll->gameObject()));
    EXPECT_EQ(page->rectTransform->anchoredPosition().y, 0) << "back to the top";
    EXPECT_EQ(page->bgchangeDeck->unitCard->UnitName, UnitName::archer);
    EXPECT_EQ(page->unitselectDeck->UnitName, UnitName::archer);
    // Entering the mode is purely local; the request waits until a slot is tapped.
    EXPECT_TRUE(http->Requests("changeDeck").empty());

    // The tap on the deck strip's engineer.
    page->_menuDeckCTRL->_unitCard[1]->SelectClick();
    // The body carries all five slots, not just the changed one. The strip's card 1 counts from
    // zero, so the replaced engineer is index 2 in the request.
    const auto sent = http->Requests("changeDeck");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].body["allDeck"].Dump(),
              R"([{"index":1,"unit":"coldMage"},{"index":2,"unit":"archer"},{"index":3,"unit":"Hex"},)"
              R"({"index":4,"unit":"poisoner"},{"index":5,"unit":"lightningMage"}])");
    // The mode is left and the strip redrawn before the answer is pumped, so neither waits for the
    // server.
    EXPECT_TRUE(Browsing());
    EXPECT_EQ(page->_menuDeckCTRL->_unitCard[1]->UnitName, UnitName::archer) << "the strip shows the new deck";
    // Delivers the 500 answer; the deck read afterwards shows that nothing is rolled back.
    Pump();
    EXPECT_EQ(ActiveDeck()[1], UnitName::archer) << "a rejected change stays on the device";
}

TEST_F(CardCtrlTest, EveryOtherWayOutOfDeckChangeModeLeavesItWithoutSending) {
    // A copy taken before the first case, to prove at the end that none of the exits altered the
    // deck.
    const std::vector<UnitName> deck = ActiveDeck();
    http->Answer("changeActiveDeck", 200, "{}");
    const struct {
        const char* way;
        std::function<void()> leave;
    } cases[] = {
        {"no slot holds the tapped unit", [&] { page->Change(UnitName::fireMage); }},
        {"cancelled", [&] { page->CancelChangeUnitDeck(); }},
        {"the page opened", [&] { page->Init(); }},
        {"the page refreshed", [&] { page->Refresh(); }},
        {"the strip redrawn", [&] { page->_menuDeckCTRL->Init(true, true); }},
        {"a deck switch", [&] {
             // Picks whichever of the two decks is not active, so the call is a real switch
             // whatever the cases before it left behind.
             page->_menuDeckCTRL->ChangeNumDeck(user().activeDeckIndex == 0 ? 1 : 0);
             Pump();
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.way);
        // Starts from the browsing state again, and each case then has to enter the mode by itself
        // before leaving it.
        page->Init();
        StartPlacing(UnitName::fireMage);
        ASSERT_TRUE(InChangeMode());
        c.leave();
        EXPECT_TRUE(Browsing());
    }
    EXPECT_TRUE(http->Requests("changeDeck").empty());
    // One case of the six switches decks, hence a single request over the whole loop.
    EXPECT_EQ(http->Requests("changeActiveDeck").size(), 1u);
    // The switch case left deck 1 active, so the index is put back before the first deck is
    // compared.
    user().activeDeckIndex = 0;
    EXPECT_EQ(ActiveDeck(), deck);
}

TEST_F(CardCtrlTest, ADeckSwitchLeavesTheModeOnceMoreWhenTheNewDeckHoldsTheSelectedUnit) {
    page->Init();
    const struct {
        UnitName selected;
        bool leavesAgain;
    } cases[] = {{UnitName::archer, true}, {UnitName::Piestess, false}};
    // The index is set directly, without a request or a redraw, so the check below sees just the
    // new deck. Deck 1 holds archer but not Piestess.
    user().activeDeckIndex = 1;  // archer's deck
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.selected));
        page->SelectCard(c.selected);
        page->title->SetActive(false);  // shown again only by a second leave
        page->CheckChangeIndexDeckInChangeDeck();
        // The title doubles as a probe: it comes back for archer, and for Piestess it stays as the
        // test hid it.
        EXPECT_EQ(On(page->title.get()), c.leavesAgain);
    }
}

}  // namespace

namespace {

TEST_F(CardCtrlTest, TheStickersTabShowsTheStickerRowInPlaceOfTheUnitGrid) {
    // One owned sticker gives the exact number of cards expected in the owned section below.
    user().StickerCollection = {StickerName::JokerHappy};
    user().DeckSticker = profile::GetDefultDeckSticker();
    // The row is looked up by its path in the page, so renaming or moving an object on the way
    // breaks this test first.
    engine::Transform* stickers = page->transform().Find("Scroll/Viewport/Content/StickerContent");
    ASSERT_NE(stickers, nullptr) << "the page places the sticker tab's row";
    auto* stickerTab = stickers->gameObject()->GetComponent<StickerContentController>();
    ASSERT_NE(stickerTab, nullptr);
    page->Init();
    Pump();
    EXPECT_FALSE(On(stickers->gameObject()));
    // Index 2 is the sticker tab and 0 the unit tab. Both directions are tried, as the two
    // contents must swap and not overlap.
    page->ButtonDefult->TabHandler->ChangeTab(2);
    Pump();
    EXPECT_TRUE(On(stickers->gameObject()));
    EXPECT_FALSE(On(tab->gameObject()));
    // The tab drew its owned section: one owned sticker card.
    int owned = 0;
    // Counts the shown children alone, so hidden cards under the root would not disturb the
    // result.
    for (int i = 0; i < stickerTab->findedRoot->transform().childCount(); ++i)
        owned += On(stickerTab->findedRoot->transform().GetChild(i)->gameObject()) ? 1 : 0;
    EXPECT_EQ(owned, 1);
    page->ButtonDefult->TabHandler->ChangeTab(0);
    Pump();
    EXPECT_FALSE(On(stickers->gameObject()));
}

}  // namespace
