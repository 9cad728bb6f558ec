// The stickers tab as a player drives it: its sections and counts, the deck row, the selector, a
// deck change sent to the server (accepted, refused, cancelled), and the sticker card and view it
// is built from.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "backend/ProfileTestSupport.h"
#include "backend/profile.h"
#include "cards/CardCtrl.h"
#include "cards/NodeStickerData.h"
#include "cards/StickerCardController.h"
#include "cards/StickerChanger.h"
#include "cards/StickerContentController.h"
#include "cards/StickerController.h"
#include "cards/StickerDeckController.h"
#include "cards/StickerScreens.h"
#include "cards/StickerSelectorController.h"
#include "cards/StickerTemplates.h"
#include "data/DataController.h"
#include "data/EnumText.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Material.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenRegistry.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiTester.h"
#include "shell/Language.h"
#include "shell/MsgInfoController.h"
#include "shell/UiCtrl.h"

using namespace game;
using S = StickerName;
using Cards = std::vector<engine::Ref<StickerCardController>>;

namespace {

// Any null link on the way from card to view to animator gives false, so a card that has no view
// counts as not playing. The animator must also be enabled: a stopped view may still name kAnim as
// its state, and that must not pass for playing.
bool Playing(const StickerCardController* card) {
    const StickerController* view = card ? card->stickerController.get() : nullptr;
    const engine::Animator* a = view ? view->animator.get() : nullptr;
    return a && a->enabled() && a->currentStateName() == StickerController::kAnim;
}

// Keeps length and positions: an empty reference turns into S::None instead of being skipped, so a
// hole in a list shows up as a mismatch at its own index.
std::vector<S> Names(const Cards& cards) {
    std::vector<S> out;
    for (const auto& c : cards) out.push_back(c ? c->Sticker() : S::None);
    return out;
}

// SetUp builds the tab but does not open it. A test first puts the profile in the state it wants
// through user() and then calls Open(), since the sections and the deck row are drawn from the
// profile at that moment. The raw pointers below are borrowed from scene objects, so the fixture
// deletes none of them.
class StickerTabTest : public profile_test::ProfileFixture {
protected:
    void SetUp() override {
        ProfileFixture::SetUp();
        BuildScene(profile_test::kSmallUnitTable);
        // Two stickers are owned and no deck is given. Tests that leave DeckSticker alone work
        // with the profile's own deck: WitcherAngry, WitcherCry, WitcherGang, WitcherWink, in that
        // order.
        ASSERT_TRUE(Read(R"({"level":1,"myStickers":["JokerHappy","SkeletonFire"]})"));
        Pump();
        // Comes after the pump, so that requests made while the scene and profile settle are not
        // counted by the tests that look at http later.
        http->Clear();
        // The scene may already have a page controller. It is reused then, because the code under
        // test reaches the page through CardCtrl::ins and a second one could leave the tests
        // watching the wrong object.
        page = CardCtrl::ins ? CardCtrl::ins : scene->CreateObject("Cards")->AddComponent<CardCtrl>();
        scroll = scene->CreateObject("PageScroll")->AddComponent<engine::ui::ScrollRect>();
        // The page gets the fixture's own scroll view, which lets the tests read from
        // scroll->vertical whether a deck change has locked scrolling.
        page->scrollRect = scroll;
        canvas = engine::ui::UiFactory::CreateCanvas("StickerCanvas", 50);
        tab = engine::ui::ScreenRegistry::Build(StickerScreens::kStickerContent, canvas->rectTransform())
                  .Get<StickerContentController>();
        // A fatal failure in SetUp keeps the test body from running, so the lines below and the
        // tests can use tab without checking it again.
        ASSERT_NE(tab, nullptr);
        deck = tab->StickerDeckController.get();
        selector = tab->StickerSelectorController.get();
        changer = tab->StickerChanger.get();
    }

