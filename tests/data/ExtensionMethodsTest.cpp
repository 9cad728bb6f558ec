// The data helpers: lenient JSON readers of every type, clamped and per-arena picks, random picks
// and the attack-interval formula.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "data/DataController.h"
#include "data/ExtensionMethods.h"
#include "data/JsonNode.h"
#include "data/OperatorHandler.h"
#include "data/Rarity.h"
#include "data/ThornwakeTools.h"
#include "engine/Json.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "shell/Authorization.h"
#include "support/JsonText.h"
#include "support/LogCapture.h"

using namespace game;
using engine::Json;

namespace {

using test::Parse;

// IsNull and Exists answer different questions. A missing member is null and does not exist, while
// a member holding JSON null is null but does exist, so only Exists tells the two apart.
TEST(JsonNodeTest, AbsentNodesAndTexts) {
    Json doc = Parse(R"({"n": 2.50, "s": "abc", "b": false, "z": null, "o": {"k": 1}, "a": [1, "x"]})");
    JsonNode root(doc);
    EXPECT_EQ(root["n"].Text(), "2.50");  // numbers keep their digits
    EXPECT_EQ(root["s"].Text(), "abc");
    EXPECT_EQ(root["b"].Text(), "false");
    // An object has no text of its own and reads as empty, though Count still reports its one
    // member.
    EXPECT_EQ(root["o"].Text(), "");
    EXPECT_EQ(root["a"].Count(), 2u);
    EXPECT_EQ(root["o"].Count(), 1u);
    EXPECT_EQ(root["a"][1].Text(), "x");
    // Missing members, positions past the end, anything below an absent node and JSON null.
    EXPECT_TRUE(root["missing"].IsNull());
    EXPECT_FALSE(root["missing"].Exists());
    EXPECT_TRUE(root["a"][2].IsNull());
    EXPECT_TRUE(root["a"][-1].IsNull());
    // Indexing an absent node gives another absent node, so a long path can be read without a
    // check at each step.
    EXPECT_TRUE(root["missing"]["deeper"][0].IsNull());
    EXPECT_TRUE(root["s"]["k"].IsNull());
    EXPECT_TRUE(root["z"].IsNull());
    EXPECT_TRUE(root["z"].Exists());
    // JSON null reads as empty text, not as the word "null".
    EXPECT_EQ(root["z"].Text(), "");
}

// The type of the default argument chooses the reading rule, so the same node can give different
// results: "abc" is itself as text, 0 as an integer and true as a boolean.
TEST(ExtensionMethodsTest, GetJsonValueReadsEachType) {
    Json doc = Parse(R"({"abc": "abc", "empty": "", "braces": "{}", "int": 42, "neg": " -7 ", "frac": 2.5,
        "exp": 1e3, "numText": "12", "t": true, "f": "FALSE", "zero": 0, "one": "1", "dec": "0.10",
        "decNum": 1.25, "list": [1, "2", "x", 3.5], "emptyList": [], "obj": {"k": 1}, "z": null})");
    JsonNode r(doc);
    namespace EM = ExtensionMethods;
    // Absent nodes give the default for every type, JSON null included.
    for (const char* key : {"missing", "z"}) {
        EXPECT_EQ(EM::GetJsonValue(r[key], "def"), "def");
        EXPECT_EQ(EM::GetJsonValue(r[key], 9), 9);
        EXPECT_EQ(EM::GetJsonValue(r[key], true), true);
        EXPECT_EQ(EM::GetJsonValue(r[key], 1.5f), 1.5f);
        EXPECT_EQ(EM::GetJsonValue(r[key], Decimal::Parse("7.5")), Decimal::Parse("7.5"));
        EXPECT_EQ(EM::GetJsonValue(r[key], std::vector<int32_t>{4}), std::vector<int32_t>{4});
    }
    // Text: the default only for empty text or "{}".
    EXPECT_EQ(EM::GetJsonValue(r["abc"], "def"), "abc");
    EXPECT_EQ(EM::GetJsonValue(r["empty"], "def"), "def");
    EXPECT_EQ(EM::GetJsonValue(r["braces"], "def"), "def");
    EXPECT_EQ(EM::GetJsonValue(r["int"], "def"), "42");
    // The object node has empty text, so it falls under the same rule as the empty string.
    EXPECT_EQ(EM::GetJsonValue(r["obj"], "def"), "def");
    // Integers: a present but unreadable value is 0, not the default.
    EXPECT_EQ(EM::GetJsonValue(r["int"], 9), 42);
    // The value is a string with spaces around the number; both the quotes and the spaces are
    // accepted.
    EXPECT_EQ(EM::GetJsonValue(r["neg"], 9), -7);
    EXPECT_EQ(EM::GetJsonValue(r["numText"], 9), 12);
    EXPECT_EQ(EM::GetJsonValue(r["abc"], 9), 0);
    // A fraction is unreadable as an integer and gives 0; it is not cut down to 2. Likewise 1e3
    // below gives 0 and not 1000.
    EXPECT_EQ(EM::GetJsonValue(r["frac"], 9), 0);
    EXPECT_EQ(EM::GetJsonValue(r["exp"], 9), 0);
    EXPECT_EQ(EM::GetJsonValue(r["obj"], 9), 0);
    // Booleans: true/false in any case, else whether the text is empty.
    EXPECT_TRUE(EM::GetJsonValue(r["t"], false));
    EXPECT_FALSE(EM::GetJsonValue(r["f"], true));
    // The number 0 reads as true, because its text "0" is neither true nor false and is not empty.
    // Flags stored as 0 and 1 cannot be told apart by this reader.
    EXPECT_TRUE(EM::GetJsonValue(r["zero"], false));
    EXPECT_TRUE(EM::GetJsonValue(r["one"], false));
    EXPECT_TRUE(EM::GetJsonValue(r["abc"], false));
    // The empty string is present, so the default of true is not used and the result is false.
    EXPECT_FALSE(EM::GetJsonValue(r["empty"], true));
    // Decimals keep their digits; unreadable ones are 0.
    EXPECT_EQ(EM::GetJsonValue(r["dec"], Decimal(9)).ToString(), "0.10");
    EXPECT_EQ(EM::GetJsonValue(r["decNum"], Decimal(9)).ToString(), "1.25");
    EXPECT_EQ(EM::GetJsonValue(r["abc"], Decimal(9)).ToString(), "0");
    // Exponent notation is not read as a decimal either, so 1e3 gives 0 here too.
    EXPECT_EQ(EM::GetJsonValue(r["exp"], Decimal(9)).ToString(), "0");
    EXPECT_EQ(EM::GetJsonValue(r["frac"], 0.0f), 2.5f);
    // Lists of integers: the default unless a non-empty array; elements by the integer rule.
    EXPECT_EQ(EM::GetJsonValue(r["list"], std::vector<int32_t>{}), (std::vector<int32_t>{1, 2, 0, 0}));
    // An empty array counts as no value and keeps the default, so data cannot use [] to clear a
    // default list.
    EXPECT_EQ(EM::GetJsonValue(r["emptyList"], std::vector<int32_t>{5}), std::vector<int32_t>{5});
    // A single number is not wrapped into a one-element list; the default is returned.
    EXPECT_EQ(EM::GetJsonValue(r["int"], std::vector<int32_t>{5}), std::vector<int32_t>{5});
}

