// Quest records and design data: the JSON forms of a quest and of a design, the design store's
// loading and pack queries, and the prize sets a draw hands out.
#include <gtest/gtest.h>

#include <set>

#include "backend/RemoteConfigAsset.h"
#include "backend/profile.h"
#include "data/JsonNode.h"
#include "engine/Json.h"
#include "engine/PlayerPrefs.h"
#include "engine/Random.h"
#include "progression/NodeQuestData.h"
#include "progression/Quest.h"
#include "progression/QuestDesing.h"
#include "progression/QuestDetaController.h"
#include "progression/QuestFixture.h"
#include "support/JsonText.h"
#include "support/LogCapture.h"

using namespace game;

namespace {

using test::Parse;

// The input mixes forms on purpose: numbers and the claimed flag arrive as strings. The reader has
// to accept those because the save form writes them that way.
TEST(QuestRecord, ReadsLenientlyAndRoundTripsThroughItsSaveForm) {
    const engine::Json in = Parse(R"({"id": "7", "value": "3", "taken": "True", "type": "Seasonal",
        "questVar": "PlayWithCharecter", "data": "archer", "targetMax": "10",
        "prizes": [{"type": "coin", "count": [40]}, {"type": "BattlePassPoint", "count": [6]}]})");
    const Quest quest{JsonNode(in)};
    EXPECT_EQ(quest.Id(), 7);
    EXPECT_EQ(quest.Value(), 3);
    EXPECT_TRUE(quest.IsTake());
    EXPECT_EQ(quest.Type(), QuestType::Seasonal);
    EXPECT_EQ(quest.Max(), 10);
    // A unit goal matches only when both the goal and the unit in `data` agree, so the same goal
    // with another unit does not count.
    EXPECT_TRUE(quest.CheckTypeQuest(QuestVar::PlayWithCharecter, UnitName::archer));
    EXPECT_FALSE(quest.CheckTypeQuest(QuestVar::PlayWithCharecter, UnitName::coldMage));

    const engine::Json saved = quest.ToJson(true);
    // The list is compared in order, so moving a field in `ToJson` fails here even if its value is
    // right.
    EXPECT_EQ(saved.keys(),
              (std::vector<std::string>{"type", "id", "taken", "value", "questVar", "data", "targetMax", "prizes"}));
    EXPECT_EQ(saved["type"], engine::Json("Seasonal"));
    EXPECT_EQ(saved["id"], engine::Json("7"));
    EXPECT_EQ(saved["taken"], engine::Json("True"));
    EXPECT_EQ(saved["value"], engine::Json("3"));
    EXPECT_EQ(saved["targetMax"], engine::Json("10"));
    EXPECT_EQ(saved["data"], engine::Json("archer"));
    ASSERT_TRUE(saved["prizes"].IsString());
    EXPECT_EQ(Parse(std::string(saved["prizes"].Text())).size(), 2u) << "the prizes travel as one JSON text";
    // Without the full flag only the type and the id are written, enough to identify the quest but
    // not to restore it.
    EXPECT_EQ(quest.ToJson(false).Dump(), R"({"type":"Seasonal","id":"7"})");

    // `in` held the prizes as an array, `saved` holds them as text, so this shows that the reader
    // takes both. Comparing the saved forms covers all eight fields at once.
    const Quest back{JsonNode(saved)};
    EXPECT_EQ(back.ToJson(true), saved);
    ASSERT_EQ(back.Prizes().size(), 2u);
    EXPECT_EQ(back.Prizes()[0].Count(), 40);
    EXPECT_EQ(back.Prizes()[1].Type(), PrizeType::BattlePassPoint);

    // Unknown names do not fail here: the type falls back to Dailies and the goal to None. A
    // design's goal, by contrast, is rejected when unknown.
    const Quest odd{JsonNode(Parse(R"({"type": "Weekly", "questVar": "Fly", "taken": "False"})"))};
    EXPECT_EQ(odd.Type(), QuestType::Dailies);
    EXPECT_EQ(odd.Questvar(), QuestVar::None);
    EXPECT_FALSE(odd.IsTake());
}