    // May be called again on an open tab. Several tests do so to check that cards are reused
    // rather than added a second time.
    void Open() {
        tab->Init();
        Pump(2);
    }
    // Taps the card where the player sees it.
    bool Tap(const StickerCardController* card) {
        // The click goes to a point on the screen, not to an object. Layout has to be brought up
        // to date first, or the centre would be taken from where the card was before the last
        // change. The card must not be null.
        engine::ui::UiSystem::Of(*scene).UpdateLayout();
        return engine::ui::UiTester(*scene).ClickAt(engine::ui::RectTransform::Of(card->gameObject())->worldRect().center());
    }
    bool TapPart(engine::GameObject* part) {
        engine::ui::UiSystem::Of(*scene).UpdateLayout();
        return engine::ui::UiTester(*scene).ClickAt(engine::ui::RectTransform::Of(part)->worldRect().center());
    }
    // Looks in the owned section alone and returns null for a sticker that is not there. Tap()
    // does not check for null, so pass it names the profile of the test owns. The first match is
    // enough, as a name held twice gets one card.
    StickerCardController* Owned(S name) {
        for (const auto& c : tab->stickerFindController)
            if (c && c->Sticker() == name) return c.get();
        return nullptr;
    }
    // Uses at(), so a row with too few cards throws instead of reading past its end.
    StickerCardController* DeckCard(size_t i) { return deck->stickerCardController.at(i).get(); }
    // Gives the text last written, whether or not the message is still on screen. A test that
    // expects no message therefore has to compare with the text from before.
    std::string Toast() { return UiCtrl::ins->MsgInfoController->txtDescription->text(); }
    // Looks at the object's own active flag and not at its parents. A null part counts as not
    // shown.
    bool Shown(const engine::Behaviour* b) { return b && b->gameObject()->activeSelf(); }
    // Opens the selector on an owned card and presses its use button.
    void StartChange(S name) {
        ASSERT_TRUE(Tap(Owned(name)));
        // The selector starts at a scale near zero, where its button has no area to hit. The
        // pop-in has to run before the button can be tapped.
        Pump(30);  // popped in
        ASSERT_TRUE(TapPart(selector->SelectButton->gameObject()));
        Pump(1);
    }

