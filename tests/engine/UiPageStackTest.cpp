// The page stack: pushes and pops apply at the end of the frame (a page closes itself from its
// own button), screens cover the pages below and popups do not, pages hear when they are shown
// and hidden, pages go under their layers, and the back key reaches the shell's handler.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/IStackPage.h"
#include "engine/ui/PageStack.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenRegistry.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/WidgetDecl.h"
#include "support/LogCapture.h"
#include "support/UiFixture.h"

using namespace engine;
using namespace engine::ui;
namespace w = engine::ui::widget;

namespace {

// Writes what happens to its page into a shared journal.
class Journal : public Behaviour, public IStackPage {
public:
    // One pointer serves all Journal components, so lines from different pages land in one list in
    // the order they happened. SetUp points it at the fixture's vector, and TearDown clears it
    // before that vector is destroyed.
    static inline std::vector<std::string>* lines = nullptr;
    void OnPageShown() override { Note("shown"); }
    void OnPageHidden() override { Note("hidden"); }

private:
    // The line starts with the name of the page's root object, not the name it was registered
    // under: page "menu" writes "Menu shown". With no journal set, the note is dropped.
    void Note(const char* what) {
        if (lines) lines->push_back(gameObject()->name() + " " + what);
    }
};

class UiPageStackTest : public test::UiFixture {
protected:
    // The base SetUp runs first because the layer set at the end needs root. Pages are only
    // registered here; none is built until a test pushes or prepares it.
    void SetUp() override {
        UiFixture::SetUp();
        Journal::lines = &journal;
        // A screen and a popup on the canvas layer, each with a close button; a screen with its
        // own canvas; a row.
        Page("menu", ScreenTemplate::Kind::Screen);
        Page("shop", ScreenTemplate::Kind::Screen);
        Page("info", ScreenTemplate::Kind::Popup);
        Page("offer", ScreenTemplate::Kind::Popup);
        ScreenTemplate full("full", ScreenTemplate::Kind::Screen, w::Canvas("Full", 5));
        full.Add<Journal>();
        ScreenRegistry::Register(full);
        ScreenRegistry::Register(ScreenTemplate("row", ScreenTemplate::Kind::Row, w::Rect("Row")));
        // Must name the same layer as Page() does, otherwise those pages would not be placed under
        // root.
        stack.SetLayer("windows", root);
    }
    void TearDown() override { Journal::lines = nullptr; }

    // Registers a page whose root widget is the name with a capital first letter, so "info" is
    // built as "Info" and its button is clicked as "Info/Close". The name must be non-empty and
    // start with a lowercase ASCII letter, because the shift from 'a' to 'A' is applied without a
    // check.
    void Page(const std::string& name, ScreenTemplate::Kind kind) {
        std::string title = name;
        title[0] = static_cast<char>(title[0] - 'a' + 'A');
        ScreenTemplate t(name, kind, w::Image(title).Size(400, 300).Children({w::Button("Close").Text("x")}));
        t.Add<Journal>().Close("Close").Layer("windows");
        ScreenRegistry::Register(t);
    }
    // Runs one frame of a sixtieth of a second. Queued pushes and pops take effect inside it, so
    // tests look at the state before and after this call.
    void Step() { scene.Step(1.0f / 60); }
    // Asks the object itself rather than the stack, so the two can be compared. A page that was
    // never built has no instance and counts as inactive.
    bool Active(const char* name) {
        GameObject* o = stack.Instance(name);
        return o && o->activeInHierarchy();
    }
    // Hands over the lines gathered since the last call and starts afresh. The clear() is needed
    // because a moved-from vector has no guaranteed content; Journal::lines still points at the
    // same vector, so later notes keep arriving.
    std::vector<std::string> Heard() {
        std::vector<std::string> out = std::move(journal);
        journal.clear();
        return out;
    }