// The smallest type that CreateInstance can build: its constructor takes a JsonNode. The default
// of -1 makes an absent "v" distinct from an unreadable one, which would read as 0.
struct Rec {
    explicit Rec(const JsonNode& js) : v(ExtensionMethods::GetJsonValue(js["v"], -1)) {}
    int v;
};

TEST(ExtensionMethodsTest, CreateInstanceUsesTheJsonConstructor) {
    Json doc = Parse(R"([{"v": 3}, {}])");
    EXPECT_EQ(ExtensionMethods::CreateInstance<Rec>(JsonNode(doc)[0]).v, 3);
    // The second element exists but is empty, so the object is still built and its field takes the
    // default.
    EXPECT_EQ(ExtensionMethods::CreateInstance<Rec>(JsonNode(doc)[1]).v, -1);
}

// Pick with an index counts from 0 and clamps: -3 reads element 0 and 99 reads element 3 of four.
// PickIndex counts from 1.
TEST(ExtensionMethodsTest, PickClampsAtBothEnds) {
    std::vector<int> four{10, 20, 30, 40};
    std::array<const char*, 2> arr{"a", "b"};
    // A std::vector<bool> hands out proxy objects instead of bool references, so this container
    // checks that Pick copes with them.
    std::vector<bool> flags{true, false};
    EXPECT_EQ(ExtensionMethods::Pick(four, -3), 10);
    EXPECT_EQ(ExtensionMethods::Pick(four, 2), 30);
    EXPECT_EQ(ExtensionMethods::Pick(four, 99), 40);
    EXPECT_STREQ(ExtensionMethods::Pick(arr, 5), "b");
    EXPECT_FALSE(ExtensionMethods::Pick(flags, 7));
    std::vector<int> empty;
    // An empty list has no element to clamp to, so it throws.
    EXPECT_THROW(ExtensionMethods::Pick(empty, 0), std::out_of_range);

    std::vector<int32_t> five{1, 2, 3, 4, 5};
    // Positions 0 and below clamp to the first element, so 0 and 1 both give 1; position 3 gives
    // the third element, and 7 clamps to the fifth.
    EXPECT_EQ(ExtensionMethods::PickIndex(five, 0), 1);
    EXPECT_EQ(ExtensionMethods::PickIndex(five, -4), 1);
    EXPECT_EQ(ExtensionMethods::PickIndex(five, 1), 1);
    EXPECT_EQ(ExtensionMethods::PickIndex(five, 3), 3);
    EXPECT_EQ(ExtensionMethods::PickIndex(five, 7), 5);
    EXPECT_THROW(ExtensionMethods::PickIndex(std::vector<int32_t>{}, 1), std::out_of_range);
}