    CardCtrl* page = nullptr;
    engine::ui::ScrollRect* scroll = nullptr;
    engine::ui::Canvas* canvas = nullptr;
    StickerContentController* tab = nullptr;
    StickerDeckController* deck = nullptr;
    StickerSelectorController* selector = nullptr;
    StickerChanger* changer = nullptr;
};

// ---- Sections and counts ------------------------------------------------------------------------

TEST_F(StickerTabTest, APlayerWithoutStickersSeesEveryStickerButNoneAsNotOwned) {
    // SetUp gave the player two stickers; they are removed to reach the empty case.
    user().StickerCollection.clear();
    Open();
    EXPECT_TRUE(tab->stickerFindController.empty());
    std::vector<S> all;
    // Relies on the sticker values running from 1 to 21 without a gap. S::None is left out and
    // must not get a card.
    for (int i = 1; i <= 21; ++i) all.push_back(static_cast<S>(i));
    EXPECT_EQ(Names(tab->stickerNotFindController), all) << "in sticker order";
    EXPECT_TRUE(tab->notFound->activeSelf());
    EXPECT_EQ(tab->txtNumCard->text(), "0/21");
    EXPECT_EQ(tab->txtTitle->text(), Language::GetValue("Title_Sticker"));
    for (const auto& c : tab->stickerNotFindController) {
        EXPECT_FALSE(c->IsFind);
        // The list and the scene tree are separate records, so the parent is checked too: a card
        // could be in the right list and still be drawn in the wrong section.
        EXPECT_EQ(c->transform().parent(), &tab->notFindedRoot->transform());
    }
}

TEST_F(StickerTabTest, OwnedStickersComeFirstInProfileOrderAndANameHeldTwiceCountsOnce) {
    // TeamaCup is held twice and its first place decides the order. Three different names remain,
    // which leaves 21 - 3 = 18 cards for the other section.
    user().StickerCollection = {S::TeamaCup, S::JokerHappy, S::TeamaCup, S::SkeletonFire};
    Open();
    EXPECT_EQ(Names(tab->stickerFindController), (std::vector<S>{S::TeamaCup, S::JokerHappy, S::SkeletonFire}));
    EXPECT_EQ(tab->stickerNotFindController.size(), 18u);
    EXPECT_EQ(tab->txtNumCard->text(), "3/21");
    for (const auto& c : tab->stickerFindController) EXPECT_TRUE(c->IsFind);
    // Counting the children of the roots also catches a card that was dropped from its list but
    // left in the scene.
    EXPECT_EQ(tab->findedRoot->transform().childCount(), 3);
    EXPECT_EQ(tab->notFindedRoot->transform().childCount(), 18);
}

TEST_F(StickerTabTest, OwningEveryStickerHidesTheNotOwnedTitle) {
    user().StickerCollection.clear();
    // With all 21 owned the second section is empty, the one case in which its title has to go.
    for (int i = 1; i <= 21; ++i) user().StickerCollection.push_back(static_cast<S>(i));
    Open();
    EXPECT_FALSE(tab->notFound->activeSelf());
    EXPECT_EQ(tab->txtNumCard->text(), "21/21");
}

TEST_F(StickerTabTest, AStickerBecomingOwnedMovesItsCardAtTheNextOpening) {
    user().StickerCollection.clear();
    Open();
    // With nothing owned the section is in sticker order starting at 1, so a sticker's index is
    // its number minus one. The next line stops the test if that does not hold.
    StickerCardController* cup = tab->stickerNotFindController[static_cast<size_t>(S::TeamaCup) - 1].get();
    ASSERT_EQ(cup->Sticker(), S::TeamaCup);
    const StickerController* view = cup->stickerController.get();
    tab->DeActive();

    // The profile changes while the tab is closed. Adding the sticker moves no card by itself; the
    // Init in the following Open() sorts the cards again.
    user().AddSticker(S::TeamaCup);
    Open();
    ASSERT_EQ(tab->stickerFindController.size(), 1u);
    EXPECT_EQ(tab->stickerFindController[0].get(), cup) << "the same card, moved";
    EXPECT_EQ(cup->stickerController.get(), view) << "its view reused";
    EXPECT_TRUE(cup->IsFind);
    EXPECT_EQ(cup->transform().parent(), &tab->findedRoot->transform());
    // One card has left the 21, and the count of TeamaCup shows that it is not listed in both
    // sections.
    const std::vector<S> others = Names(tab->stickerNotFindController);
    EXPECT_EQ(others.size(), 20u);
    EXPECT_EQ(std::count(others.begin(), others.end(), S::TeamaCup), 0);
    EXPECT_EQ(tab->notFindedRoot->transform().childCount(), 20);
    EXPECT_EQ(tab->txtNumCard->text(), "1/21");

    Open();
    EXPECT_EQ(tab->findedRoot->transform().childCount(), 1) << "opening again makes no second card";
    EXPECT_EQ(tab->notFindedRoot->transform().childCount(), 20);
}

// ---- Deck row -----------------------------------------------------------------------------------

TEST_F(StickerTabTest, TheDeckRowShowsTheProfilesDeckAndATapOnlyPlaysOutsideAChange) {
    // JokerHappy in slot 1 differs from the deck the profile starts with, so a row that ignored
    // the profile would fail here.
    user().DeckSticker = {S::WitcherAngry, S::JokerHappy, S::WitcherGang, S::WitcherWink};
    Open();
    ASSERT_EQ(deck->stickerCardController.size(), 4u);
    EXPECT_EQ(Names(deck->stickerCardController),
              (std::vector<S>{S::WitcherAngry, S::JokerHappy, S::WitcherGang, S::WitcherWink}));
    for (const auto& c : deck->stickerCardController) {
        // Deck cards are drawn as owned whatever the collection says: WitcherAngry is in this deck
        // but not among the two stickers the player holds.
        EXPECT_TRUE(c->IsFind);
        EXPECT_FALSE(c->CanSelect);
    }
    ASSERT_TRUE(Tap(DeckCard(1)));
    Pump(1);
    EXPECT_TRUE(Playing(DeckCard(1)));
    EXPECT_FALSE(Shown(selector)) << "a deck card never opens the selector";
    EXPECT_TRUE(http->Requests("changeDeckSticker").empty());

    // A second opening must fill the four cards again and not grow the row to eight.
    Open();
    EXPECT_EQ(deck->stickerCardController.size(), 4u) << "the row's cards are reused";
}

// ---- Selector -----------------------------------------------------------------------------------

TEST_F(StickerTabTest, TheSelectorPopsInBelowTheCardWithOneCopyAndTheButtonOfTheDeck) {
    // One sticker outside the deck and one inside it, so a single test meets both looks of the use
    // button.
    user().StickerCollection = {S::JokerHappy, S::SkeletonFire};
    user().DeckSticker = {S::WitcherAngry, S::WitcherCry, S::WitcherGang, S::JokerHappy};
    Open();
    StickerCardController* fire = Owned(S::SkeletonFire);
    ASSERT_TRUE(Tap(fire));
    EXPECT_TRUE(Shown(selector));
    EXPECT_EQ(selector->stickerCardController.get(), fire);
    engine::Transform& placed = selector->transform();
    // Has to be read before the next pump, while the pop-in is still at its start.
    EXPECT_LT(placed.localScale().x, 0.01f) << "pops in from nothing";
    Pump(30);
    EXPECT_FLOAT_EQ(placed.localScale().x, 1);
    // The card and the selector have different parents. The card's world position is therefore
    // brought into the space of the selector's parent, and the expected y is that local y less
    // kBelow.
    const engine::Vector3 cardAt = fire->transform().position();
    const engine::Vector3 local = placed.parent()->InverseTransformPoint(cardAt);
    EXPECT_NEAR(placed.localPosition().x, local.x, 0.01f);
    EXPECT_NEAR(placed.localPosition().y, local.y - StickerSelectorController::kBelow, 0.01f);
    EXPECT_EQ(placed.localPosition().z, 0);

    StickerCardController* copy = selector->StickerCardController.get();
    ASSERT_NE(copy, nullptr);
    // The selector shows a card of its own, so the one that was tapped stays in its section.
    EXPECT_NE(copy, fire);
    EXPECT_EQ(copy->Sticker(), S::SkeletonFire);
    EXPECT_TRUE(copy->IsSelected);
    // Were the click handler added twice, one tap would be handled twice.
    EXPECT_EQ(copy->gameObject()->GetComponent<engine::ui::Button>()->onClick.listenerCount(), 1u)
        << "a tap on the copy reaches it once";
    EXPECT_EQ(copy->transform().parent(), &selector->Root->transform());
    EXPECT_EQ(selector->SelectButton->sprite(), selector->spriteOrange);
    EXPECT_FALSE(selector->hasInDeck);

    ASSERT_TRUE(Tap(copy));
    Pump(1);
    EXPECT_TRUE(Playing(copy)) << "a tap on the copy plays it";
    EXPECT_EQ(selector->StickerCardController.get(), copy) << "and opens nothing";

    // Tapping the section's card again while the selector is open must not build a new copy for
    // the same sticker.
    ASSERT_TRUE(Tap(fire));
    Pump(1);
    EXPECT_EQ(selector->StickerCardController.get(), copy) << "the same sticker keeps its copy";

    tab->CancelSelect();
    ASSERT_TRUE(Tap(Owned(S::JokerHappy)));
    Pump(30);
    StickerCardController* second = selector->StickerCardController.get();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->Sticker(), S::JokerHappy) << "another sticker replaces the copy";
    // Passing true counts inactive children as well, so an old copy that was hidden instead of
    // removed would be found.
    EXPECT_EQ(selector->Root->gameObject()->GetComponentsInChildren<StickerCardController>(true).size(), 1u);
    EXPECT_TRUE(selector->hasInDeck);
    EXPECT_EQ(selector->SelectButton->sprite(), selector->spriteGray);