TEST(QuestRecord, ProgressStopsAtTheTarget) {
    Quest quest(QuestType::Dailies, QuestVar::WinGame, {}, 10, 8);
    // 8 + 5 would be 13, but the value stops at 10. The result says whether anything was added, so
    // the same call on a complete quest returns false.
    EXPECT_TRUE(quest.AddValue(5));
    EXPECT_EQ(quest.Value(), 10);
    EXPECT_TRUE(quest.CheckEndQuest());
    EXPECT_FALSE(quest.AddValue(1));
    EXPECT_EQ(quest.Value(), 10);
    // Only 7 below the largest 32-bit value: adding 100 in 32 bits would overflow before any clamp
    // could act, so the limit has to be applied without forming that sum in `int32_t`.
    Quest huge(QuestType::Dailies, QuestVar::WinGame, {}, 2147483647, 2147483640);
    EXPECT_TRUE(huge.AddValue(100));
    EXPECT_EQ(huge.Value(), 2147483647);
}

TEST(QuestDesignRecord, ReadsWithItsDefaultsAndRoundTripsThroughTheRequestForm) {
    test::LogCapture log;
    const QuestDesing bare{JsonNode(Parse(R"({"id": 4, "questVar": "OpenChest"})"))};
    EXPECT_EQ(bare.QuestType, QuestType::Dailies);
    EXPECT_EQ(bare.IdPack, 0) << "no pack: never drawn";
    EXPECT_EQ(QuestDesing{JsonNode(Parse(R"({"type": "Monthly"})"))}.QuestType, QuestType::Dailies);
    // A missing goal reads as None without an error. Only a goal that is present but not a known
    // name throws, as the loop at the end shows.
    EXPECT_EQ(QuestDesing{JsonNode(Parse(R"({"id": 1})"))}.Var, QuestVar::None);

    // The second range leaves out its maximum and difficulty to show their defaults, 0 and easy.
    QuestDesing design{JsonNode(Parse(R"({"type": "Seasonal", "idPack": 7, "id": 22, "questVar": "MergingRank5",
        "targetMax": 20, "prizes": [{"type": "gem", "count": [3]}],
        "difficultyValue": [{"min": 20, "max": 30, "difficulty": "normal"}, {"min": 5}]})"))};
    ASSERT_EQ(design.DifficultyValue.size(), 2u);
    EXPECT_EQ(design.DifficultyValue[0].difficulty, Difficulty::normal);
    EXPECT_EQ(design.DifficultyValue[1].difficulty, Difficulty::easy);
    EXPECT_EQ(design.DifficultyValue[1].max, 0);

    const engine::Json sent = design.ToJson(false);
    // The difficulty ranges are not part of this form. The round trip below therefore compares the
    // two sent forms, because a design read back from one has no ranges.
    EXPECT_EQ(sent.keys(), (std::vector<std::string>{"type", "idPack", "id", "questVar", "targetMax", "prizes"}));
    EXPECT_EQ(sent["targetMax"], engine::Json(20)) << "numbers as numbers";
    QuestDesing back{JsonNode(sent)};
    EXPECT_EQ(back.ToJson(false), sent);

    // Names are matched with their case, so "winGame" fails although "WinGame" is a goal, and a
    // number is not accepted in place of a name.
    for (const char* bad : {R"({"questVar": "Winning"})", R"({"questVar": "winGame"})", R"({"questVar": 2})",
                            R"({"questVar": ""})"})
        EXPECT_THROW(QuestDesing{JsonNode(Parse(bad))}, std::exception) << bad << ": the goal is read strictly";
}

class QuestStoreTest : public quest_test::QuestFixture {};

TEST_F(QuestStoreTest, ABadDesignOrPrizeSetIsLeftOutAndTheRestLoad) {
    LoadStore(R"([{"id": 1, "idPack": 1, "questVar": "PlayCount"}, {"id": 2, "idPack": 1, "questVar": "Winning"},
                  {"id": 3, "idPack": 2, "questVar": "SpawnUnit"}])",
              R"([{"difficulty": "easy", "prizes": [{"type": "Treasure"}]}, {"difficulty": "hard", "prizes": []}])",
              R"({"id": 1})");
    ASSERT_EQ(store->Data.size(), 2u);
    // The rejected design leaves no gap: the one with id 3 moves up to index 1. The log names the
    // position in the source array, counted from 0, and not the id.
    EXPECT_EQ(store->Data[1]->Id, 3);
    EXPECT_TRUE(log->Contains("QuestV3[1] left out"));
    // A set with an empty prize list is still valid and is kept; only the one with the unknown
    // prize type goes.
    ASSERT_EQ(store->prizeCollection.size(), 1u);
    EXPECT_TRUE(log->Contains("questDifficultyPrize[0] left out"));
    EXPECT_TRUE(store->DesingData.empty());
    EXPECT_TRUE(log->Contains("QuestDesignV2: not an array"));
}

