// Reading the wave table: waves and their entries with their defaults, lookups by number, a broken
// entry stopping the table there, and the shipped table holding what a whole match needs.
#include <gtest/gtest.h>

#include "battle/WaveDataCTRL.h"
#include "engine/Scene.h"
#include "support/LogCapture.h"

using namespace game;

namespace {

// Each test gets a fresh fixture. The log capture is declared before the scene, so it is built
// first and destroyed last and can record messages from the scene's whole life.
class WaveDataTest : public ::testing::Test {
protected:
    // The text has to be in `data` before `init` runs, because `init` builds the table from it.
    // `init` is called by hand, so these tests never need to step the scene.
    WaveDataCTRL* Holder(const std::string& text) {
        auto* holder = scene.CreateObject("WaveDataCTRL")->AddComponent<WaveDataCTRL>();
        holder->data = text;
        holder->init();
        return holder;
    }

    test::LogCapture log;
    engine::Scene scene;
};

TEST_F(WaveDataTest, WavesAndEntriesReadEveryKeyAndFallBackPerKey) {
    const std::vector<Wave>& waves = Holder(R"([
      {"index": 2, "health": 900, "mana": 30, "timeLength": 45, "delayForNextPlant": [1.5, 2],
       "enemyWave": [{"type": "common", "startHealth": 120, "mana": 11, "timePlant": "2.5",
                      "incAmountHealth": [5, 6], "nextStepTimeIncHealth": [10]},
                     {"type": "faster", "timePlant": 3},
                     {"type": "common", "startHealth": 999}]},
      {}
    ])")->waveData->allWave;
    ASSERT_EQ(waves.size(), 2u);
    const Wave& w = waves[0];
    EXPECT_EQ(w.Index(), 2);
    EXPECT_EQ(w.Health(), 900);
    EXPECT_EQ(w.Mana(), 30);
    EXPECT_EQ(w.TimeLength(), 45);
    // 1.5 and 2 have exact float values, so comparing with == is sound here. The second number is
    // written as an integer in the text and must still arrive as a float.
    EXPECT_EQ(w.DelayForNextPlant(), (std::vector<float>{1.5f, 2.0f}));
    ASSERT_EQ(w.EnemyWave().size(), 3u);
    const EnemyWave* common = w.GetEnemyWave(EnemyType::common);
    ASSERT_NE(common, nullptr);
    // Two entries are of kind common, with 120 and 999 health. The lookup returns the earlier one,
    // though all three entries stay in the list.
    EXPECT_EQ(common->StartHealth(), 120) << "the first entry of a kind";
    EXPECT_EQ(common->Mana(), 11);
    // This entry gives its time as the string "2.5" while the faster one gives the plain number 3.
    // Both forms must be read.
    EXPECT_EQ(common->TimePlant(), 2.5f);
    EXPECT_EQ(common->IncAmountHealth(), (std::vector<int32_t>{5, 6}));
    EXPECT_EQ(common->NextStepTimeIncHealth(), (std::vector<int32_t>{10}));
    const EnemyWave* faster = w.GetEnemyWave(EnemyType::faster);
    ASSERT_NE(faster, nullptr);
    EXPECT_EQ(faster->StartHealth(), 0);
    EXPECT_EQ(faster->TimePlant(), 3.0f);
    EXPECT_TRUE(faster->IncAmountHealth().empty());
    // A kind without an entry gives null, so callers have to check before they use the result.
    EXPECT_EQ(w.GetEnemyWave(EnemyType::miniBoss), nullptr);

    const Wave& empty = waves[1];
    EXPECT_EQ(empty.Index(), 0);
    EXPECT_EQ(empty.Health(), 0);
    EXPECT_TRUE(empty.DelayForNextPlant().empty());
    EXPECT_TRUE(empty.EnemyWave().empty());
    // The default time is 0.5 and not zero, unlike the health. It is checked on an entry built
    // without any text.
    EXPECT_EQ(EnemyWave().TimePlant(), 0.5f) << "an entry without \"timePlant\"";
}

// The numbers run 3, 1, 3, so place and number disagree. Wave 1 is found in the second place, the
// doubled 3 gives the earlier wave with health 3 and not 33, and 2 finds nothing although the
// table has three waves.
TEST_F(WaveDataTest, WavesAreFoundByTheirNumberNotTheirPlace) {
    const NodeWaveData& table =
        *Holder(R"([{"index": 3, "health": 3}, {"index": 1, "health": 1}, {"index": 3, "health": 33}])")->waveData;
    EXPECT_EQ(table.GetWave(1)->Health(), 1);
    EXPECT_EQ(table.GetWave(3)->Health(), 3);
    EXPECT_EQ(table.GetWave(2), nullptr);
}