    // JokerHappy is in the deck, so hasInDeck is set and pressing the button must not start a
    // change.
    ASSERT_TRUE(TapPart(selector->SelectButton->gameObject()));
    Pump(1);
    EXPECT_FALSE(Shown(changer)) << "the grey button does nothing";
    EXPECT_TRUE(Shown(selector));

    ASSERT_TRUE(TapPart(selector->btnClose->gameObject()));
    Pump(1);
    EXPECT_FALSE(Shown(selector));
}

// ---- Deck change --------------------------------------------------------------------------------

TEST_F(StickerTabTest, AChangeIsSentAndTheDeckRowDrawnAgain) {
    Open();
    StartChange(S::SkeletonFire);
    ASSERT_TRUE(Shown(changer));
    StickerCardController* waiting = changer->StickerCardController.get();
    ASSERT_NE(waiting, nullptr);
    EXPECT_EQ(waiting->Sticker(), S::SkeletonFire);
    EXPECT_EQ(waiting->gameObject()->GetComponent<engine::ui::Button>(), nullptr) << "display-only";
    EXPECT_FALSE(Shown(selector));
    // Scrolling is locked for the length of the change, and each way out of it (accepted, refused,
    // cancelled, tab closed) has to unlock it again.
    EXPECT_FALSE(scroll->vertical);
    // IsChangeDeck is the mode in which a tap on a deck card means replacing it. One card left in
    // this mode after the change would send a request on a plain tap.
    for (const auto& c : deck->stickerCardController) EXPECT_TRUE(c->IsChangeDeck);

    // Set before the tap, because the tap itself sends the request.
    http->Answer("changeDeckSticker", 200, "{}");
    ASSERT_TRUE(Tap(DeckCard(2)));
    // The profile entry is changed before the server answers, while the row is drawn again after
    // the answer. Slot 2 held WitcherGang until now.
    EXPECT_EQ(user().DeckSticker[2], S::SkeletonFire) << "at once";
    auto sent = http->Requests("changeDeckSticker");
    ASSERT_EQ(sent.size(), 1u);
    // The request carries the whole deck in slot order and not just the changed slot, so the three
    // other names must go out unchanged.
    EXPECT_EQ(sent[0].body["myDeckStickers"].Dump(), R"(["WitcherAngry","WitcherCry","SkeletonFire","WitcherWink"])");
    Pump();
    EXPECT_EQ(DeckCard(2)->Sticker(), S::SkeletonFire);
    EXPECT_FALSE(Shown(changer));
    EXPECT_TRUE(scroll->vertical);
    for (const auto& c : deck->stickerCardController) EXPECT_FALSE(c->IsChangeDeck);

    ASSERT_TRUE(Tap(DeckCard(2)));
    Pump(1);
    // Still the one request from before: the second tap on the same slot has sent nothing.
    EXPECT_EQ(http->Requests("changeDeckSticker").size(), 1u) << "a plain deck card again";
}

