// Player segments: the evaluation order of the definitions, grouping, the three evaluated
// figures from the purchase history, the comparisons, unreadable definitions, and the report to
// the server ("Update_Seg_DB") with the two names that are never reported.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "backend/AudienceFixture.h"
#include "backend/OrvexBackEnd.h"
#include "backend/metaDataHndlr.h"
#include "backend/profile.h"
#include "data/JsonNode.h"

using namespace game;
using Names = std::vector<std::string>;

namespace {

class SegmentsTest : public audience_test::AudienceFixture {
protected:
    // Loading evaluates the definitions at once against the purchases made so far, so a test calls
    // Buy first and may read AllMySegment right after Load. The report to the server needs a Pump
    // before its answer has been handled.
    metaData& meta() { return segments->Metadata; }
    void Load(const std::string& definitions) {
        engine::Json doc = Parse(definitions);
        meta().fullSegment(JsonNode(doc));
    }
    static Names Strings(const engine::Json& array) {
        Names out;
        for (const engine::Json& v : array.values()) out.push_back(v.Text());
        return out;
    }
};

TEST_F(SegmentsTest, DefinitionsRunByIndexBucketsThenTheRestAsRead) {
    Load(R"([{"segname": "two", "index": 2}, {"segname": "none"}, {"segname": "zero", "index": 0},
             {"segname": "seven", "index": 7}, {"segname": "three", "index": 3}, {"segname": "minus", "index": -1},
             {"segname": "one", "index": 1}])");
    // The definition without an index shares the front with index 0, in reading order. Indexes 7
    // and -1 fall outside the buckets and close the list as read, so 7 stands before -1 and is not
    // sorted against it.
    EXPECT_EQ(meta().AllMySegment, (Names{"none", "zero", "one", "two", "three", "seven", "minus"}));
}

TEST_F(SegmentsTest, GroupedNamesJoinBehindTheUngroupedOnesInOrderOfTheirFirstMember) {
    Load(R"([{"segname": "A", "group": "g1"}, {"segname": "X", "group": "g2"}, {"segname": "B", "group": "g1"},
             {"segname": "C"}, {"segname": "D", "group": "g1", "ifs": [{"key": "Frequency", "operation": ">", "value": 5}]}])");
    // A and B share g1 and become one name, "A/B". D belongs there too, but with no purchases its
    // Frequency is 0 and the rule "> 5" fails, so it is left out of the joined name. X is alone in
    // its group and keeps its plain name.
    EXPECT_EQ(meta().AllMySegment, (Names{"C", "A/B", "X"}));
}

TEST_F(SegmentsTest, FiguresComeFromQualifyingPurchases) {
    // The arguments are product, price and age in days. Three products qualify, so Frequency is 3
    // and Monetary is 100 + 40 + 7 = 147. For Recency the lower-case "starter" counts as well: 1
    // day plus one is 2, where "Starter" at 3 days would have given 4.
    Buy("gem3", 100, 20);
    Buy("Starter", 40, 3);
    Buy("PackOffer_2", 7, 30);
    Buy("coin1", 500, 1);   // not a qualifying product
    Buy("starter", 900, 1); // letter case counts for Frequency and Monetary (not for Recency)
    struct Case {
        const char* rule;
        bool holds;
    } cases[] = {
        {R"({"key": "Frequency", "operation": "==", "value": 3})", true},
        {R"({"key": "Monetary", "operation": "==", "value": 147})", true},
        // Recency: days since the latest purchase holding "gem", "starter" or "PackOffer" in any
        // letter case, plus one: the "starter" of yesterday.
        {R"({"key": "Recency", "operation": "==", "value": 2})", true},
        {R"({"key": "Frequency", "operation": "<", "value": 3})", false},
        // Rules on figures that are not evaluated never exclude a player.
        {R"({"key": "WinRate", "operation": ">", "value": 99})", true},
        {R"({"key": "TotalMatch", "operation": "==", "value": -5})", true},
    };
    for (const Case& c : cases) {
        // Each load replaces the definitions of the one before, so every rule is judged alone.
        Load(std::string(R"([{"segname": "s", "ifs": [)") + c.rule + "]}]");
        EXPECT_EQ(meta().AllMySegment, c.holds ? Names{"s"} : Names{}) << c.rule;
    }
}

TEST_F(SegmentsTest, AllRulesOfADefinitionMustHold) {
    // One purchase of 10 meets the Frequency rule but not Monetary > 50, so "both" drops out
    // although half of it holds. An empty rule list excludes nobody.
    Buy("gem1", 10);
    Load(R"([{"segname": "both", "ifs": [{"key": "Frequency", "operation": ">=", "value": 1},
                                         {"key": "Monetary", "operation": ">", "value": 50}]},
             {"segname": "either", "ifs": [{"key": "Frequency", "operation": ">=", "value": 1}]},
             {"segname": "free", "ifs": []}])");
    EXPECT_EQ(meta().AllMySegment, (Names{"either", "free"}));
}

TEST(SegmentComparison, ComparisonsByOperation) {
    struct Case {
        int left;
        const char* op;
        int right;
        bool holds;
    } cases[] = {
        {3, "==", 3, true}, {3, "==", 4, false}, {4, ">", 3, true},   {3, ">", 3, false},
        {2, "<", 3, true},  {3, "<", 3, false},  {3, ">=", 3, true},  {2, ">=", 3, false},
        {3, "<=", 3, true}, {4, "<=", 3, false}, {3, "!=", 4, true},  {3, "!=", 3, false},
        {3, "=", 3, false}, {3, "", 3, false},   {3, " ==", 3, false}, {3, "=>", 3, false},
    };
    // The operation has to match exactly: "=", an empty text, a leading space and the reversed
    // "=>" are all unknown, and an unknown operation is false even when the numbers are equal.
    for (const Case& c : cases)
        EXPECT_EQ(metaData::CheckCondition(c.left, c.op, c.right), c.holds) << c.left << " '" << c.op << "' " << c.right;
}