    // The scene belongs to the base fixture and is therefore constructed before this reference is
    // bound.
    PageStack& stack = PageStack::Of(scene);
    std::vector<std::string> journal;
};

TEST_F(UiPageStackTest, APushAppliesAtTheEndOfTheFrameAndBuildsThePageOnce) {
    stack.Push("menu");
    EXPECT_EQ(stack.Instance("menu"), nullptr);  // nothing yet
    EXPECT_TRUE(stack.pages().empty());
    Step();
    ASSERT_NE(stack.Instance("menu"), nullptr);
    EXPECT_EQ(stack.pages(), (std::vector<std::string>{"menu"}));
    EXPECT_TRUE(stack.IsShown("menu"));
    EXPECT_EQ(stack.Instance("menu")->transform().parent(), &root->transform());
    EXPECT_EQ(Heard(), (std::vector<std::string>{"Menu shown"}));

    GameObject* first = stack.Instance("menu");
    // Both requests wait in the queue and are applied in order within one frame. They do not
    // cancel out: the page hears "hidden" and then "shown", although it is on the stack before and
    // after.
    stack.Pop();
    stack.Push("menu");
    Step();
    EXPECT_EQ(stack.Instance("menu"), first);  // kept while hidden, shown again
    EXPECT_EQ(Heard(), (std::vector<std::string>{"Menu hidden", "Menu shown"}));
}

TEST_F(UiPageStackTest, APageClosesItselfFromItsOwnButtonAtTheEndOfTheFrame) {
    stack.Push("menu");
    stack.Push("info");
    Step();
    // Throws away the two "shown" lines, so the check at the end sees only what the click caused.
    Heard();
    bool stillThereDuringTheClick = false;
    // The listener can only be added once the page is built, hence the Step above. It records
    // whether the page is still on the stack while the click is being handled.
    stack.Instance("info")->transform().Find("Close")->gameObject()->GetComponent<Button>()->onClick.AddListener(
        [&] { stillThereDuringTheClick = stack.Contains("info"); });
    ASSERT_TRUE(ui.Click("Info/Close"));
    EXPECT_TRUE(stillThereDuringTheClick);
    EXPECT_TRUE(Active("info"));  // until the end of the frame
    Step();
    EXPECT_FALSE(Active("info"));
    EXPECT_EQ(stack.pages(), (std::vector<std::string>{"menu"}));
    EXPECT_EQ(Heard(), (std::vector<std::string>{"Info hidden"}));
}

TEST_F(UiPageStackTest, ScreensCoverThePagesBelowAndPopupsShowOverThem) {
    struct Move {
        const char* op;  // "push NAME", "pop", "pop NAME"
        std::vector<std::string> shown;
        std::vector<std::string> heard;
    };
    // The rows share one stack, so each starts from the state the previous one left. Pushing shop
    // over menu and info hides them from the top down before shop is shown. Popping shop from
    // under offer leaves offer alone and shows the uncovered pages from the bottom up: menu, then
    // info.
    std::vector<Move> moves = {
        {"push menu", {"menu"}, {"Menu shown"}},
        {"push info", {"menu", "info"}, {"Info shown"}},
        {"push shop", {"shop"}, {"Info hidden", "Menu hidden", "Shop shown"}},
        {"push offer", {"shop", "offer"}, {"Offer shown"}},
        {"pop shop", {"menu", "info", "offer"}, {"Shop hidden", "Menu shown", "Info shown"}},
        {"push info", {"menu", "offer", "info"}, {}},  // moved to the top, already shown
        {"pop", {"menu", "offer"}, {"Info hidden"}},
        {"pop menu", {"offer"}, {"Menu hidden"}},
    };
    for (const Move& m : moves) {
        std::string op = m.op;
        // rfind with position 0 is a prefix test. The name starts after the five characters of
        // "push " or the four of "pop ", so "pop shop" gives "shop".
        if (op.rfind("push ", 0) == 0) stack.Push(op.substr(5));
        else if (op == "pop") stack.Pop();
        else stack.Pop(op.substr(4));
        Step();
        std::vector<std::string> shown;
        for (const char* name : {"menu", "shop", "info", "offer"})
            if (stack.IsShown(name)) shown.push_back(name);
        std::vector<std::string> expectedShown = m.shown;
        // The table lists pages in stack order while the loop collects them in a fixed order. Both
        // are sorted, so only membership is compared here.
        std::sort(expectedShown.begin(), expectedShown.end());
        std::sort(shown.begin(), shown.end());
        EXPECT_EQ(shown, expectedShown) << m.op;
        for (const char* name : {"menu", "shop", "info", "offer"})
            EXPECT_EQ(Active(name), stack.IsShown(name)) << m.op << ": " << name;
        // The order of the lines counts here, unlike in the shown list. The call also empties the
        // journal for the next row.
        EXPECT_EQ(Heard(), m.heard) << m.op;
    }
    EXPECT_EQ(stack.pages(), (std::vector<std::string>{"offer"}));
    // The top page of a layer is drawn last.
    stack.Push("info");
    Step();
    // Hidden pages stay among root's children, so the index is compared with the full child count
    // and not with the number of pages shown.
    EXPECT_EQ(stack.Instance("info")->transform().GetSiblingIndex(), root->transform().childCount() - 1);
}

TEST_F(UiPageStackTest, PreparedPagesWaitHiddenAndPopHidesAPageShownOutsideTheStack) {
    // Prepare builds the page at once, without waiting for a frame, but leaves it inactive and off
    // the stack. Asking again returns the same object.
    GameObject* info = stack.Prepare("info");
    ASSERT_NE(info, nullptr);
    EXPECT_FALSE(info->activeSelf());
    EXPECT_EQ(stack.Prepare("info"), info);
    EXPECT_TRUE(stack.pages().empty());

    info->SetActive(true);  // opened by its own code
    // The button asks to pop a page the stack does not list, and the live instance must be hidden
    // all the same. The journal holds no "Info shown", because a direct SetActive does not notify
    // the page.
    ASSERT_TRUE(ui.Click("Info/Close"));
    Step();
    EXPECT_FALSE(info->activeSelf());
    EXPECT_EQ(Heard(), (std::vector<std::string>{"Info hidden"}));

    stack.Push("info");
    Step();
    EXPECT_EQ(stack.Instance("info"), info);
    EXPECT_TRUE(info->activeSelf());
}

TEST_F(UiPageStackTest, APageItsOwnCodeHidOnTheStackShowsAgainWhenPushedAndKnowsItsName) {
    stack.Push("menu");
    stack.Push("info");
    Step();
    GameObject* info = stack.Instance("info");
    // NameOf goes from an instance back to its registered name, "info" rather than "Info". Objects
    // that are not pages, and null, give no name.
    EXPECT_EQ(stack.NameOf(info), "info");
    EXPECT_EQ(stack.NameOf(root->gameObject()), "");
    EXPECT_EQ(stack.NameOf(nullptr), "");

    // The stack still lists info as its top page after this. The push below must therefore switch
    // the object on again and not stop at finding the page already in place.
    info->SetActive(false);  // a popup layer hides its windows by itself
    stack.Push("info");
    Step();
    EXPECT_TRUE(info->activeSelf());
    EXPECT_TRUE(stack.IsShown("info"));
}

TEST_F(UiPageStackTest, UnknownNamesAndRowsAreRefusedAtOnce) {
    test::LogCapture log;
    stack.Push("nowhere");
    stack.Push("row");
    // Prepare applies the same check as Push and returns null for a row.
    EXPECT_EQ(stack.Prepare("row"), nullptr);
    Step();
    EXPECT_TRUE(stack.pages().empty());
    EXPECT_TRUE(log.Contains("PageStack: no screen template \"nowhere\""));
    EXPECT_TRUE(log.Contains("PageStack: \"row\" is a row, not a page"));
    stack.Pop("nowhere");
    stack.Pop();  // an empty stack: nothing to do
    Step();
    EXPECT_TRUE(log.Contains("PageStack: no page \"nowhere\" to pop"));
}

TEST_F(UiPageStackTest, PagesGoUnderTheirLayerACanvasStandsAloneAndTheRestOnTheStacksOwnLayer) {
    ScreenTemplate loose("loose", ScreenTemplate::Kind::Popup, w::Rect("Loose"));
    ScreenRegistry::Register(loose);
    ScreenTemplate lost("lost", ScreenTemplate::Kind::Popup, w::Rect("Lost"));
    lost.Layer("no-such-layer");
    ScreenRegistry::Register(lost);
    test::LogCapture log;
    stack.Push("info");
    stack.Push("full");
    stack.Push("loose");
    stack.Push("lost");
    Step();
    // All four pages are built in one frame. The test needs an instance of info even though full,
    // a screen, covers it within that same frame.
    EXPECT_EQ(stack.Instance("info")->transform().parent(), &root->transform());
    EXPECT_EQ(stack.Instance("full")->transform().parent(), nullptr);
    EXPECT_TRUE(stack.Instance("full")->GetComponent<Canvas>()->isRootCanvas());
    Transform* own = stack.Instance("loose")->transform().parent();
    ASSERT_NE(own, nullptr);
    EXPECT_NE(own->gameObject()->GetComponent<Canvas>(), nullptr);
    // An unknown layer is reported, but the page is still built and shares the parent used for
    // pages that name no layer.
    EXPECT_EQ(stack.Instance("lost")->transform().parent(), own);
    EXPECT_TRUE(log.Contains("PageStack: no layer \"no-such-layer\""));
}

TEST_F(UiPageStackTest, ChangesAskedForWhileAPageIsShownWaitForTheNextFrame) {
    ScreenTemplate opener("opener", ScreenTemplate::Kind::Popup, w::Rect("Opener"));
    // The hook only registers a callable method on the page's Journal; the push happens when that
    // method is called.
    opener.Add<Journal>().OnBuilt([this](GameObject& r) {
        // The page asks for another page when it is first shown.
        r.GetComponent<Journal>()->RegisterMethod("open", [this] { stack.Push("offer"); });
    });
    ScreenRegistry::Register(opener);
    stack.Push("opener");
    Step();
    // The call comes between two frames, so the push inside it stays queued: the stack does not
    // contain offer until the next Step.
    stack.Instance("opener")->GetComponent<Journal>()->CallMethod("open");
    EXPECT_FALSE(stack.Contains("offer"));
    Step();
    EXPECT_EQ(stack.pages(), (std::vector<std::string>{"opener", "offer"}));
}

TEST_F(UiPageStackTest, TheBackKeyReachesTheHandlerInTheNextUpdateOncePerPress) {
    int calls = 0;
    stack.Push("menu");
    stack.Push("info");
    Step();
    stack.SetBackHandler([&] {
        ++calls;
        stack.Pop();  // this shell's handler closes the top page
    });
    // A static call, so the sender needs no reference to a stack. The press is remembered, and the
    // handler runs during the next frame.
    PageStack::SendBack();
    EXPECT_EQ(calls, 0);
    Step();
    EXPECT_EQ(calls, 1);
    // The pop made by the handler is applied in the same Step that delivered the key, so one frame
    // is enough to close info.
    EXPECT_EQ(stack.pages(), (std::vector<std::string>{"menu"}));
    Step();
    EXPECT_EQ(calls, 1);

    stack.SetBackHandler(nullptr);
    stack.PressBack();
    Step();  // no handler: the key is left unanswered
    EXPECT_EQ(stack.pages(), (std::vector<std::string>{"menu"}));
}

TEST_F(UiPageStackTest, ClearingTheSceneForgetsPagesLayersAndTheHandler) {
    int calls = 0;
    stack.SetBackHandler([&] { ++calls; });
    stack.Push("menu");
    Step();
    scene.Clear();
    EXPECT_TRUE(stack.pages().empty());
    EXPECT_EQ(stack.Instance("menu"), nullptr);
    // If the handler had survived Clear, this press would raise calls to 1 in the next Step.
    stack.PressBack();
    Step();
    EXPECT_EQ(calls, 0);

    // A page of the new scene goes on the stack's own layer until the shell sets its layers.
    stack.Push("info");
    Step();
    ASSERT_NE(stack.Instance("info"), nullptr);
    // The page names the "windows" layer, which was forgotten with the old scene. Only the
    // presence of a parent is checked, since root was made before Clear.
    EXPECT_NE(stack.Instance("info")->transform().parent(), nullptr);
}

}  // namespace
