// Bringing a list item into view: the content's world position is tweened so the item ends at
// the middle of the 1080 x 1920 screen, the scroll view is off while it moves, and the trophy
// road hears every step of a vertical move.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "backend/SeasionProfile.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "progression/RoadTrophy.h"
#include "shell/ScrollToTarget.h"
#include "support/UiFixture.h"

using namespace game;
using namespace engine::ui;

namespace {

// A 600 x 800 scroll view at the middle of the screen with ten rows 200 units long.
class ScrollToTargetTest : public test::UiFixture {
protected:
    void Build(bool vertical) {
        scroll = UiFactory::CreateScrollView("List", canvas->rectTransform(), vertical, !vertical);
        scroll->movementType = ScrollRect::MovementType::Unrestricted;
        content = scroll->content();
        if (vertical) {
            auto* rows = content->gameObject()->AddComponent<VerticalLayoutGroup>();
            rows->SetChildForceExpandHeight(false);
            content->gameObject()->AddComponent<ContentSizeFitter>()->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
        } else {
            auto* rows = content->gameObject()->AddComponent<HorizontalLayoutGroup>();
            rows->SetChildForceExpandWidth(false);
            content->gameObject()->AddComponent<ContentSizeFitter>()->SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
        }
        for (int i = 0; i < 10; ++i) {
            RectTransform* row = RectTransform::Create("Row" + std::to_string(i), content);
            auto* size = row->gameObject()->AddComponent<LayoutElement>();
            if (vertical) size->SetPreferredHeight(200);
            else size->SetPreferredWidth(200);
            items.push_back(row->gameObject());
        }
        scroller = scroll->gameObject()->AddComponent<ScrollToTarget>();
        scroller->scrollRect = scroll;
        scroller->contentPanel = content;
        scroller->Ease = engine::Ease::Linear;
        scene.Step(1.0f / 60);
    }
    engine::Vector3 ContentAt() const { return content->transform().position(); }
    engine::Vector3 ItemAt(int i) const { return items[static_cast<size_t>(i)]->transform().position(); }

    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
    ScrollToTarget* scroller = nullptr;
    std::vector<engine::GameObject*> items;
};

TEST_F(ScrollToTargetTest, VerticalScrollPutsTheItemBelowTheMiddleByTheOffsetWithTheScrollViewOff) {
    Build(true);
    ASSERT_NEAR(ContentAt().y - ItemAt(1).y, 300, 0.01f);  // the second row is 300 below the content
    scroller->Init(items[1], 100);                          // the UI data's 0.5 s
    EXPECT_FALSE(scroll->enabled());
    EXPECT_EQ(scroller->targetItem.get(), items[1]->GetComponent<RectTransform>());
    scene.Run(0.25f, 0.05f);
    EXPECT_FALSE(scroll->enabled());
    EXPECT_GT(ContentAt().y, 1160);  // on its way down from 1360
    EXPECT_LT(ContentAt().y, 1360);
    scene.Run(0.3f, 0.05f);
    EXPECT_NEAR(ContentAt().y, 960 + 300 - 100, 0.01f);
    EXPECT_TRUE(scroll->enabled());
}

TEST_F(ScrollToTargetTest, VerticalScrollOverAGivenDurationCentresTheItem) {
    Build(true);
    const float distance = ContentAt().y - ItemAt(6).y;
    scroller->Init(items[6], 1.0f);
    scene.Run(0.5f, 0.05f);
    EXPECT_FALSE(scroll->enabled());
    scene.Run(0.55f, 0.05f);
    EXPECT_NEAR(ContentAt().y, 960 + distance, 0.01f);
    EXPECT_NEAR(ItemAt(6).y, 960, 0.01f);
    EXPECT_TRUE(scroll->enabled());

    scroller->Init(items[2], 0.0f);  // at once
    scene.Step(0.05f);
    EXPECT_NEAR(ItemAt(2).y, 960, 0.01f);
    EXPECT_TRUE(scroll->enabled());
}

TEST_F(ScrollToTargetTest, ANewScrollReplacesTheRunningOne) {
    Build(true);
    scroller->Init(items[6], 0.5f);
    scene.Run(0.2f, 0.05f);
    scroller->Init(items[2], 1.0f);
    scene.Run(0.4f, 0.05f);  // the first move would have ended by now
    EXPECT_FALSE(scroll->enabled());
    scene.Run(0.65f, 0.05f);
    EXPECT_NEAR(ItemAt(2).y, 960, 0.01f);
    EXPECT_TRUE(scroll->enabled());

    scroller->Init(items[6], 0.5f);
    scene.Run(0.2f, 0.05f);
    scroller->ScrollInTop(items[6], 0);  // the jump stands; the move is dropped
    const float at = ContentAt().y;
    scene.Run(0.5f, 0.05f);
    EXPECT_NEAR(ContentAt().y, at, 0.01f);
    EXPECT_TRUE(scroll->enabled());
}

TEST_F(ScrollToTargetTest, HorizontalScrollCentresTheItemOnX) {
    Build(false);
    const float distance = ContentAt().x - ItemAt(7).x;
    scroller->Init(items[7], 0.4f, TypeScroller::Vertical);  // the axis argument is not read
    EXPECT_FALSE(scroll->enabled());
    scene.Run(0.45f, 0.05f);
    EXPECT_NEAR(ContentAt().x, 540 + distance, 0.01f);
    EXPECT_NEAR(ItemAt(7).x, 540, 0.01f);
    EXPECT_TRUE(scroll->enabled());
}

TEST_F(ScrollToTargetTest, ScrollInTopJumpsTheItemToTheViewportsBottomEdgeCentredAcross) {
    struct Case {
        const char* what;
        engine::Vector2 viewportPivot;
        int item;
    };
    const Case cases[] = {{"centred viewport", {0.5f, 0.5f}, 6}, {"top-left viewport", {0, 1}, 8}};
    Build(true);
    for (const Case& c : cases) {
        scroll->viewport()->SetPivot(c.viewportPivot);
        scroller->ScrollInTop(items[static_cast<size_t>(c.item)], 500);
        const auto view = scroll->viewport()->GetWorldCorners();
        const auto item = items[static_cast<size_t>(c.item)]->GetComponent<RectTransform>()->GetWorldCorners();
        EXPECT_NEAR(item[0].y, view[0].y, 0.01f) << c.what;  // bottom edges meet
        EXPECT_NEAR((item[0].x + item[2].x) / 2, (view[0].x + view[2].x) / 2, 0.01f) << c.what;
        EXPECT_TRUE(scroll->enabled()) << c.what;
    }
}

TEST_F(ScrollToTargetTest, EveryStepOfAVerticalScrollTellsTheTrophyRoad) {
    // The road docks its league status (row 0 here) while that is low on the screen.
    Build(true);
    auto* road = scene.CreateObject("RoadTrophy")->AddComponent<RoadTrophy>();
    road->statusLeague = items[0]->GetComponent<RectTransform>();
    engine::GameObject* docked = scene.CreateObject("Docked");
    docked->SetActive(false);
    road->statuLeagueOnDownPage = docked;
    scroller->RoadTrophy = road;

    scroller->Init(items[0], 1000);  // row 0 ends 1000 below the middle, off the screen
    scene.Run(0.55f, 0.05f);
    EXPECT_TRUE(docked->activeSelf());

    scroller->Init(items[0], 1.0f);  // back up: row 0 is high enough again after a tenth of the move
    scene.Run(0.3f, 0.05f);
    EXPECT_FALSE(scroll->enabled());
    EXPECT_FALSE(docked->activeSelf());
}

TEST_F(ScrollToTargetTest, AHorizontalScrollDoesNotTellTheTrophyRoad) {
    Build(false);
    auto* road = scene.CreateObject("RoadTrophy")->AddComponent<RoadTrophy>();
    RectTransform* low = RectTransform::Create("LowStatus", canvas->rectTransform());
    low->transform().SetPosition({540, -20, 0});  // would be docked at once if the road were told
    road->statusLeague = low;
    engine::GameObject* docked = scene.CreateObject("Docked");
    docked->SetActive(false);
    road->statuLeagueOnDownPage = docked;
    scroller->RoadTrophy = road;

    scroller->Init(items[5], 0.3f, TypeScroller::Horizontal);
    scene.Run(0.4f, 0.05f);
    EXPECT_FALSE(docked->activeSelf());
    scroller->CallOfPerUpdate();
    EXPECT_TRUE(docked->activeSelf());
}

TEST_F(ScrollToTargetTest, WithoutAnItemNothingMoves) {
    Build(true);
    const engine::Vector3 before = ContentAt();
    scroller->Init(nullptr, 100);
    scroller->ScrollInTop(nullptr, 0);
    scene.Run(0.6f, 0.05f);
    EXPECT_NEAR(ContentAt().y, before.y, 0.01f);
    EXPECT_TRUE(scroll->enabled());
}

}  // namespace
