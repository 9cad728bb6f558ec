// Popup pages and the two popup layers: the pop-in and the click of a page opened and closed
// through the page stack (applied at the end of the frame) or by itself, and the layers' memory
// of which windows were open.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/actors/AUDGanerate.h"
#include "engine/Audio.h"
#include "engine/GameObject.h"
#include "engine/SilentAudio.h"
#include "engine/Transform.h"
#include "engine/Tweens.h"
#include "engine/ui/PageStack.h"
#include "engine/ui/ScreenRegistry.h"
#include "shell/Page.h"
#include "shell/PopUpCTRL.h"
#include "shell/PopUpOnBackCTRL.h"
#include "support/UiFixture.h"

using namespace engine;
using namespace engine::ui;
using game::Page;
namespace w = engine::ui::widget;

namespace {

// The pop-in is counted in these frames: 20 of them are a third of a second and 30 are half a
// second.
constexpr float kFrame = 1.0f / 60;

class PopupPageTest : public test::UiFixture {
protected:
    // Prepare builds the page from its template without opening it, so each test starts with a
    // closed page. "Back" is the first child of the template's root, and that child is what the
    // pop-in scales.
    void SetUp() override {
        UiFixture::SetUp();
        scene.CreateObject("Audio")->AddComponent<game::AUDGanerate>();
        ScreenTemplate t("setting", ScreenTemplate::Kind::Popup,
                         w::Rect("Setting").Stretch().Children({w::Image("Back").Size(600, 400)}));
        t.Add<Page>().Layer("canvasWindow");
        ScreenRegistry::Register(t);
        stack.SetLayer("canvasWindow", root);
        GameObject* built = stack.Prepare("setting");
        ASSERT_NE(built, nullptr);
        page = built->GetComponent<Page>();
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) scene.Step(kFrame);
    }
    float BackScale() const { return page->gameObject()->transform().GetChild(0)->localScale().x; }
    // This is what the player sees. Page::IsOpen tells what was last asked for, and the two differ
    // between a call to Init or Close and the end of that frame.
    bool Open() const { return page->gameObject()->activeSelf(); }
    int Clicks() const { return audio->PlayCount("buttonClick"); }
    // Half a second is longer than the pop-in, so the page is open and at rest at full scale when
    // this returns.
    void OpenNow() {
        page->Init();
        Step(30);
        ASSERT_TRUE(Open());
    }

    // Member initialisers run before SetUp, so the silent audio is already in use when the fixture
    // creates its objects.
    std::shared_ptr<SilentAudio> audio = Audio::UseSilent();
    PageStack& stack = PageStack::Of(scene);
    Page* page = nullptr;
};

TEST_F(PopupPageTest, InitPopsTheFirstChildInFromEightTenthsWithAnOvershootAndOpensAtTheEndOfTheFrame) {
    page->Init();
    EXPECT_FLOAT_EQ(BackScale(), 0.8f);                      // at once
    EXPECT_EQ(page->background.get(), page->gameObject()->transform().GetChild(0)->gameObject());
    EXPECT_FALSE(Open());                                    // the stack opens it at the end of the frame
    EXPECT_TRUE(page->IsOpen());
    Step();
    EXPECT_TRUE(Open());
    EXPECT_TRUE(stack.IsShown("setting"));

    // The overshoot is over within a few frames, so the largest scale is gathered frame by frame;
    // reading the scale at the end would only find the settled 1.0.
    float highest = 0;
    for (int i = 0; i < 20; ++i) {
        Step();
        highest = std::max(highest, BackScale());
    }
    EXPECT_GT(highest, 1.0f);  // out-back passes full size before it settles
    EXPECT_FLOAT_EQ(BackScale(), 1.0f);
    EXPECT_EQ(Clicks(), 0);
}