TEST_F(StickerTabTest, ARefusedChangeRestoresTheDeckEntryAndLeavesTheChange) {
    Open();
    StartChange(S::JokerHappy);
    // Status 500 stands for the refusal. The entry written ahead of the answer then has to be put
    // back, and the change has to end just as it does after a success.
    http->Answer("changeDeckSticker", 500, "");
    ASSERT_TRUE(Tap(DeckCard(0)));
    EXPECT_EQ(DeckCard(0)->Sticker(), S::WitcherAngry) << "the row waits for the answer";
    Pump();
    EXPECT_EQ(user().DeckSticker[0], S::WitcherAngry);
    EXPECT_EQ(DeckCard(0)->Sticker(), S::WitcherAngry);
    EXPECT_FALSE(Shown(changer));
    EXPECT_TRUE(scroll->vertical);
    for (const auto& c : deck->stickerCardController) EXPECT_FALSE(c->IsChangeDeck);
}

TEST_F(StickerTabTest, ADeckCardTheProfileNoLongerHoldsLeavesTheChangeWithoutARequest) {
    Open();
    StartChange(S::JokerHappy);
    // The row still shows WitcherAngry while entry 0 now holds TeamaCry. Writing the new sticker
    // here would overwrite an entry the player has not seen, so the tap ends the change and draws
    // the row again.
    user().DeckSticker[0] = S::TeamaCry;  // the profile was read again meanwhile
    ASSERT_TRUE(Tap(DeckCard(0)));
    Pump(1);
    EXPECT_TRUE(http->Requests("changeDeckSticker").empty());
    EXPECT_EQ(DeckCard(0)->Sticker(), S::TeamaCry) << "the row drawn again from the profile";
    EXPECT_FALSE(Shown(changer));
    EXPECT_TRUE(scroll->vertical);
    for (const auto& c : deck->stickerCardController) EXPECT_FALSE(c->IsChangeDeck);
}

