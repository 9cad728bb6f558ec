// The trophy road's docked league status: shown while the list's league status is below the
// bottom bar, filled with the season's points each time it appears, hidden when it comes back.
#include <gtest/gtest.h>

#include <memory>

#include "backend/SeasionProfile.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "progression/LeagueStatus.h"
#include "progression/RoadTrophy.h"
#include "support/UiFixture.h"

using namespace game;
using namespace engine::ui;

namespace {

class RoadTrophyTest : public test::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        road = scene.CreateObject("RoadTrophy")->AddComponent<RoadTrophy>();
        status = RectTransform::Create("StatusLeague", canvas->rectTransform());
        status->SetSizeDelta({600, 100});
        RectTransform* bar = RectTransform::Create("DownPage", canvas->rectTransform());
        bar->SetSizeDelta({1080, 300});
        RectTransform* docked = RectTransform::Create("StatusOnDownPage", bar);
        points = UiFactory::CreateLabel("Points", docked, "");
        panel = docked->gameObject()->AddComponent<LeagueStatus>();
        panel->txtPoint = points;
        docked->gameObject()->SetActive(false);
        road->statusLeague = status;
        road->DownPage = bar;
        road->statuLeagueOnDownPage = docked->gameObject();
        road->LeagueStatusOnDownPage = panel;
    }
    // Puts the list's league status at world height y and tells the road.
    void StatusAt(float y) {
        status->transform().SetPosition({540, y, 0});
        road->ChangeScroll();
    }
    bool Docked() const { return road->statuLeagueOnDownPage->activeSelf(); }

    RoadTrophy* road = nullptr;
    RectTransform* status = nullptr;
    Label* points = nullptr;
    LeagueStatus* panel = nullptr;
};

TEST_F(RoadTrophyTest, DocksTheLeagueStatusWhileTheListsOneIsBelowTheBottomBar) {
    // Shown when y - 100 / 2 - (300 - 100) / 2 < 0, that is below a height of 150.
    road->Seasion = std::make_shared<SeasionProfile>();
    road->Seasion->Point = 42;
    StatusAt(400);
    EXPECT_FALSE(Docked());
    StatusAt(150);
    EXPECT_FALSE(Docked());
    StatusAt(149);
    EXPECT_TRUE(Docked());
    EXPECT_EQ(points->text(), "42");

    road->Seasion->Point = 43;
    StatusAt(20);  // still shown: not filled again
    EXPECT_EQ(points->text(), "42");
    StatusAt(600);
    EXPECT_FALSE(Docked());
    StatusAt(0);
    EXPECT_EQ(points->text(), "43");
}

TEST_F(RoadTrophyTest, ZeroPointsWithoutASeasonAndTheItemHeightTakenOnce) {
    StatusAt(100);
    EXPECT_TRUE(Docked());
    EXPECT_EQ(points->text(), "0");

    status->SetSizeDelta({600, 500});  // the height read first stays
    StatusAt(160);
    EXPECT_FALSE(Docked());
}

}  // namespace
