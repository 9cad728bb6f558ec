// The trophy road's arena blocks: one per arena of the road, made once per position from the
// block template and bound to its arena again at every build.
#include <gtest/gtest.h>

#include "backend/ProfileTestSupport.h"
#include "data/DataController.h"
#include "data/JsonNode.h"
#include "engine/GameObject.h"
#include "engine/Prefab.h"
#include "progression/ArenaStep.h"
#include "progression/NodeArenaData.h"
#include "progression/RoadTrophy.h"

using namespace game;

namespace {

class RoadTrophyArenaBlocksTest : public profile_test::ProfileFixture {
protected:
    void SetUp() override {
        ProfileFixture::SetUp();
        BuildScene(profile_test::kSmallUnitTable);
    }
};

TEST_F(RoadTrophyArenaBlocksTest, EachArenaGetsOneBlockThatLaterBuildsReuse) {
    int made = 0;
    road->ref_ArenaStep = engine::Prefab("ArenaStep", [&made](engine::GameObject& root) {
        ++made;
        root.AddComponent<ArenaStep>();
    });
    road->parentArenaStep = scene->CreateObject("parentArenaStep");
    road->Init(false);
    // The fixture's road: arenas 1, 2 and 3, the third with two reward steps.
    ASSERT_EQ(road->arenaStepCollection.size(), 3u);
    EXPECT_EQ(made, 3);
    for (size_t i = 0; i < 3; ++i) {
        ASSERT_TRUE(road->arenaStepCollection[i]);
        EXPECT_EQ(road->arenaStepCollection[i]->arenaData.Index, static_cast<int32_t>(i + 1));
        EXPECT_EQ(road->arenaStepCollection[i]->transform().parent(), &road->parentArenaStep->transform());
    }
    EXPECT_EQ(road->arenaStepCollection[2]->GetCountStep(), 2);

    const ArenaStep* first = road->arenaStepCollection[0].get();
    hub->ArenaData->SetData(JsonNode(profile_test::Parse(
        R"({"arenaSteps": [{"index": 7, "needCup": 0}, {"index": 8, "needCup": 50}]})")));
    road->Refresh();
    EXPECT_EQ(made, 3) << "blocks are reused";
    EXPECT_EQ(road->arenaStepCollection[0].get(), first);
    EXPECT_EQ(road->arenaStepCollection[0]->arenaData.Index, 7);
    EXPECT_EQ(road->arenaStepCollection[1]->arenaData.Index, 8);
    EXPECT_EQ(road->arenaStepCollection.size(), 3u) << "blocks are never removed";
}

}  // namespace