// A scene with the data hub, an arena road of three arenas (0, 100 and 300 cups) and the player.
class ArenaPickTest : public ::testing::Test {
protected:
    void SetUp() override {
        hub = scene.CreateObject("Data")->AddComponent<DataController>();
        auth = scene.CreateObject("Auth")->AddComponent<Authorization>();
        Json road = Parse(R"({"arenaSteps": [{"index": 1, "needCup": 0}, {"index": 2, "needCup": 100},
                                             {"index": 3, "needCup": 300}]})");
        hub->ArenaData->SetData(JsonNode(road));
    }
    // Each test gets its own fixture and so its own scene. The two pointers refer to components
    // created in that scene, and the fixture does not delete them.
    engine::Scene scene;
    DataController* hub = nullptr;
    Authorization* auth = nullptr;
};

// Arena numbers start at 1 and list positions at 0, so arena 2 reads amounts[1], which is 10.
// Having four amounts for three arenas keeps the end-of-road result, 20, distinct from arena 3's
// 15.
TEST_F(ArenaPickTest, PerArenaPickFollowsTheCurrentArena) {
    std::vector<int> amounts{5, 10, 15, 20};
    std::vector<int> single{7};
    struct Case {
        int maxCup;
        int expected;
    };
    // 150 cups: arena 2; 300 (the last arena's cups exactly): the end of the road, the last amount;
    // 350: arena 3 but not "the end", so the third amount.
    for (Case c : {Case{0, 5}, Case{99, 5}, Case{150, 10}, Case{300, 20}, Case{350, 15}}) {
        // Only the cup count changes between picks, so the arena has to be worked out again on
        // each call.
        auth->user.Arena.MaxCup = c.maxCup;
        EXPECT_EQ(ExtensionMethods::Pick(amounts), c.expected) << c.maxCup;
        // With a single amount each arena and the end of the road clamp to the same element.
        EXPECT_EQ(ExtensionMethods::Pick(single), 7) << c.maxCup;
    }
    EXPECT_THROW(ExtensionMethods::Pick(std::vector<int>{}), std::out_of_range);
}