TEST_F(QuestStoreTest, PacksIdsAndFullPacks) {
    auto ids = [](const std::vector<NodeQuestData::Design>& designs) {
        std::vector<int32_t> out;
        for (const auto& d : designs) out.push_back(d->Id);
        return out;
    };
    // The two queries differ for the same pack: this one gives the designs without 17, while
    // `GetQuestId` below still lists 17 among the pack's ids.
    EXPECT_EQ(ids(store->GetQuestPack(QuestType::Dailies, 3)), (std::vector<int32_t>{5, 6, 7})) << "17 is kept out";
    EXPECT_EQ(store->GetQuestId(QuestType::Dailies, 3), (std::vector<int32_t>{5, 6, 7, 17}));
    EXPECT_EQ(ids(store->GetQuestPack(QuestType::Seasonal, 8)), (std::vector<int32_t>{22}));
    EXPECT_EQ(store->GetQuestId(QuestVar::KillBossEnemy), 17) << "the first design of that goal";
    EXPECT_EQ(store->GetQuestId(QuestVar::MergingRank7), -1);

    struct Case {
        std::vector<int32_t> given;
        int32_t pack;
        bool full;
    };
    const Case cases[] = {{{4, 3}, 2, true}, {{3}, 2, false}, {{9, 8, 1}, 4, true}, {{1, 2}, 6, false}, {{}, 9, false}};
    for (const Case& c : cases) {
        // `IsFullPack` sorts the list it is given, so each case works on a copy. Order does not
        // matter to the result: {4, 3} fills pack 2, {3} alone does not.
        std::vector<int32_t> given = c.given;
        EXPECT_EQ(store->IsFullPack(QuestType::Dailies, given, c.pack), c.full) << c.pack;
        EXPECT_TRUE(std::is_sorted(given.begin(), given.end())) << "sorted in place";
    }

    EXPECT_EQ(store->GetQuest(2)->Var, QuestVar::WinGame);
    // From here on, lookups by id try the newcomer designs first and fall back to the normal ones.
    // An id found in neither gives null, so callers must check.
    engine::PlayerPrefs::SetString("FirstQuest", "true");
    EXPECT_EQ(store->GetQuest(3)->Var, QuestVar::SpawnUnit) << "the newcomer design first";
    EXPECT_EQ(store->GetQuest(3)->TargetMax, 20);
    EXPECT_EQ(store->GetQuest(8)->Var, QuestVar::PowerUpManaAll) << "no newcomer design with that id";
    EXPECT_EQ(store->GetQuest(99), nullptr);
}

TEST_F(QuestStoreTest, ADrawNeverHandsOutOnePrizeSetTwiceWhileUnusedOnesRemain) {
    // Many seeds are tried because a single lucky order could hide a repeated set.
    for (uint64_t seed = 1; seed <= 20; ++seed) {
        engine::Random::InitState(seed);
        // Forgets which sets were used. Without it, the fourth draw of one seed would leave no
        // unused set for the next.
        store->ResetTakedPrize();
        std::multiset<int32_t> coins;
        // Three draws must give the three easy sets in some order. The multiset keeps repeats, so
        // a double would show up as, say, {10, 10, 30}.
        for (int i = 0; i < 3; ++i) coins.insert(store->GetPrize(Difficulty::easy)->front().Count());
        EXPECT_EQ(coins, (std::multiset<int32_t>{10, 20, 30}));
        const int32_t again = store->GetPrize(Difficulty::easy)->front().Count();  // all used: one is reused
        EXPECT_TRUE(again == 10 || again == 20 || again == 30);
    }
    EXPECT_FALSE(store->GetPrize(Difficulty::noob).has_value());
    EXPECT_TRUE(log->Contains("no prize set for noob"));
    EXPECT_EQ(store->GetPrize(0).size(), 2u);
    // Index 99 falls back to the last set. With no sets loaded there is nothing to clamp to, and
    // the end of this test expects an empty list then.
    EXPECT_EQ(store->GetPrize(99).front().Type(), PrizeType::Crystal) << "the index is clamped";

    // A copy, so the changes below do not reach the store's own design.
    QuestDesing design = *store->GetQuest(4);
    design.SetPrize({Prize(0, PrizeType::gem, 9)}, false);
    // Without a matching range the target becomes 1, and without a prize set the 9 gems set above
    // stay.
    design.SetDifficulty(Difficulty::noob);  // no range of that difficulty
    EXPECT_EQ(design.TargetMax, 1);
    EXPECT_EQ(design.PrizeCollection.front().Count(), 9);
    design.DifficultyValue.push_back(DifficultyValue(JsonNode(Parse(R"({"min": 4, "max": 4, "difficulty": "noob"})"))));
    design.SetDifficulty(Difficulty::noob);  // a range, but no prize set: the prizes stay
    EXPECT_EQ(design.TargetMax, 4);
    EXPECT_EQ(design.PrizeCollection.front().Count(), 9);
    design.SetDifficulty(Difficulty::hard);
    // The target is drawn from the hard range, so only its bounds can be checked. Unlike noob,
    // hard has a prize set, which replaces the gems.
    EXPECT_GE(design.TargetMax, 100);
    EXPECT_LE(design.TargetMax, 300);
    EXPECT_EQ(design.PrizeCollection.front().Type(), PrizeType::Crystal);
    // The argument is the design's own list, so `SetPrize` must not empty its member before it has
    // read from it.
    design.SetPrize(design.PrizeCollection, true);
    EXPECT_EQ(design.PrizeCollection.size(), 1u) << "season points removed";

    LoadStore(quest_test::kDesigns, "[]", quest_test::kNewcomerDesigns);
    EXPECT_TRUE(store->GetPrize(0).empty());
}