TEST_F(PopupPageTest, InitOnAnOpenPageReplaysThePopInAndKeepsItOpen) {
    OpenNow();
    page->Init();
    EXPECT_FLOAT_EQ(BackScale(), 0.8f);
    Step(30);
    EXPECT_TRUE(Open());
    EXPECT_FLOAT_EQ(BackScale(), 1.0f);
}

TEST_F(PopupPageTest, WithoutThePopInThePageOpensAtItsOwnScale) {
    page->IsAnimPopUp = false;
    // A scale of 0.5 is neither the pop-in's start (0.8) nor its end (1.0), so a write by the
    // animation would be noticed.
    page->gameObject()->transform().GetChild(0)->SetLocalScale({0.5f, 0.5f, 0.5f});
    page->Init();
    EXPECT_EQ(Tweens::ActiveCount(), 0);
    Step();
    EXPECT_TRUE(Open());
    EXPECT_FLOAT_EQ(BackScale(), 0.5f);
}

TEST_F(PopupPageTest, CloseClicksOnceForAnOpenPageAndNeverForAClosedOrClosingOne) {
    page->Close();  // never opened
    Step();
    EXPECT_EQ(Clicks(), 0);

    OpenNow();
    page->Close();
    // The page is still active at this point, so Close must go by the requested state. If it
    // looked at activeSelf, the second call would click again.
    page->Close();  // the same frame: already closing
    EXPECT_EQ(Clicks(), 1);
    EXPECT_TRUE(Open());  // until the end of the frame
    EXPECT_FALSE(page->IsOpen());
    Step();
    EXPECT_FALSE(Open());
    // Closing takes the page off the stack as well as hiding it.
    EXPECT_FALSE(stack.Contains("setting"));

    page->Close();  // closed
    Step();
    EXPECT_EQ(Clicks(), 1);
}

TEST_F(PopupPageTest, OpenAndCloseInOneFrameEndAsTheLastOneAsked) {
    OpenNow();
    // Requests made within a frame do not add up; the last one decides what the end of the frame
    // applies. The click belongs to the call to Close, so it has sounded even though the page
    // stays open.
    page->Close();
    page->Init();  // re-opened before the close applied
    Step();
    EXPECT_TRUE(Open());
    EXPECT_EQ(Clicks(), 1);

    page->Close();
    Step();
    ASSERT_FALSE(Open());
    page->Init();
    // The page is not active yet, but its opening is pending, so this Close is accepted and
    // clicks. The total is three: one close that was overruled, one that applied and this one.
    page->Close();  // an opening page counts as open
    Step();
    EXPECT_FALSE(Open());
    EXPECT_EQ(Clicks(), 3);
}

// The stack does not know this page, so there is no end of frame to wait for: the expectations
// follow Init and Close with no step between. The "Back" panel gives the pop-in the first child it
// needs.
TEST_F(PopupPageTest, APageOutsideTheStackOpensAndClosesAtOnce) {
    GameObject* loose = UiFactory::CreatePanel("Loose", root)->gameObject();
    UiFactory::CreatePanel("Back", loose->GetComponent<RectTransform>());
    loose->SetActive(false);
    Page* p = loose->AddComponent<Page>();
    p->Init();
    EXPECT_TRUE(loose->activeSelf());
    p->Close();
    EXPECT_FALSE(loose->activeSelf());
    EXPECT_EQ(Clicks(), 1);
}

// ---- The layers ----------------------------------------------------------------------------------

class PopupLayerTest : public test::UiFixture {
protected:
    // The windows are children of root and the layer component is added to root itself, so
    // position i in a flag list is child i: Setting, RateUs, Quest.
    void SetUp() override {
        UiFixture::SetUp();
        for (const char* name : {"Setting", "RateUs", "Quest"}) windows.push_back(UiFactory::CreatePanel(name, root)->gameObject());
    }
    // Needs at least one flag per window, as the index is not checked.
    void Show(std::vector<bool> open) {
        for (size_t i = 0; i < windows.size(); ++i) windows[i]->SetActive(open[i]);
    }
    std::vector<bool> Shown() const {
        std::vector<bool> out;
        for (GameObject* o : windows) out.push_back(o->activeSelf());
        return out;
    }
    using Flags = std::vector<bool>;

