// State widgets: the grey-out switch with and without remembered colours, the badge, the layout
// snapshot, the event relay's switch and the button that copies the player's id.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/DSOUi.h"
#include "data/DataController.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Material.h"
#include "engine/Transform.h"
#include "engine/platform/DesktopClipboard.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "shell/AlarmController.h"
#include "shell/Authorization.h"
#include "shell/CopyCtrl.h"
#include "shell/DisplayModeController.h"
#include "shell/EventManager.h"
#include "shell/ObjectDefult.h"
#include "support/LogCapture.h"
#include "support/UiFixture.h"

using namespace engine;
using namespace engine::ui;
using namespace game;

namespace {

// Drives small widgets through their own calls and checks the objects they change. The grey-out
// tests share a card whose disabled colour comes from a data hub in the scene, and each calls
// Init() without an argument before it switches the look. The badge, snapshot and copy tests build
// their own objects under the fixture's root, while the relay needs only a bare scene.
constexpr Color kDisabled{0.4f, 0.42f, 0.45f, 1};
constexpr Color kGold{1, 0.8f, 0.1f, 1};

// A card: its frame takes the disabled colour, its art the grey material; the data hub holds
// the designer's disabled colour.
class GreyOutTest : public test::UiFixture {
protected:
    // The base SetUp runs first because the card is built under the root it provides. The hub gets
    // its colours before the switch exists, so the disabled colour is there whenever the switch
    // asks for it.
    void SetUp() override {
        UiFixture::SetUp();
        auto* hub = scene.CreateObject("DataController")->AddComponent<DataController>();
        auto ui = std::make_shared<DSOUi>();
        ui->CoreGrayColor.DeActiveColor = kDisabled;
        hub->CoreDataUi = ui;
        frame = UiFactory::CreatePanel("Card", root, Color::white());
        art = UiFactory::CreatePanel("Art", frame->rectTransform(), kGold);
        grey = frame->gameObject()->AddComponent<DisplayModeController>();
        // The two lists are treated differently: images in imgCollection change material and keep
        // their colour, those in colorCollection change colour. Each image is in one list only, so
        // the tests can tell the two effects apart.
        grey->imgCollection = {art};
        grey->colorCollection = {frame};
    }

