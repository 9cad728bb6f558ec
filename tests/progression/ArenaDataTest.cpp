// The arena road table: arenas with their reward steps and prize lines, in JSON order.
#include <gtest/gtest.h>

#include "data/JsonNode.h"
#include "engine/Json.h"
#include "progression/ArenaData.h"

using namespace game;

// Reads one document in which the three arenas give "step" in three forms: absent, an array and a
// single object. Only the array yields reward steps; the other two arenas still load, each with an
// empty list, so the number and order of arenas stay as in the document.
TEST(ArenaData, ReadsEachArenasRewardStepsInOrderWithTheirPrizeLines) {
    auto doc = engine::Json::Parse(R"({"arenaSteps": [
        {"index": 1, "needCup": 0, "nameArena": "Meadow"},
        {"index": 2, "needCup": 400, "step": [
            {"index": 1, "needCup": 450, "prizes": [{"index": 0, "type": "coin", "count": [100, 200]},
                                                    {"index": 1, "type": "Chest", "data": "Gold"}]},
            {"index": 2, "needCup": 520}]},
        {"index": 3, "needCup": 900, "step": {"index": 1}}]})");
    // Parse returns an optional, which must hold a value before it is dereferenced below.
    ASSERT_TRUE(doc);
    ArenaData road{JsonNode(*doc)};
    ASSERT_EQ(road.ArenaStepCollection.size(), 3u);

    const ArenaStepData& first = road.ArenaStepCollection[0];
    EXPECT_EQ(first.NameArena, "Meadow");
    EXPECT_TRUE(first.Step.empty());  // no "step": no reward steps

    const ArenaStepData& second = road.ArenaStepCollection[1];
    ASSERT_EQ(second.Step.size(), 2u);
    EXPECT_EQ(second.Step[0].Index, 1);
    EXPECT_EQ(second.Step[0].NeedCup, 450);
    ASSERT_EQ(second.Step[0].PrizeCollection.size(), 2u);
    EXPECT_EQ(second.Step[0].PrizeCollection[0].Type(), PrizeType::coin);
    EXPECT_EQ(second.Step[0].PrizeCollection[1].Type(), PrizeType::Chest);
    // A chest line has no count; its kind travels as text in "data".
    EXPECT_EQ(second.Step[0].PrizeCollection[1].Data(), "Gold");
    EXPECT_EQ(second.Step[1].NeedCup, 520);
    // A step without "prizes" keeps its index and cups and just has no lines.
    EXPECT_TRUE(second.Step[1].PrizeCollection.empty());

    EXPECT_TRUE(road.ArenaStepCollection[2].Step.empty());  // "step" that is not an array
}