TEST_F(StickerTabTest, CancellingAChangeRestoresScrollingAndPlainDeckCards) {
    Open();
    StartChange(S::JokerHappy);
    ASSERT_FALSE(scroll->vertical);
    ASSERT_TRUE(TapPart(changer->btnCancel->gameObject()));
    Pump(1);
    EXPECT_TRUE(scroll->vertical);
    EXPECT_FALSE(Shown(changer));
    for (const auto& c : deck->stickerCardController) EXPECT_FALSE(c->IsChangeDeck);
    // The slot that would have been replaced a moment ago now just plays its sticker.
    ASSERT_TRUE(Tap(DeckCard(0)));
    Pump(1);
    EXPECT_TRUE(http->Requests("changeDeckSticker").empty());
    EXPECT_TRUE(Playing(DeckCard(0)));

    // A second change is started in order to end it by closing the tab. The scroll view belongs to
    // the page and not to the tab, so it would stay locked if DeActive() did not end the change.
    StartChange(S::JokerHappy);
    tab->DeActive();
    EXPECT_TRUE(scroll->vertical) << "leaving the tab ends the change too";
    EXPECT_FALSE(Shown(changer));
    EXPECT_FALSE(tab->gameObject()->activeSelf());
}

TEST_F(StickerTabTest, TheChangePanelKeepsItsCopyForTheSameStickerAndReplacesItForAnother) {
    Open();
    StartChange(S::JokerHappy);
    // Kept to compare addresses: the second change with the same sticker must show this very card.
    StickerCardController* first = changer->StickerCardController.get();
    tab->CancelChange();
    StartChange(S::JokerHappy);
    EXPECT_EQ(changer->StickerCardController.get(), first);
    tab->CancelChange();
    StartChange(S::SkeletonFire);
    ASSERT_NE(changer->StickerCardController.get(), nullptr);
    EXPECT_EQ(changer->StickerCardController->Sticker(), S::SkeletonFire);
    // Gives the removal of the replaced copy a pump to finish, and then counts hidden cards too.
    Pump(1);
    EXPECT_EQ(changer->Root->gameObject()->GetComponentsInChildren<StickerCardController>(true).size(), 1u);
}

// ---- Lock notices ---------------------------------------------------------------------------------

TEST_F(StickerTabTest, ANotOwnedStickerShowsItsLockNoticeAndStillPlays) {
    Open();
    struct Case {
        S sticker;
        std::string toast;
    };
    // The first sticker gets the season text and the second the general one. The toast keeps its
    // last text, so the second case would fail if its click wrote nothing.
    for (const Case& c : {Case{S::ArcherAttack, "این استیکر برای فصل 1 هست"},
                          Case{S::TeamaCup, Language::GetValue("DefaultStickerDescription")}}) {
        StickerCardController* card = nullptr;
        for (const auto& n : tab->stickerNotFindController)
            if (n->Sticker() == c.sticker) card = n.get();
        ASSERT_NE(card, nullptr);
        // Calls the handler directly, so the result does not depend on where the card lies in the
        // long section or on what covers it.
        card->OnClick();
        EXPECT_EQ(Toast(), c.toast) << EnumText::Name(c.sticker);
        EXPECT_TRUE(Playing(card));
        EXPECT_FALSE(Shown(selector));
    }
}

// ---- Card and view --------------------------------------------------------------------------------

TEST_F(StickerTabTest, ACardReusesItsViewForTheSameStickerAndReplacesItForAnother) {
    // A single card made from the row template, outside the tab, so that Init() is the one thing
    // acting on it.
    auto* card = StickerScreens::CardRow().Instantiate(&canvas->transform())->GetComponent<StickerCardController>();
    card->Init(false, S::JokerCry);
    StickerController* view = card->stickerController.get();
    ASSERT_NE(view, nullptr);
    // Same sticker, now owned: the view stays and just its look changes. A null material on the
    // pictures means they are drawn without the grey.
    card->Init(true, S::JokerCry);
    EXPECT_EQ(card->stickerController.get(), view);
    for (auto* image : view->gameObject()->GetComponentsInChildren<engine::ui::Image>(true))
        EXPECT_EQ(image->material(), nullptr);

    card->Init(true, S::TeamaDizzy);
    ASSERT_NE(card->stickerController.get(), nullptr);
    EXPECT_NE(card->stickerController.get(), view);
    EXPECT_EQ(card->stickerController->StickerName, S::TeamaDizzy);
    // The replaced view needs a pump to leave the scene, so the children are counted after it.
    Pump(1);
    EXPECT_EQ(card->transform().childCount(), 1) << "the old view is gone";
}