    std::vector<GameObject*> windows;
};

TEST_F(PopupLayerTest, FrontLayerRemembersHidesAndReopensWithoutEverClosingOrForgetting) {
    auto* layer = root->gameObject()->AddComponent<game::PopUpCTRL>();
    Show({true, false, true});
    layer->SetActoveContent(true);  // nothing remembered yet
    EXPECT_EQ(Shown(), (Flags{true, false, true}));

    // Hiding through SetActoveContent first stores which windows are open, then closes them all.
    layer->SetActoveContent(false);
    EXPECT_EQ(layer->activeWindowCollection, (Flags{true, false, true}));
    EXPECT_EQ(Shown(), (Flags{false, false, false}));

    // The memory says {true, false, true}. Re-opening only switches windows on, so the false for
    // window 1 leaves it open and all three end up shown.
    windows[1]->SetActive(true);  // opened meanwhile: re-opening never closes it
    layer->SetActoveContent(true);
    EXPECT_EQ(Shown(), (Flags{true, true, true}));

    // All three windows are open here. Had the forced hide recorded that, the next re-open would
    // show three; it shows {true, false, true}, the older memory.
    layer->ForceSetActoveContent(false);  // remembers nothing
    layer->SetActoveContent(true);        // the memory is kept
    EXPECT_EQ(Shown(), (Flags{true, false, true}));

    // Window 2 has no flag of its own and takes the last one, true, so {false, true} acts as
    // {false, true, true}.
    layer->activeWindowCollection = {false, true};  // shorter than the children: the last flag
    layer->ForceSetActoveContent(false);
    layer->SetActoveContent(true);
    EXPECT_EQ(Shown(), (Flags{false, true, true}));

    layer->Init();
    EXPECT_EQ(Shown(), (Flags{false, false, false}));
    EXPECT_EQ(layer->childCollection.size(), 3u);
}

TEST_F(PopupLayerTest, BackLayerRecordsOnAFreshReopenAndReopensTheSameWindowsTwice) {
    Show({false, true, true});
    // The windows are arranged before the component is added, because it collects its children
    // when it is enabled.
    auto* layer = root->gameObject()->AddComponent<game::PopUpOnBackCTRL>();
    EXPECT_EQ(layer->childCollection.size(), 3u);  // collected when first enabled
    EXPECT_FALSE(layer->CanShowSafeArea());

    // The argument works the other way round from the front layer's: false asks for the windows
    // back, true hides them. With an empty memory, false stores the current state instead.
    layer->ForceActive(false);  // nothing remembered: records, hides nothing
    EXPECT_EQ(layer->checkIsActive, (Flags{false, true, true}));
    EXPECT_EQ(Shown(), (Flags{false, true, true}));

    // Init hides the windows but keeps the memory stored above, so the next ForceActive(false)
    // brings back windows 1 and 2. With nothing open, the safe area may show.
    layer->Init();
    EXPECT_EQ(Shown(), (Flags{false, false, false}));
    EXPECT_TRUE(layer->CanShowSafeArea());
    layer->ForceActive(false);
    EXPECT_EQ(Shown(), (Flags{false, true, true}));

    Show({true, false, false});
    // Hiding records afresh: {true, false, false} replaces the earlier {false, true, true}, and
    // both re-opens below use it.
    layer->ForceActive(true);
    EXPECT_EQ(Shown(), (Flags{false, false, false}));
    layer->ForceActive(false);
    EXPECT_EQ(Shown(), (Flags{true, false, false}));
    layer->ForceActive(false);  // the memory stays: no change
    EXPECT_EQ(Shown(), (Flags{true, false, false}));
    EXPECT_EQ(layer->checkIsActive, (Flags{true, false, false}));
}

}  // namespace