// Turning a one-based arena number into a position by subtracting 1 would leave the 32-bit range
// for -2147483648. The pick must still clamp to the first amount. With 50 cups the player is past
// the 0 step and short of the 100 step, so this arena is the current one.
TEST_F(ArenaPickTest, AnArenaNumberAtTheLowestIntegerReadsTheFirstAmount) {
    Json road = Parse(R"({"arenaSteps": [{"index": -2147483648, "needCup": 0}, {"index": 2, "needCup": 100}]})");
    hub->ArenaData->SetData(JsonNode(road));
    auth->user.Arena.MaxCup = 50;
    EXPECT_EQ(ExtensionMethods::Pick(std::vector<int>{4, 5, 6}), 4);
}

TEST(ExtensionMethodsTest, PerArenaPickWithoutADataHubReadsTheFirstArena) {
    // A hub left over from another test would make the pick depend on that hub's data, so the test
    // stops unless there is none.
    ASSERT_EQ(DataController::instance, nullptr);
    EXPECT_EQ(ExtensionMethods::Pick(std::vector<int>{4, 5}), 4);
}

// The fixed seed makes the run repeatable. With 300 draws over three elements, a fair pick leaves
// one out with a chance of about (2/3)^300, which is negligible. Counters are indexed by the
// element's value, so slot 0 is not checked.
TEST(ExtensionMethodsTest, GetRandomCoversEveryElement) {
    engine::Random::InitState(7);
    std::array<int, 3> arr{1, 2, 3};
    int seen[4] = {0, 0, 0, 0};
    for (int i = 0; i < 300; ++i) ++seen[ExtensionMethods::GetRandom(arr)];
    EXPECT_GT(seen[1], 0);
    EXPECT_GT(seen[2], 0);
    EXPECT_GT(seen[3], 0);
    EXPECT_THROW(ExtensionMethods::GetRandom(std::vector<int>{}), std::out_of_range);
}

// The result is number / (1 + percent), with the percent given as a fraction: 2 / 1.25 = 1.6. A
// negative percent lengthens the interval: 1.6 / 0.8 = 2.
TEST(ExtensionMethodsTest, AttackIntervalFormula) {
    struct Case {
        const char* number;
        const char* percent;
        const char* result;
    };
    for (Case c : {Case{"0", "0.3", "0"}, Case{"0.00", "0.3", "0"}, Case{"2", "0.25", "1.6"}, Case{"1.5", "0.5", "1"},
                   Case{"1.6", "-0.2", "2"}, Case{"1", "-0.5", "2"}, Case{"1", "0", "1"}}) {
        // The inputs go in as text and are parsed to Decimal, which avoids binary rounding and
        // lets the results be compared for exact equality.
        Decimal r = ExtensionMethods::GetAttackIntervalIncrese(Decimal::Parse(c.number), Decimal::Parse(c.percent));
        EXPECT_EQ(r, Decimal::Parse(c.result)) << c.number << " / (1 + " << c.percent << ")";
    }
    // A percent of -1 makes the divisor 0, which is reported by an exception.
    EXPECT_THROW(ExtensionMethods::GetAttackIntervalIncrese(Decimal(1), Decimal(-1)), std::domain_error);
}