TEST_F(WaveDataTest, ABrokenEntryStopsTheTableThereAndKeepsTheWavesBefore) {
    // The three ways to break an entry are no type at all, a type in the wrong letter case and an
    // empty type.
    for (const char* entry : {R"({"startHealth": 5})", R"({"type": "Common"})", R"({"type": ""})"}) {
        const std::string text = R"([{"index": 1, "enemyWave": [{"type": "common"}]},
                                     {"index": 2, "enemyWave": [)" + std::string(entry) + R"(]},
                                     {"index": 3}])";
        const NodeWaveData& table = *Holder(text)->waveData;
        // Wave 2 is dropped whole and wave 3 is never reached, which leaves one wave out of three.
        // The assert also guards the access to the first element below.
        ASSERT_EQ(table.allWave.size(), 1u) << entry;
        EXPECT_EQ(table.allWave[0].Index(), 1);
        EXPECT_TRUE(log.Contains("WaveData")) << entry;
    }
}

TEST_F(WaveDataTest, TextThatIsNoTableLeavesTheWavesAsTheyWere) {
    WaveDataCTRL* holder = Holder(R"([{"index": 1}])");
    // The first text does not parse at all; the second is valid JSON but an object where a list is
    // expected. The same holder is reused, so the wave read before must survive both, with one
    // error logged for each.
    for (const char* text : {"not json", R"({"index": 1})"}) {
        holder->data = text;
        holder->init();
        EXPECT_EQ(holder->waveData->allWave.size(), 1u) << text;
    }
    EXPECT_EQ(log.Count(engine::Log::Level::Error), 2u);
}

TEST_F(WaveDataTest, TheShippedTableRunsAWholeMatchWithRisingHealth) {
    auto* holder = scene.CreateObject("WaveDataCTRL")->AddComponent<WaveDataCTRL>();
    // The shipped text takes the place of the hand-written `data`, and `init` then parses it as in
    // `Holder`. A failed load ends the test here and prints the log.
    ASSERT_TRUE(holder->LoadShippedText()) << log.Text();
    holder->init();
    ASSERT_EQ(log.Count(engine::Log::Level::Error), 0u) << log.Text();
    const std::vector<Wave>& waves = holder->waveData->allWave;
    ASSERT_GE(waves.size(), 10u);
    ASSERT_NE(waves[0].GetEnemyWave(EnemyType::faster), nullptr) << "wave 1 needs a faster entry";
    for (size_t i = 0; i < waves.size(); ++i) {
        const Wave& w = waves[i];
        SCOPED_TRACE("wave " + std::to_string(w.Index()));
        // Place 0 must hold wave 1, place 1 wave 2 and so on, which rules out gaps, doubles and a
        // wrong order.
        EXPECT_EQ(w.Index(), static_cast<int32_t>(i + 1));
        EXPECT_GT(w.TimeLength(), 0);
        EXPECT_GT(w.Mana(), 0);
        const EnemyWave* common = w.GetEnemyWave(EnemyType::common);
        // Asserted for each wave, so the comparison at the end of the loop can use the previous
        // wave's common entry without a null check.
        ASSERT_NE(common, nullptr);
        EXPECT_GT(common->Mana(), 0);
        EXPECT_FALSE(common->IncAmountHealth().empty());
        EXPECT_FALSE(common->NextStepTimeIncHealth().empty());
        // Walks the whole list because `GetEnemyWave` would show only the first entry of a kind.
        // The limit of 1.0 lies above the default of 0.5, so an entry that lacks its time fails as
        // well.
        for (const EnemyWave& entry : w.EnemyWave())
            if (entry.Type() == EnemyType::faster || entry.Type() == EnemyType::miniBoss) {
                EXPECT_GT(entry.TimePlant(), 1.0f);
                EXPECT_GT(entry.StartHealth(), 0);
            }
        if (i == 0) continue;
        const Wave& before = waves[i - 1];
        // The rise is strict: two neighbouring waves with equal health fail. Wave 1 has nothing
        // before it and is skipped above.
        EXPECT_GT(w.Health(), before.Health());
        EXPECT_GT(common->StartHealth(), before.GetEnemyWave(EnemyType::common)->StartHealth());
    }
}

}  // namespace