TEST_F(SegmentsTest, UnreadableDefinitionsAreDroppedAndTheRestLoad) {
    // The misspelled key costs the whole definition, although "at least 0" would hold for
    // everyone. That differs from known figures that are merely not evaluated, such as WinRate,
    // whose rules pass.
    Load(R"([{"segname": "typo", "ifs": [{"key": "Frequncy", "operation": ">=", "value": 0}]},
             7, "text", {"segname": "kept"}])");
    EXPECT_EQ(meta().AllMySegment, (Names{"kept"}));
    // The bad entries are dropped while reading, not while evaluating, so they are missing from
    // the conditions too.
    ASSERT_EQ(meta().SegmentConditions.size(), 1u);
    EXPECT_TRUE(log->Contains("Frequncy"));

    meta().fullSegment(JsonNode());  // no "SegmentConditions" at all
    EXPECT_TRUE(meta().SegmentConditions.empty());
    EXPECT_TRUE(meta().AllMySegment.empty());
}

TEST_F(SegmentsTest, ReportsOnlyWhenANameIsNewToTheServer) {
    Load(R"([{"segname": "payer", "ifs": [{"key": "Frequency", "operation": ">=", "value": 1}]},
             {"segname": "all"}])");
    // Only after the answer has been pumped through does the collection of names known to the
    // server hold "all".
    Pump();
    ASSERT_EQ(Sent("Update_Seg_DB").size(), 1u);
    EXPECT_EQ(Strings(Sent("Update_Seg_DB")[0]["all_seg"]), (Names{"all"}));
    EXPECT_EQ(segments->currentServerSegmentCollection, (Names{"all"}));

    segments->RefreshSegment();  // nothing new
    Buy("gem1", 10);
    segments->RefreshSegment();  // "payer" is new
    Pump();
    ASSERT_EQ(Sent("Update_Seg_DB").size(), 2u);
    // The report carries the full current list in evaluation order, not just the name that is new.
    EXPECT_EQ(Strings(Sent("Update_Seg_DB")[1]["all_seg"]), (Names{"payer", "all"}));

    // Without purchases the list shrinks to "all", which the server already knows. A dropped name
    // alone is no reason to report, so the count stays at two.
    user().buy_goods.clear();
    segments->RefreshSegment();  // only drops a name
    Pump();
    EXPECT_EQ(Sent("Update_Seg_DB").size(), 2u);
    EXPECT_TRUE(log->Contains("Run 'Update_Seg_DB' NotNeed.... "));
}

TEST_F(SegmentsTest, AFailedReportIsMadeAgainAtTheNextComputation) {
    http->Answer("Update_Seg_DB", 500, "");
    Load(R"([{"segname": "all"}])");
    Pump();
    // The names are taken over only after a successful answer. After the 500 "all" still counts as
    // new, which is what makes the next refresh send it again.
    EXPECT_TRUE(segments->currentServerSegmentCollection.empty());
    http->Answer("Update_Seg_DB", 200, "ok");
    segments->RefreshSegment();
    Pump();
    // The count includes the failed attempt.
    EXPECT_EQ(Sent("Update_Seg_DB").size(), 2u);
    EXPECT_EQ(segments->currentServerSegmentCollection, (Names{"all"}));
}

TEST_F(SegmentsTest, NoSegmentsNeverReport) {
    // Nobody has bought anything, so the list is empty and holds no name the server could lack.
    Load(R"([{"segname": "payer", "ifs": [{"key": "Frequency", "operation": ">=", "value": 1}]}])");
    Pump();
    EXPECT_TRUE(Sent("Update_Seg_DB").empty());
}

TEST_F(SegmentsTest, FirstSessionAndDebugNamesAreUsedButNeverReported) {
    // Both flags have to be set before the load, because the two extra names are appended during
    // the evaluation.
    backend->IsFirstSession = true;
    backend->DebugMode = true;
    Load(R"([{"segname": "all"}])");
    EXPECT_EQ(meta().AllMySegment, (Names{"all", "testDevice", "newUser"}));
    Pump();
    ASSERT_EQ(Sent("Update_Seg_DB").size(), 1u);
    EXPECT_EQ(Strings(Sent("Update_Seg_DB")[0]["all_seg"]), (Names{"all"}));
    EXPECT_EQ(segments->currentServerSegmentCollection, (Names{"all"}));

    Buy("gem1", 1);
    Load(R"([{"segname": "all"}, {"segname": "payer"}])");
    Pump();
    // "payer" triggers this second report; the two extra names alone would not, as they are never
    // compared with the server's list.
    ASSERT_EQ(Sent("Update_Seg_DB").size(), 2u);
    EXPECT_EQ(Strings(Sent("Update_Seg_DB")[1]["all_seg"]), (Names{"all", "payer"}));
    // The request also carries the player's current names under "Segment". They are read while the
    // report is being sent, so appending the two names any earlier would let them out through this
    // key even with "all_seg" correct.
    EXPECT_EQ(Strings(Sent("Update_Seg_DB")[1]["Segment"]), (Names{"all", "payer"}))
        << "the report goes out before the two names are added";
    // Names are matched whole and by letter case: "NewUser" is not "newUser", and "payers" is not
    // "payer".
    EXPECT_TRUE(meta().in_segment({"newUser"}));
    EXPECT_FALSE(meta().in_segment({"NewUser", "payers"}));
}

}  // namespace