TEST(ExtensionMethodsTest, OperatorAndFloatHelpers) {
    EXPECT_TRUE(OperatorHandler::Equals(3, 3));
    EXPECT_TRUE(OperatorHandler::NotEquals(0.1f, 0.2f));
    EXPECT_TRUE(OperatorHandler::Equals(Rarity::epic, Rarity::epic));
    int x = 1, y = 1;
    EXPECT_TRUE(OperatorHandler::NotEquals(&x, &y));  // references: the same object, not the same value

    std::vector<float> list{2, 7, 5};
    // The call sorts the caller's list in place and returns its first element: true sorts
    // downwards and gives the largest, false sorts upwards and gives the smallest. Callers that
    // rely on the old order must pass a copy.
    EXPECT_EQ(ThornwakeTools::MinMaxFloat(list, true), 7);
    EXPECT_EQ(list, (std::vector<float>{7, 5, 2}));
    EXPECT_EQ(ThornwakeTools::MinMaxFloat(list, false), 2);
    EXPECT_EQ(list, (std::vector<float>{2, 5, 7}));
    std::vector<float> none;
    EXPECT_THROW(ThornwakeTools::MinMaxFloat(none, true), std::out_of_range);
    // The delta is the distance between the two numbers, so swapping the arguments gives the same
    // 5.
    EXPECT_EQ(ThornwakeTools::GetDelta(3, -2), 5);
    EXPECT_EQ(ThornwakeTools::GetDelta(-2, 3), 5);
}

// The row with INT32_MIN and INT32_MAX guards against comparing by subtraction: their difference
// does not fit in 32 bits and could come out with the wrong sign.
TEST(ExtensionMethodsTest, IntegerComparisonsAndTheirTestLog) {
    struct Case {
        int32_t value, input;
        bool greater, less, greaterOrEqual, lessOrEqual;
    };
    for (Case c : {Case{3, 2, true, false, true, false}, Case{2, 3, false, true, false, true},
                   Case{-5, -5, false, false, true, true}, Case{INT32_MIN, INT32_MAX, false, true, false, true}}) {
        EXPECT_EQ(OperatorHandler::IsGreater(c.value, c.input), c.greater) << c.value << " " << c.input;
        EXPECT_EQ(OperatorHandler::IsLess(c.value, c.input), c.less) << c.value << " " << c.input;
        EXPECT_EQ(OperatorHandler::IsGreaterOrEqual(c.value, c.input), c.greaterOrEqual) << c.value;
        EXPECT_EQ(OperatorHandler::IsLessOrEqual(c.value, c.input), c.lessOrEqual) << c.value;
    }
    test::LogCapture log(true);
    OperatorHandler::Test();
    std::vector<std::string> lines;
    for (const auto& [level, text] : log.Lines()) lines.push_back(text);
    // Comparing the whole list fixes the order of the lines and also fails on an extra one. The
    // six answers are those of two equal operands.
    EXPECT_EQ(lines, (std::vector<std::string>{"IsEqual: True", "IsNotEqual: False", "IsGreater: False",
                                               "IsLess: False", "IsGreaterOrEqual: True", "IsLessOrEqual: True"}));
}

TEST(ExtensionMethodsTest, MinMaxSortsIntegerListsAndLeavesOtherListsAlone) {
    std::vector<int32_t> ints{2, 7, -5, 7};
    EXPECT_EQ(ThornwakeTools::MinMax(ints, true), 7);
    // Both 7s remain after sorting; duplicates are not merged.
    EXPECT_EQ(ints, (std::vector<int32_t>{7, 7, 2, -5}));
    EXPECT_EQ(ThornwakeTools::MinMax(ints, false), -5);
    EXPECT_EQ(ints, (std::vector<int32_t>{-5, 2, 7, 7}));
    std::vector<std::string> words{"b", "c", "a"};
    // Lists of other types are not sorted, and the result is just the first element: "b" is
    // neither the largest nor the smallest word here.
    EXPECT_EQ(ThornwakeTools::MinMax(words, true), "b");
    EXPECT_EQ(words, (std::vector<std::string>{"b", "c", "a"}));
    std::vector<int32_t> none;
    EXPECT_THROW(ThornwakeTools::MinMax(none, true), std::out_of_range);
}