TEST_F(StickerTabTest, OwningAStickerClearsTheGreyOnEveryPictureHiddenOnesToo) {
    auto* card = StickerScreens::CardRow().Instantiate(&canvas->transform())->GetComponent<StickerCardController>();
    card->Init(false, S::JokerCry);
    StickerController* view = card->stickerController.get();
    // A hidden extra picture under the view.
    auto* hidden = engine::ui::UiFactory::CreateImage("Hidden", engine::ui::RectTransform::Of(view->gameObject()));
    hidden->gameObject()->SetActive(false);
    card->Init(false, S::JokerCry);
    auto images = view->gameObject()->GetComponentsInChildren<engine::ui::Image>(true);
    ASSERT_GE(images.size(), 2u);
    for (auto* image : images) EXPECT_EQ(image->material(), card->grayScale);
    // The pointers in images remain valid across this call because the same sticker keeps its
    // view.
    card->Init(true, S::JokerCry);
    for (auto* image : images) EXPECT_EQ(image->material(), nullptr);
}

TEST_F(StickerTabTest, HidingAViewHonoursCantDeActiveAndCanSetActive) {
    auto* card = StickerScreens::CardRow().Instantiate(&canvas->transform())->GetComponent<StickerCardController>();
    card->Init(true, S::JokerCry);
    StickerController* view = card->stickerController.get();
    engine::Transform& picture = *view->transform().Find(StickerTemplates::kPicture);

    // Running through the card leaves CantDeActive set on the view, and while it is set DeActive()
    // changes nothing.
    card->Run(true);
    Pump(10);
    view->DeActive();
    EXPECT_TRUE(Playing(card)) << "CantDeActive refuses the hide";

    view->CantDeActive = false;
    // The argument is kept as canSetActive. With false, DeActive() stops the animator and resets
    // the pose but does not switch the object off.
    view->Run(false);
    Pump(10);
    // Makes sure that the animation has moved the picture away from scale 1; otherwise the check
    // that the pose is put back would pass without proving anything.
    ASSERT_NE(picture.localScale().x, 1.0f);
    view->DeActive();
    EXPECT_FALSE(view->animator->enabled());
    EXPECT_EQ(picture.localScale(), (engine::Vector3{1, 1, 1})) << "pose put back";
    EXPECT_TRUE(view->gameObject()->activeSelf()) << "canSetActive false leaves it shown";

    // CantDeActive is still false from above, so with canSetActive true the hide now goes all the
    // way.
    view->Run(true);
    view->DeActive();
    EXPECT_FALSE(view->gameObject()->activeSelf());
}

TEST_F(StickerTabTest, AStickerWithoutACatalogueEntryDrawsAnEmptyCardWhoseTapsDoNothing) {
    auto* card = StickerScreens::CardRow().Instantiate(&canvas->transform())->GetComponent<StickerCardController>();
    // Replaces the catalogue of this one card with an empty one, so the lookup for JokerCry finds
    // no entry.
    card->NodeStickerData = std::make_shared<NodeStickerData>();
    // Counted beforehand, so the test asks for exactly one new error whatever was logged earlier.
    const size_t errors = log->Count(engine::Log::Level::Error);
    card->Init(false, S::JokerCry);
    EXPECT_EQ(log->Count(engine::Log::Level::Error), errors + 1);
    EXPECT_EQ(card->stickerController.get(), nullptr);
    // The card remembers its sticker even though it has no view to show for it.
    EXPECT_EQ(card->Sticker(), S::JokerCry);
    const std::string before = Toast();
    card->OnClick();
    EXPECT_EQ(Toast(), before) << "no lock notice";
}

// Reads the shipped catalogue by itself and needs no scene or profile, hence no fixture. A sticker
// without an entry answers false instead of failing.
TEST(StickerCatalogueTest, SeasonStickersAreTheFamilyOfTheirView) {
    auto catalogue = NodeStickerData::Shipped();
    EXPECT_TRUE(catalogue->IsStickerSeason(S::ArcherSurprise));
    EXPECT_FALSE(catalogue->IsStickerSeason(S::JokerCry));
    EXPECT_FALSE(catalogue->IsStickerSeason(S::None)) << "no entry";
}

}  // namespace