    Image* frame = nullptr;
    Image* art = nullptr;
    DisplayModeController* grey = nullptr;
};

TEST_F(GreyOutTest, RememberedColoursComeBackAndTheMaterialGoesOnEveryRound) {
    // Set before Init(), which remembers the colours when this flag is on.
    grey->isSaveDefultColor = true;
    grey->Init();
    // The second round catches what one round would miss: grey remembered as if it were the
    // original colour, or a second entry added to the saver.
    for (int round = 1; round <= 2; ++round) {
        grey->Init(false);
        EXPECT_EQ(frame->color(), kDisabled) << round;
        EXPECT_EQ(art->material(), Material::Greyscale()) << round;
        EXPECT_EQ(art->color(), kGold) << round;  // not a coloured image
        grey->Init(true);
        EXPECT_EQ(frame->color(), Color::white()) << round;
        EXPECT_EQ(art->material(), nullptr) << round;
    }
    // Each disable remembers the colour it replaces: white, once.
    EXPECT_EQ(grey->defultColorSaver.size(), 1u);
}

TEST_F(GreyOutTest, WithoutRememberingEnablingRestoresTheMaterialButNotTheColour) {
    grey->Init();
    grey->Init(false);
    EXPECT_EQ(frame->color(), kDisabled);
    EXPECT_EQ(art->material(), Material::Greyscale());
    // The material needs no memory, since enabling simply clears it. The colour does: with an
    // empty saver there is nothing to put back, so the frame stays at the disabled colour.
    grey->Init(true);
    EXPECT_EQ(art->material(), nullptr);
    EXPECT_EQ(frame->color(), kDisabled);
    EXPECT_TRUE(grey->defultColorSaver.empty());
}

TEST_F(GreyOutTest, AfterForgettingTheColoursEnablingLeavesThemAsTheyAre) {
    grey->isSaveDefultColor = true;
    grey->Init();
    grey->Init(false);
    // Drops the remembered white. If it were still held, Init(true) would paint it over the gold
    // that the next card has just been given.
    grey->ResetVariable();
    frame->SetColor(kGold);  // showing another card
    grey->Init(true);
    EXPECT_EQ(frame->color(), kGold);
    EXPECT_EQ(art->material(), nullptr);
}

TEST_F(GreyOutTest, AnImageWithoutAColourOfItsOwnTakesTheFirstOneRemembered) {
    grey->isSaveDefultColor = true;
    grey->Init();
    Image* badge = UiFactory::CreatePanel("Badge", frame->rectTransform(), kGold);
    grey->colorCollection.push_back(badge);  // added after the colours were remembered
    // The saver holds one entry, the frame's white at index 0. The badge is at index 1 with no
    // entry of its own, so it takes entry 0 and turns from gold to white.
    grey->SetColor(true);
    EXPECT_EQ(badge->color(), Color::white());
}

// ---- The badge ---------------------------------------------------------------------------------

class StateWidgetTest : public test::UiFixture {};

TEST_F(StateWidgetTest, ABadgeShowsItsCountHidesANumberOfNoneAndStillWritesTheCountWhenHidden) {
    GameObject* icon = UiFactory::CreatePanel("Icon", root)->gameObject();
    auto* badge = icon->AddComponent<AlarmController>();
    GameObject* alarm = UiFactory::CreatePanel("Alarm", icon->GetComponent<RectTransform>())->gameObject();
    Label* number = UiFactory::CreateLabel("txtNumber", alarm->GetComponent<RectTransform>(), "");
    badge->objAlarm = alarm;
    badge->txtNumber = number;
    // Both start hidden, so whatever the first case finds shown was switched on by Init.
    alarm->SetActive(false);
    number->gameObject()->SetActive(false);

    struct Case {
        bool active;
        int count;
        bool badgeShown, numberShown;
        std::string text;
    };
    // The cases run on the same badge and build on one another. A count of 0 hides the number
    // without writing it, so the "3" of the first case is still there; any other count is written
    // and shown, even -2, and even while the badge itself is hidden.
    for (const Case& c : {Case{true, 3, true, true, "3"}, Case{true, 0, true, false, "3"},
                          Case{false, 5, false, true, "5"}, Case{true, -2, true, true, "-2"}}) {
        badge->Init(c.active, c.count);
        std::string what = std::to_string(c.active) + "," + std::to_string(c.count);
        EXPECT_EQ(alarm->activeSelf(), c.badgeShown) << what;
        // activeSelf reads the object's own switch, not its parent's, so the number counts as
        // shown in the third case although the alarm around it is off.
        EXPECT_EQ(number->gameObject()->activeSelf(), c.numberShown) << what;
        EXPECT_EQ(number->text(), c.text) << what;
    }
    // The last case left the number shown, so finding it hidden proves that this call switched it
    // off.
    badge->Init(true);  // a badge without a number
    EXPECT_TRUE(alarm->activeSelf());
    EXPECT_FALSE(number->gameObject()->activeSelf());
}

// ---- The layout snapshot -----------------------------------------------------------------------

TEST_F(StateWidgetTest, ASnapshotPutsBackAHiddenRectangleThatWasShownAndMoved) {
    RectTransform* rect = UiFactory::CreatePanel("Sticker", root)->rectTransform();
    rect->SetAnchoredPosition({10, 20});
    rect->SetSizeDelta({120, 80});
    rect->transform().SetLocalEulerAngles({0, 0, 15});
    rect->transform().SetLocalScale({1, 1, 1});
    rect->gameObject()->SetActive(false);
    // The values are taken here, at construction, so the rectangle has to be hidden and in place
    // already; the hidden state is part of what Reset restores.
    ObjectDefult snapshot(*rect);

    rect->gameObject()->SetActive(true);  // an animation shows and moves it
    rect->SetAnchoredPosition({300, -40});
    rect->SetSizeDelta({200, 200});
    rect->transform().SetLocalEulerAngles({0, 0, 90});
    rect->transform().SetLocalScale({1.5f, 1.5f, 1});
    snapshot.Reset();

    EXPECT_FALSE(rect->gameObject()->activeSelf());
    EXPECT_EQ(rect->anchoredPosition(), (Vector2{10, 20}));
    EXPECT_EQ(rect->sizeDelta(), (Vector2{120, 80}));
    EXPECT_EQ(rect->transform().localEulerAngles(), (Vector3{0, 0, 15}));
    EXPECT_EQ(rect->transform().localScale(), (Vector3{1, 1, 1}));

    RectTransform* gone = UiFactory::CreatePanel("Gone", root)->rectTransform();
    ObjectDefult orphan(*gone);
    Destroy(gone->gameObject());
    // Destruction takes effect at the end of a frame, so without this step Reset would still find
    // the rectangle. The check is that Reset returns without touching the freed object.
    scene.Step(1.0f / 60);
    orphan.Reset();  // nothing once the rectangle is gone
}

// ---- Relays and the copy button ----------------------------------------------------------------

TEST(EventManagerTest, RunsItsCallsOnlyWhileSwitchedOn) {
    Scene scene;
    auto* relay = scene.CreateObject("Relay")->AddComponent<EventManager>();
    int calls = 0;
    relay->myEvent.AddListener([&] { ++calls; });
    relay->OnEvent();
    // The listener stays registered; only the switch changes. The call before it counts and the
    // one after does not, which leaves the total at 1.
    relay->CanInvokeEvent = false;
    relay->OnEvent();
    EXPECT_EQ(calls, 1);
}

TEST_F(StateWidgetTest, TheCopyButtonPutsThePlayersIdOnTheClipboard) {
    auto clipboard = std::make_shared<DesktopClipboard>();
    // The platform uses this clipboard from here on, and the test keeps its own pointer to read
    // the list of copied texts.
    Platform::SetClipboard(clipboard);
    Button* copy = UiFactory::CreateButton("Copy", root, "copy");
    copy->gameObject()->AddComponent<CopyCtrl>();
    {
        // Captured in a block of its own, so the single warning belongs to the first press alone.
        test::LogCapture log;
        ASSERT_TRUE(ui.Click("Copy"));  // no start-up component yet
        EXPECT_TRUE(clipboard->copied().empty());
        EXPECT_EQ(log.Count(Log::Level::Warning), 1u);
    }
    // Added after the copy button, which still finds it: the id is looked up on a press, not when
    // the button is created.
    scene.CreateObject("Authorization")->AddComponent<Authorization>()->user.userId = "u-5d21";
    ASSERT_TRUE(ui.Click("Copy"));
    EXPECT_EQ(clipboard->copied(), (std::vector<std::string>{"u-5d21"}));
    EXPECT_EQ(Platform::Clipboard()->Text(), "u-5d21");
}

}  // namespace