TEST(ExtensionMethodsTest, AddCountAppendsCopiesAndReturnsTheSameList) {
    std::vector<bool> flags{true};
    // Comparing addresses shows that the result is a reference to the list passed in, so calls can
    // be chained without copying it.
    EXPECT_EQ(&ExtensionMethods::AddCount(flags, 3, false), &flags);
    EXPECT_EQ(flags, (std::vector<bool>{true, false, false, false}));
    // A count of zero or below adds nothing, so the size stays at the four elements from the first
    // call.
    ExtensionMethods::AddCount(flags, 0, true);
    ExtensionMethods::AddCount(flags, -2, true);
    EXPECT_EQ(flags.size(), 4u);
    std::vector<std::string> texts;
    EXPECT_EQ(ExtensionMethods::AddCount(texts, 2, std::string("x")), (std::vector<std::string>{"x", "x"}));
    EXPECT_EQ(ExtensionMethods::CreateInstances<std::vector<int>>().size(), 0u);
}

// The list is shuffled in place, so callers lose its order but keep its contents. An empty list
// gives false where Pick and GetRandom throw.
TEST(ExtensionMethodsTest, RandomeSelectShufflesThenDrawsAndAnEmptyListGivesFalse) {
    engine::Random::InitState(11);
    std::vector<bool> none;
    EXPECT_FALSE(ExtensionMethods::RandomeSelect(none, 10));
    std::vector<bool> one{true};
    EXPECT_TRUE(ExtensionMethods::RandomeSelect(one, 5));

    std::vector<bool> slots(100, false);
    std::fill(slots.begin(), slots.begin() + 30, true);
    int hits = 0;
    // Each true adds 1. With 30 of 100 slots true, 2000 draws should give about 600 hits; the
    // standard deviation is near 20, so a margin of 90 leaves wide room. The same list is
    // reshuffled each time, which does not alter the share of true slots.
    for (int i = 0; i < 2000; ++i) hits += ExtensionMethods::RandomeSelect(slots, 3);
    EXPECT_EQ(std::count(slots.begin(), slots.end(), true), 30);  // swaps keep the values
    EXPECT_LT(std::count(slots.begin(), slots.begin() + 30, true), 30);  // and moved some
    EXPECT_NEAR(hits, 600, 90);
}

// The spread is the size of x times percent, cut to a whole number, and the result lies from x
// minus the spread up to but not including x plus the spread. For 100 and 0.2 the spread is 20,
// giving 80 to 119. When the spread is 0, or the percent is not a number, x itself comes back.
TEST(ExtensionMethodsTest, RangeRandomNumberStaysWithinItsPercentOfX) {
    engine::Random::InitState(5);
    struct Case {
        int32_t x;
        float percent;
        int32_t lo, hi;  // [lo, hi)
    };
    const Case cases[] = {
        {100, 0.2f, 80, 120},
        {-100, 0.1f, -110, -90},  // a spread from a negative X counts by its size
        {100, -0.1f, 90, 110},
        {7, 0.1f, 7, 8},          // a spread of 0.7 truncates to none: X itself
        {0, 5.0f, 0, 1},
        {INT32_MAX, 1.0f, -1, INT32_MAX},  // the float spread is 2^31; bounds stay within 32 bits
        {INT32_MIN, 1.0f, INT32_MIN, 0},
        {50, std::numeric_limits<float>::quiet_NaN(), 50, 51},
    };
    for (const Case& c : cases) {
        // These record whether a draw fell below or above x, because the bounds alone would also
        // accept a function that always returned x.
        bool low = false, high = false;
        for (int i = 0; i < 400; ++i) {
            int32_t r = ExtensionMethods::RangeRandomNumber(c.x, c.percent);
            ASSERT_GE(r, c.lo) << c.x << " " << c.percent;
            ASSERT_LT(int64_t{r}, int64_t{c.hi}) << c.x << " " << c.percent;
            low |= r < c.x;
            high |= r > c.x;
        }
        // Both sides are required only where the range has room on both. The row for 7 allows
        // nothing but 7 and is skipped, as are the rows at the two ends of the 32-bit range.
        // Widening x to 64 bits before adding 1 keeps INT32_MAX from overflowing.
        if (c.lo < c.x && int64_t{c.x} + 1 < c.hi) EXPECT_TRUE(low && high) << c.x << " " << c.percent;
    }
}

}  // namespace