TEST_F(QuestStoreTest, AUnitGoalPlaysWithAUnitOutsideTheDeckOrFromTheDeckWhenAllAreInIt) {
    ASSERT_TRUE(ReadWithQuests(R"({"startTime": 1714903200})"));
    QuestDesing& design = *store->GetQuest(14);
    // The unit is chosen when the JSON is built, from the profile of that moment. The same design
    // therefore gives other units once the profile below is read.
    EXPECT_EQ(design.ToJson(false)["data"].Text(), "engineer") << "the only owned unit outside the deck";

    ASSERT_TRUE(Read(R"({"myHero":[{"hero":"Trainer","lvl":1}],"myUnits":[{"unit":"archer"},{"unit":"poisoner"}],
        "meta":{"creationDate":"1600000000000","login":9},"quest":{"startTime":1714903200}})"));
    std::set<std::string> drawn;
    // Twenty draws make it very unlikely that one of the two units is missed: with even chances,
    // about 1 in 500,000.
    for (int i = 0; i < 20; ++i) drawn.insert(std::string(design.ToJson(false)["data"].Text()));
    EXPECT_EQ(drawn, (std::set<std::string>{"archer", "poisoner"}));
    EXPECT_EQ(store->GetQuest(2)->ToJson(false).find("data"), nullptr) << "no data for other goals";
}

TEST_F(QuestStoreTest, TheShippedConfigurationLoadsWholeAndDrawsFullSets) {
    std::string error;
    auto config = remote_config_test::LoadDefaultConfig(&error);
    ASSERT_TRUE(config.has_value()) << error;
    // Errors may have been logged before this point, so the test compares counts instead of
    // expecting none.
    const size_t errorsBefore = log->Count(engine::Log::Level::Error);
    store->SetData(JsonNode((*config)["QuestV3"]), JsonNode((*config)["questDifficultyPrize"]),
                   JsonNode((*config)["QuestDesignV2"]));
    // A bad entry is dropped with a log line and not reported to the caller, so equal sizes are
    // the proof that nothing was left out.
    EXPECT_EQ(store->Data.size(), (*config)["QuestV3"].size());
    EXPECT_EQ(store->DesingData.size(), (*config)["QuestDesignV2"].size());
    EXPECT_EQ(store->prizeCollection.size(), (*config)["questDifficultyPrize"].size());

    ASSERT_TRUE(ReadWithQuests(R"({"startTime": 1714903200})"));
    for (QuestType family : {QuestType::Dailies, QuestType::Seasonal}) {
        // Each family is drawn on its own. Clearing first removes the previous family's request,
        // so exactly one must remain.
        http->Clear();
        generator->ActionTakedQuest(false, {family});
        auto sent = http->Requests("QuestSetCurrent");
        ASSERT_EQ(sent.size(), 1u);
        const engine::Json& set = sent[0].body["currentQuest"];
        EXPECT_EQ(set.size(), family == QuestType::Dailies ? 6u : 5u);
        for (size_t i = 0; i < set.size(); ++i) {
            // A target that is missing or not a number becomes 0 and fails the check instead of
            // slipping through.
            EXPECT_GT(set[i]["targetMax"].AsInt64().value_or(0), 0);
            EXPECT_GT(set[i]["prizes"].size(), 0u);
        }
    }
    EXPECT_EQ(log->Count(engine::Log::Level::Error), errorsBefore) << log->Text();
}

}  // namespace
