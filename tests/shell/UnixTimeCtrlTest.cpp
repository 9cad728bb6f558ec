// The server clock: started from the profile answer, advanced once a second by whole seconds of
// real time, unaffected by the game's time scale.
#include <gtest/gtest.h>

#include "data/JsonNode.h"
#include "engine/Json.h"
#include "engine/Time.h"
#include "shell/ServerClockFixture.h"
#include "support/JsonText.h"

using namespace game;

namespace {

class UnixTimeCtrlTest : public shell_test::ServerClockFixture {
protected:
    void InitFrom(const char* timedata, int sinceStartup) {
        json = test::Parse(timedata);
        clock->init(JsonNode(json), sinceStartup);
    }
    engine::Json json;
};

TEST_F(UnixTimeCtrlTest, ReadsZeroUntilTheFirstAnswer) {
    Advance(5);
    EXPECT_FALSE(clock->inited);
    EXPECT_EQ(clock->Now_unix, 0);
    EXPECT_EQ(clock->Now_second, 0);
}

TEST_F(UnixTimeCtrlTest, TicksOnWholeSecondsOfRealTimeSinceTheAnswer) {
    AdvanceTo(12.7);
    InitFrom(R"({"now_unix": 1700000000, "now_second": 3600})", 12);
    EXPECT_EQ(clock->Now_unix, 1700000000);  // the first tick runs at once
    EXPECT_EQ(clock->Now_second, 3600);

    AdvanceTo(30.5);
    EXPECT_EQ(clock->Now_unix, 1700000017);  // the tick of 29.7 s still stands
    EXPECT_EQ(clock->Now_second, 3617);
    AdvanceTo(30.7);
    EXPECT_EQ(clock->Now_unix, 1700000018);
    EXPECT_EQ(clock->Now_second, 3618);
}

TEST_F(UnixTimeCtrlTest, KeepsCountingWhileTheGameIsPausedAndPastTheEndOfTheServerDay) {
    InitFrom(R"({"now_unix": 1700000000, "now_second": 86000})", 0);
    engine::Time::SetTimeScale(0);
    Advance(3);
    EXPECT_EQ(clock->Now_unix, 1700000003);

    // The device stays on for a whole day more: one jump of the real-time source.
    now += 86400;
    Advance(0.1);
    EXPECT_EQ(clock->Now_unix, 1700086403);
    EXPECT_EQ(clock->Now_second, 86000 + 86403);
}

TEST_F(UnixTimeCtrlTest, AMissingFieldReadsZeroAndALaterAnswerRestartsTheClock) {
    InitFrom(R"({"now_unix": 1700000000})", 0);
    EXPECT_EQ(clock->Now_second, 0);
    Advance(10);
    EXPECT_EQ(clock->Now_unix, 1700000010);

    InitFrom(R"({"now_unix": 1800000000, "now_second": 100})", 10);
    Advance(2);
    EXPECT_EQ(clock->Now_unix, 1800000002);
    EXPECT_EQ(clock->Now_second, 102);
}

}  // namespace
