// The segmented bar: dividers made from the template on demand, never removed, all as wide as one
// segment of the bar's length.
#include <gtest/gtest.h>

#include <vector>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/RectTransform.h"
#include "shell/NodeProgress.h"
#include "shell/ProgresController.h"

using namespace game;
using namespace engine::ui;

namespace {

// Init is called in each test rather than here, so a test can set IsDecCount or space first.
class ProgresControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        bar = RectTransform::Create("Bar");
        bar->SetSizeDelta({600, 40});
        RectTransform* divider = RectTransform::Create("Divider");
        divider->SetSizeDelta({10, 36});
        // The template is only a source: it sits on a node of its own, outside the bar, and is
        // switched off, so the tests can tell a copy by its parent and its active state.
        templateNode = divider->gameObject()->AddComponent<NodeProgress>();
        divider->gameObject()->SetActive(false);
        progress = bar->gameObject()->AddComponent<ProgresController>();
        progress->node = templateNode;
    }
    std::vector<float> Widths() const {
        std::vector<float> out;
        for (const auto& n : progress->nodeCollection) out.push_back(n->GetRectTransform()->sizeDelta().x);
        return out;
    }

    engine::Scene scene;
    RectTransform* bar = nullptr;
    NodeProgress* templateNode = nullptr;
    ProgresController* progress = nullptr;
};

TEST_F(ProgresControllerTest, DividersAreMadeOnceAndResizedForEveryCount) {
    // Four segments need three dividers between them, each 600 / 4 = 150 wide.
    progress->Init(4);
    EXPECT_EQ(Widths(), (std::vector<float>{150, 150, 150}));
    for (const auto& n : progress->nodeCollection) {
        EXPECT_EQ(n->transform().parent(), &bar->transform());
        EXPECT_TRUE(n->gameObject()->activeSelf());
        EXPECT_NEAR(n->GetRectTransform()->sizeDelta().y, 36, 0.01f);
        EXPECT_NE(n.get(), templateNode);
    }
    // Two segments need one divider, yet the three made before stay and all take the new width,
    // 600 / 2 = 300.
    progress->Init(2);
    EXPECT_EQ(Widths(), (std::vector<float>{300, 300, 300}));
    EXPECT_EQ(bar->transform().childCount(), 3);
    EXPECT_NEAR(templateNode->GetRectTransform()->sizeDelta().x, 10, 0.01f);
}

TEST_F(ProgresControllerTest, CountWithoutIsDecCountAndTheExtraSpace) {
    progress->IsDecCount = false;
    progress->space = 60;
    // Without IsDecCount the count is not lowered by one, so 3 makes three dividers. The space is
    // added to the bar's length before the division: (600 + 60) / 3 = 220.
    progress->Init(3);
    EXPECT_EQ(Widths(), (std::vector<float>{220, 220, 220}));
}

TEST_F(ProgresControllerTest, ACountBelowOneLeavesTheBarAsItIs) {
    progress->Init(4);
    progress->Init(0);
    progress->Init(-2);
    EXPECT_EQ(Widths(), (std::vector<float>{150, 150, 150}));
}

}  // namespace
