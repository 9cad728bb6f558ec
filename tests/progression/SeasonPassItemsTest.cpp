// The season-pass rows and cells: the cell state by track and turn, the doubled badge, the mark's
// size, cards that cannot be opened, chest previews, the bars before the season and on its last
// step, the progress widget and the special panel.
#include <gtest/gtest.h>

#include "cards/UnitCard.h"
#include "engine/GameObject.h"
#include "engine/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "progression/SeasonPassCTRL.h"
#include "progression/SeasonPassFixture.h"
#include "progression/SeasonPassProgress.h"
#include "progression/SeasonPassSpecial.h"
#include "progression/SeasonPrizeUI.h"
#include "progression/SeasonStepUI.h"
#include "shell/UiClickScaleAnimation.h"
#include "shell/UiCtrl.h"
#include "shop/DetailPrize.h"
#include "shell/UiScaleStartByIndex.h"
#include "shop/ItemPrizeController.h"

using namespace game;

namespace season_test {
namespace {

// Drives the opened season-pass screen through hand-written records and checks what its rows,
// cells and panels show. A test first writes the record with Record, then calls Open to build the
// screen from it, and only then looks up cells and rows. StateOf boils a cell's mark and button
// down to one State value, so the claim rules can be listed as a table. Some tests go on to alter
// a built cell, row or panel directly and call its methods again.
enum class State { Checked, Button, Open, Lock };

class SeasonPassItemsTest : public SeasonPassFixture {
protected:
    // Call it after Record, and again after each change of the record, because the checks read
    // what Init made of it.
    void Open() {
        screen->Init();
        Pump();
    }
    // Null counts as hidden, so a negative check also passes when the object is missing.
    // activeSelf reads the object's own flag, not whether its parents are active.
    static bool Shown(const engine::GameObject* o) { return o && o->activeSelf(); }
    // The mark is read first, and the button decides only between Button and Open. A mark that is
    // enabled with some other sprite fails the expectation, but a state is still returned because
    // EXPECT does not leave the function.
    State StateOf(SeasonPrizeUI* cell) const {
        const engine::ui::Image* mark = cell->imgLockOrChecked.get();
        const bool button = cell->btnSelf && Shown(cell->btnSelf->gameObject());
        if (mark->enabled() && mark->sprite() == cell->sprChecked) return State::Checked;
        if (mark->enabled() && mark->sprite() == cell->sprLock) return State::Lock;
        EXPECT_FALSE(mark->enabled()) << "a reached cell shows no mark";
        return button ? State::Button : State::Open;
    }
};

// The turn belongs to the lowest unclaimed step of a track, provided it is reached. With
// currentStep 5 and free claims 1 and 2, step 3 gets the button, steps 4 and 5 show nothing and
// step 6 the lock. The premium track of the same season, with only step 1 claimed, has its turn at
// step 2.
TEST_F(SeasonPassItemsTest, ACellShowsClaimedTheButtonOnItsTurnNothingOutOfTurnOrTheLock) {
    struct Case {
        const char* record;
        int step;
        bool premium;
        State state;
    };
    const Case cases[] = {
        {R"({"currentStep": 3, "userTakenFree": [1, 2, 3]})", 4, false, State::Lock},
        {R"({"currentStep": 4, "userTakenFree": [1, 2, 3]})", 4, false, State::Button},
        {R"({"currentStep": 4, "userTakenFree": [1, 2, 3]})", 3, false, State::Checked},
        {R"({"currentStep": 5, "userTakenFree": [1, 2]})", 3, false, State::Button},
        {R"({"currentStep": 5, "userTakenFree": [1, 2]})", 4, false, State::Open},
        {R"({"currentStep": 5, "userTakenFree": [1, 2]})", 5, false, State::Open},
        {R"({"currentStep": 5, "userTakenFree": [1, 2]})", 6, false, State::Lock},
        {R"({"currentStep": 2})", 1, false, State::Button},
        {R"({"currentStep": 2})", 2, false, State::Open},
        // The tracks keep their own claims.
        {R"({"currentStep": 5, "userTakenFree": [1, 2], "userTakenPremium": [1]})", 2, true, State::Button},
        {R"({"currentStep": 5, "userTakenFree": [1, 2], "userTakenPremium": [1]})", 1, true, State::Checked},
        {R"({"currentStep": 5, "userTakenFree": [1, 2], "userTakenPremium": [1]})", 3, true, State::Open},
    };
    for (const Case& c : cases) {
        Record(c.record);
        Open();
        // Looked up after Open, so that it is the cell as built for this case's record.
        SeasonPrizeUI* cell = Cell(c.step, c.premium);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(StateOf(cell), c.state) << c.record << " step " << c.step << (c.premium ? " premium" : " free");
    }
}

TEST_F(SeasonPassItemsTest, TheDoubledBadgeStandsOnEveryUnclaimedPremiumCellOfADoublingRecord) {
    Record(R"({"currentStep": 3, "isUserDoubeX2": true, "userTakenPremium": [1, 2]})");
    Open();
    // Claims 1 and 2 lose the badge, while steps 3 to 6 keep it. Steps 4 to 6 are not even reached
    // at currentStep 3, so the lock does not hide it.
    for (int step = 1; step <= 6; ++step)
        EXPECT_EQ(Shown(Cell(step, true)->imgDoubeX2.get()), step > 2) << step;
    // The same record without the doubling flag. The badges shown a moment ago must be switched
    // off again, not merely left alone.
    Record(R"({"currentStep": 3, "userTakenPremium": [1, 2]})");
    Open();
    for (int step = 1; step <= 6; ++step) EXPECT_FALSE(Shown(Cell(step, true)->imgDoubeX2.get())) << step;
}

TEST_F(SeasonPassItemsTest, OnlyTheFreeCellSizesItsMarkToTheSprite) {
    // At step 0 nothing is reached, so step 4 shows its lock on both tracks.
    Record(R"({"currentStep": 0})");
    Open();
    for (bool premium : {false, true}) {
        SeasonPrizeUI* cell = Cell(4, premium);
        auto* rect = engine::ui::RectTransform::Of(cell->imgLockOrChecked->gameObject());
        // A size that differs from the sprite's 40 by 50, so an untouched rect can be told from a
        // resized one.
        rect->SetSizeDelta({3, 3});
        auto lock = std::make_shared<engine::Sprite>();
        lock->name = "Lock";
        lock->width = 40;
        lock->height = 50;
        cell->sprLock = lock;
        // Refresh puts the new lock sprite on the mark. The free cell's rect then becomes 40 by
        // 50, and the premium cell's stays 3 by 3.
        cell->Refresh();
        EXPECT_EQ(rect->sizeDelta(), premium ? engine::Vector2(3, 3) : engine::Vector2(40, 50)) << premium;
    }
}

TEST_F(SeasonPassItemsTest, AUnitCardPrizeCannotBeOpenedAndAChestPrizeOpensItsPreview) {
    Record(R"({"currentStep": 1})");
    Open();
    SeasonPrizeUI* cell = Cell(1, false);
    SeasonPrizeUIData card;
    card.prize = Prize(0, PrizeType::card, 3, "archer");
    // Init runs a second time on a cell the screen has already filled, replacing its prize with
    // three archer cards.
    cell->Init(card, Row(1));
    ItemPrizeController* tile = cell->prizeController.get();
    ASSERT_TRUE(tile && tile->unitCard);
    // A card that reacts to touches: its press and pop-in animations and its button.
    engine::GameObject* cardObject = tile->unitCard->gameObject();
    auto* press = cardObject->AddComponent<UiClickScaleAnimation>();
    auto* pop = cardObject->AddComponent<UiScaleStartByIndex>();
    auto* tap = cardObject->AddComponent<engine::ui::Button>();
    // CardClickableOff gets at the button through the card, so the added button has to be assigned
    // here.
    tile->unitCard->btnSelect = tap;
    cell->CardClickableOff();
    EXPECT_FALSE(press->isActive);
    EXPECT_FALSE(pop->isActive);
    EXPECT_FALSE(tap->interactable());
    EXPECT_EQ(cell->prizeHandler.itemPrizeCollection.size(), 1u) << "the cell's one tile is reused";

    ASSERT_TRUE(ui->DetailPrize);
    engine::GameObject* popup = ui->DetailPrize->gameObject();
    // Closed by hand first, so the check after the click shows that the card did not open it.
    popup->SetActive(false);
    cell->OnClick_ShowPrize();
    EXPECT_FALSE(popup->activeSelf()) << "only a chest is previewed";
    // The record stands at step 1, so a chest can be previewed before its step is reached.
    Cell(2, false)->OnClick_ShowPrize();  // step 2's free prize is a Wood chest
    EXPECT_TRUE(popup->activeSelf());
}

TEST_F(SeasonPassItemsTest, BeforeTheSeasonOnlyTheStartRowIsFullAndShowsItsBottomBar) {
    // One hour before the start. The clock is set before Open because the screen's look depends on
    // the season's phase.
    SetNow(kStart - 3600);
    Record(R"({"currentStep": 0})");
    Open();
    // The start row is separate from the rows of steps 1 to 6. At step 0 it plays the part of the
    // current row and carries the bottom bar.
    SeasonStepUI* start = screen->StartStep.get();
    EXPECT_EQ(start->MidNavar->fillAmount(), 1.0f);
    EXPECT_TRUE(Shown(start->BottomNavar.get()));
    for (int step = 1; step <= 6; ++step) {
        EXPECT_EQ(Row(step)->MidNavar->fillAmount(), 0.0f) << step;
        EXPECT_FALSE(Shown(Row(step)->BottomNavar.get())) << step;
    }
}

TEST_F(SeasonPassItemsTest, TheLastStepNeverShowsTheOpenNextStepBarAndTheProgressHidesThere) {
    // Step 5 is the last one that still has a next step. Its 10 points of the 80 needed fill the
    // bar to 10 / 80 = 0.125.
    Record(R"({"currentStep": 5, "point": 10})");
    Open();
    EXPECT_TRUE(Shown(Row(5)->BottomNavar.get()));
    EXPECT_EQ(Row(5)->txtNeedPriceGoNextStep->text(), "30 <size=70%><sprite=2>");
    ASSERT_TRUE(Row(5)->spriteBlue);
    EXPECT_EQ(Row(5)->ImgBackIndex->sprite(), Row(5)->spriteBlue) << "a reached step's number turns blue";
    EXPECT_NE(Row(6)->ImgBackIndex->sprite(), Row(6)->spriteBlue);
    EXPECT_TRUE(Shown(screen->SeasonProgressCTRL->gameObject()));
    EXPECT_EQ(screen->SeasonProgressCTRL->txtValue->text(), "10 / 80");
    EXPECT_FLOAT_EQ(screen->SeasonProgressCTRL->imgProgress->fillAmount(), 0.125f);

    Record(R"({"currentStep": 6, "point": 10})");
    Open();
    EXPECT_FALSE(Shown(Row(6)->BottomNavar.get()));
    EXPECT_FALSE(Shown(screen->SeasonProgressCTRL->gameObject())) << "no next step";
    // Whatever the template left there stays: the code does not touch the last step's bar.
    Row(6)->BottomNavar->SetActive(true);
    // Passing false would be expected to hide the bar, yet on the last step the call changes
    // nothing, so a bar switched on by hand stays on.
    Row(6)->SetBottomNavbar(false);
    EXPECT_TRUE(Shown(Row(6)->BottomNavar.get()));
}

TEST_F(SeasonPassItemsTest, TheSpecialPanelRebuildsItsItemOnlyForAnotherPrize) {
    SeasonPassSpecial* panel = screen->specialCTRL.get();
    panel->Init(Prize(0, PrizeType::Crystal, 6), "کریستال ویژه");
    ASSERT_EQ(panel->PrizeHandler.itemPrizeCollection.size(), 1u);
    ItemPrizeController* tile = panel->PrizeHandler.itemPrizeCollection[0].get();
    ASSERT_TRUE(tile && tile->txtCount);
    EXPECT_TRUE(Shown(panel->gameObject()));
    EXPECT_EQ(panel->txtTitle->text(), "کریستال ویژه");
    // The name label is optional in the tile, so its absence is accepted.
    if (tile->txtName) EXPECT_FALSE(Shown(tile->txtName->gameObject())) << "the name is hidden";

    // A text that no prize would produce. It survives only if Init leaves the item alone.
    tile->txtCount->SetText("marked");
    panel->Init(Prize(0, PrizeType::Crystal, 6), "another title");
    EXPECT_EQ(tile->txtCount->text(), "marked") << "the same prize keeps its item";
    // The title stays as well: for an unchanged prize the new title is ignored.
    EXPECT_EQ(panel->txtTitle->text(), "کریستال ویژه");

    panel->Init(Prize(0, PrizeType::gem, 9), "جواهر");
    EXPECT_EQ(panel->PrizeHandler.itemPrizeCollection.size(), 1u) << "in place of the item shown";
    // This reads through the pointer taken before the change, so it relies on the existing tile
    // being filled again and not destroyed.
    EXPECT_NE(tile->txtCount->text(), "marked");
    EXPECT_EQ(panel->txtTitle->text(), "جواهر");
}

}  // namespace
}  // namespace season_test
