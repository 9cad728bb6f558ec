// UI pointer input: the front-most widget takes clicks, disabled widgets and canvas groups, presses
// released elsewhere, masks, inactive widgets and several pointers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Scene.h"
#include "engine/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiTester.h"
#include "support/UiFixture.h"

using namespace engine;
using namespace engine::ui;

namespace {

class UiInputTest : public test::UiFixture {
protected:

    // A button at the screen centre that records its clicks under `name`.
    Button* MakeButton(const std::string& name, RectTransform* parent = nullptr) {
        Button* b = UiFactory::CreateButton(name, parent ? parent : root, name);
        b->onClick.AddListener([this, name] { clicks.push_back(name); });
        return b;
    }

    std::vector<std::string> clicks;
};

TEST_F(UiInputTest, ClicksReachTheFrontMostWidget) {
    Button* back = MakeButton("Back");
    Button* front = MakeButton("Front");
    ui.Click("Canvas/Front");
    EXPECT_EQ(clicks, std::vector<std::string>{"Front"});
    // The later sibling is in front; moving it first puts it behind.
    front->transform().SetAsFirstSibling();
    ui.ClickAt({540, 960});
    EXPECT_EQ(clicks.back(), "Back");
    // A canvas with a higher sorting order covers the first canvas, whatever the creation order.
    Canvas* overlay = UiFactory::CreateCanvas("Overlay", 10);
    MakeButton("Top", overlay->rectTransform());
    canvas->SetSortingOrder(20);
    ui.ClickAt({540, 960});
    EXPECT_EQ(clicks.back(), "Back");
    canvas->SetSortingOrder(0);
    ui.ClickAt({540, 960});
    EXPECT_EQ(clicks.back(), "Top");
    (void)back;
}

TEST_F(UiInputTest, ALabelOnAButtonPassesTheClickToTheButton) {
    Button* b = MakeButton("Play");
    b->gameObject()->GetComponentInChildren<Label>()->SetRaycastTarget(true);
    EXPECT_EQ(UiSystem::Of(scene).Raycast({540, 960})->name(), "Text");
    ui.Click("Play");
    EXPECT_EQ(clicks, std::vector<std::string>{"Play"});
}

TEST_F(UiInputTest, ADisabledButtonIgnoresClicksAndStillCoversWhatIsBehind) {
    MakeButton("Behind");
    Button* b = MakeButton("Disabled");
    int downs = 0;
    b->onPointerDown.AddListener([&] { ++downs; });
    b->SetInteractable(false);
    ui.Click("Disabled");
    EXPECT_TRUE(clicks.empty());
    EXPECT_EQ(downs, 0);
    EXPECT_EQ(b->currentState(), Selectable::State::Disabled);
    b->SetInteractable(true);
    ui.Click("Disabled");
    EXPECT_EQ(clicks, std::vector<std::string>{"Disabled"});
    EXPECT_EQ(downs, 1);
    // Code presses obey the same rule.
    b->SetInteractable(false);
    b->Press();
    EXPECT_EQ(clicks.size(), 1u);
}

TEST_F(UiInputTest, CanvasGroupsSwitchInteractionAndPointerBlocking) {
    MakeButton("Behind");
    Button* front = MakeButton("Front");
    CanvasGroup* group = front->gameObject()->AddComponent<CanvasGroup>();
    group->interactable = false;
    ui.ClickAt({540, 960});
    EXPECT_TRUE(clicks.empty());  // covered by a button that cannot be used
    scene.Step(1.0f / 60);
    EXPECT_EQ(front->currentState(), Selectable::State::Disabled);
    group->blocksRaycasts = false;
    ui.ClickAt({540, 960});
    EXPECT_EQ(clicks, std::vector<std::string>{"Behind"});
    // A graphic that is not a raycast target lets the pointer through too.
    group->blocksRaycasts = true;
    group->interactable = true;
    front->gameObject()->GetComponent<Image>()->SetRaycastTarget(false);
    ui.ClickAt({540, 960});
    EXPECT_EQ(clicks.back(), "Behind");
}

TEST_F(UiInputTest, ReleasingElsewhereIsNoClickButEndsThePress) {
    Button* b = MakeButton("Button");
    int downs = 0, ups = 0;
    b->onPointerDown.AddListener([&] { ++downs; });
    b->onPointerUp.AddListener([&] { ++ups; });
    ui.PointerDown({540, 960});
    EXPECT_TRUE(b->isPointerDown());
    EXPECT_EQ(b->currentState(), Selectable::State::Pressed);
    ui.PointerUp({50, 50});
    EXPECT_TRUE(clicks.empty());
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(ups, 1);
    EXPECT_FALSE(b->isPointerDown());
}

TEST_F(UiInputTest, SwitchingUiInputOffSendsPointersToTheWorld) {
    MakeButton("Button");
    std::vector<PointerPhase> world;
    Input::SetWorldHandler([&](const PointerEvent& e) {
        world.push_back(e.phase);
        return true;
    });
    // Over the button the UI takes the press and keeps its drag and release.
    ui.DragAt({540, 960}, {0, 5}, 1, 0);
    EXPECT_TRUE(world.empty());
    EXPECT_EQ(clicks.size(), 1u);  // a short move is still a click
    clicks.clear();
    // Away from any widget the world gets everything.
    ui.DragAt({100, 100}, {0, 50}, 2, 0);
    EXPECT_EQ(world.size(), 4u);
    world.clear();
    Input::SetUiEnabled(false);
    ui.Click("Button");
    EXPECT_TRUE(clicks.empty());
    EXPECT_EQ(world, (std::vector<PointerPhase>{PointerPhase::Down, PointerPhase::Up}));
    Input::SetUiEnabled(true);
    ui.Click("Button");
    EXPECT_EQ(clicks.size(), 1u);
}

// UI input switched off between a press and its release: the release goes to the world, so the
// UI never hears it. The next press must end the old one, not leave the button pressed or let
// the old press swallow the world's drags.
TEST_F(UiInputTest, APressWhoseReleaseTheUiMissedEndsAtTheNextPress) {
    Button* b = MakeButton("Button");
    int ups = 0;
    b->onPointerUp.AddListener([&] { ++ups; });
    std::vector<PointerPhase> world;
    Input::SetWorldHandler([&](const PointerEvent& e) {
        world.push_back(e.phase);
        return true;
    });
    ui.PointerDown({540, 960});
    EXPECT_TRUE(b->isPointerDown());
    Input::SetUiEnabled(false);
    ui.PointerUp({540, 960});
    Input::SetUiEnabled(true);
    world.clear();
    // A world drag away from every widget.
    ui.DragAt({100, 100}, {0, 50}, 2, 0);
    EXPECT_EQ(world, (std::vector<PointerPhase>{PointerPhase::Down, PointerPhase::Drag, PointerPhase::Drag,
                                                 PointerPhase::Up}));
    EXPECT_FALSE(b->isPointerDown());
    EXPECT_NE(b->currentState(), Selectable::State::Pressed);
    EXPECT_EQ(ups, 1);
    EXPECT_TRUE(clicks.empty());
    // The button works as before.
    ui.Click("Button");
    EXPECT_EQ(clicks, std::vector<std::string>{"Button"});
}

TEST_F(UiInputTest, MasksCutThePointerAsTheyCutTheDrawing) {
    RectTransform* view = RectTransform::Create("View", root);
    view->SetSizeDelta({200, 200});
    view->gameObject()->AddComponent<RectMask>();
    Button* b = MakeButton("Inside", view);
    b->rectTransform()->SetSizeDelta({600, 100});
    ui.ClickAt({540 + 250, 960});  // drawn outside the mask: cut away
    EXPECT_TRUE(clicks.empty());
    ui.ClickAt({540 + 50, 960});
    EXPECT_EQ(clicks, std::vector<std::string>{"Inside"});
}

TEST_F(UiInputTest, InactiveOrDestroyedWidgetsTakeNoEvents) {
    Button* b = MakeButton("Button");
    b->onClick.AddListener([b] { Destroy(b->gameObject()); });
    ui.Click("Button");
    EXPECT_EQ(clicks.size(), 1u);
    ui.ClickAt({540, 960});  // pending removal: not hit any more
    EXPECT_EQ(clicks.size(), 1u);
    scene.Step(1.0f / 60);
    Button* other = MakeButton("Other");
    other->gameObject()->SetActive(false);
    EXPECT_FALSE(ui.Click("Other"));
    ui.ClickAt({540, 960});
    EXPECT_EQ(clicks.size(), 1u);
}

TEST_F(UiInputTest, EachPointerKeepsItsOwnPress) {
    Button* left = MakeButton("Left");
    left->rectTransform()->SetAnchoredPosition({-300, 0});
    Button* right = MakeButton("Right");
    right->rectTransform()->SetAnchoredPosition({300, 0});
    ui.PointerDown({240, 960}, 1);
    ui.PointerDown({840, 960}, 2);
    ui.PointerUp({840, 960}, 2);
    ui.PointerUp({240, 960}, 1);
    EXPECT_EQ(clicks, (std::vector<std::string>{"Right", "Left"}));
}

}  // namespace
