// Remote configuration lookups: A/B-test and segment prefixes, list concatenation, defaults,
// conversions and the RSV delay; and a configuration fetched from a scripted server.
#include <gtest/gtest.h>

#include <optional>

#include "backend/BackendTestSupport.h"
#include "support/LogCapture.h"
#include "backend/ABTestHndlr.h"
#include "backend/R_LocalConfig.h"
#include "backend/RemoteConfig.h"
#include "backend/metaDataHndlr.h"
#include "engine/Json.h"
#include "engine/Scene.h"
#include "support/JsonText.h"

using namespace game;

namespace {

using test::Parse;

// The two names become the key prefix: test T in group g makes the lookup try T_g_K for the key K.
game::Test MakeTest(std::string name, std::string group) {
    game::Test t;
    t.testName = std::move(name);
    t.myTestGroup = std::move(group);
    return t;
}

class RemoteConfigTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Tests and segments are live components that a test edits directly. Lookups pick up the
        // change without another call, so a test may set them before or after Install.
        config = scene.CreateObject("RemoteConfig")->AddComponent<RemoteConfig>();
        tests = scene.CreateObject("ABTests")->AddComponent<ABTestHndlr>();
        segments = scene.CreateObject("Segments")->AddComponent<metaDataHndlr>();
    }
    // Parse fails the test on broken JSON, so a typing mistake in a document is not taken for a
    // missing key.
    void Install(const std::string& text) { config->SetConfig(Parse(text)); }

    // Owns the components below. Each test gets a new fixture object, so no configuration, test or
    // segment carries over to the next.
    engine::Scene scene;
    RemoteConfig* config = nullptr;
    ABTestHndlr* tests = nullptr;
    metaDataHndlr* segments = nullptr;
};

}  // namespace

TEST_F(RemoteConfigTest, TheTestsFormWinsOverTheSegmentsFormWhichWinsOverThePlainKey) {
    // Every form of a key has its own value, so the result shows which form was read.
    Install(R"({"K":1,"seg_K":2,"T_g_K":3,"L":[1],"seg_L":[2],"T_g_L":[3]})");
    tests->AllRunTest = {MakeTest("T", "g")};
    segments->Metadata.AllMySegment = {"seg"};
    EXPECT_EQ(config->FindConfigInt("K"), 3);
    // A list found under the test's form stands alone: it is {3}, not {3, 2, 1}.
    EXPECT_EQ(config->FindConfig_intList("L"), (std::vector<int32_t>{3}));

    // The configuration is not installed again, so this also shows that prefixes are worked out at
    // each lookup and not once in SetConfig.
    tests->AllRunTest.clear();
    EXPECT_EQ(config->FindConfigInt("K"), 2);
    EXPECT_EQ(config->FindConfig_intList("L"), (std::vector<int32_t>{2, 1}));  // segment first, then plain

    segments->Metadata.AllMySegment.clear();
    EXPECT_EQ(config->FindConfigInt("K"), 1);
    EXPECT_EQ(config->FindConfig_intList("L"), (std::vector<int32_t>{1}));
}

TEST_F(RemoteConfigTest, SegmentListsAreJoinedInSegmentOrderBeforeThePlainList) {
    // The letters A and B differ only in the segment order set below; the plain list comes last
    // although nothing in the document says so.
    Install(R"({"A_K":[1],"B_K":[2],"K":[3],"A_S":["x"],"S":["y","z"],"A_F":[0.5],"F":[1.25]})");
    segments->Metadata.AllMySegment = {"A", "B"};
    EXPECT_EQ(config->FindConfig_intList("K"), (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ(config->FindConfig_StringList("S"), (std::vector<std::string>{"x", "y", "z"}));
    EXPECT_EQ(config->FindConfig_floatList("F"), (std::vector<float>{0.5f, 1.25f}));
    // A scalar takes the first segment that has the key.
    Install(R"({"B_K":20,"K":30})");
    // Segment A has no K, so the search goes on to B and finds 20 before it reaches the plain 30.
    EXPECT_EQ(config->FindConfigInt("K"), 20);
}

TEST_F(RemoteConfigTest, ATestStillWithoutGroupTakesPartWithNotset) {
    Install(R"({"T_notset_K":"n","K":"plain"})");
    // The lookup treats notset like any group name and builds T_notset_K from it.
    tests->AllRunTest = {MakeTest("T", "notset")};
    EXPECT_EQ(config->FindConfigString("K"), "n");
}

TEST_F(RemoteConfigTest, MissingKeysGiveEachGettersDefault) {
    test::LogCapture log(true);
    Install(R"({"other":1})");
    // A missing key gives a node with no value behind it, unlike a JSON null, which the next test
    // covers.
    EXPECT_TRUE(config->FindConfigJson("K").Raw() == nullptr);
    EXPECT_EQ(config->FindConfigString("K"), "null");
    EXPECT_FALSE(config->FindConfigBool("K"));
    EXPECT_TRUE(config->FindConfigBool("K", true));
    EXPECT_EQ(config->FindConfigInt("K"), -1);
    EXPECT_EQ(config->FindConfigInt("K", 7), 7);
    // This must stand before the float lookup: the getters above are silent about a missing key,
    // and the float getter is the one that logs it.
    EXPECT_FALSE(log.Contains("Not Found K"));
    EXPECT_EQ(config->FindConfigFloat("K"), -1.0f);
    EXPECT_TRUE(log.Contains("Not Found K"));
    // A default given by the caller replaces the built-in -1.
    EXPECT_EQ(config->FindConfigFloat("K", 2.5f), 2.5f);
    EXPECT_TRUE(config->FindConfig_intList("K").empty());
    EXPECT_TRUE(config->FindConfig_StringList("K").empty());
    EXPECT_TRUE(config->FindConfig_floatList("K").empty());
}

TEST_F(RemoteConfigTest, ANullMemberIsPresentAndConvertedInsteadOfDefaulted) {
    Install(R"({"n":null,"seg_n":null})");
    // No segment is set yet, so seg_n plays no part here and the plain null is read.
    JsonNode node = config->FindConfigJson("n");
    EXPECT_TRUE(node.Exists());
    EXPECT_TRUE(node.IsNull());
    // The default 7 is for missing keys only; a null that is present converts to 0, and to false
    // for a bool.
    EXPECT_EQ(config->FindConfigInt("n", 7), 0);
    EXPECT_FALSE(config->FindConfigBool("n", true));
    // This is also what a missing key gives, so the string getter cannot tell the two cases apart.
    EXPECT_EQ(config->FindConfigString("n"), "null");
    // A null segment form still hides the plain key.
    Install(R"({"seg_k":null,"k":5})");
    segments->Metadata.AllMySegment = {"seg"};
    // The search stops at the first key that exists, whatever it holds, so the result is 0 and not
    // 5.
    EXPECT_EQ(config->FindConfigInt("k"), 0);
}

TEST_F(RemoteConfigTest, ValuesOfAnotherTypeAreConvertedByTheReadersRules) {
    Install(R"({"txtNum":" 12 ","txtWord":"abc","frac":2.7,"neg":-2.7,"huge":1e12,"yes":true,)"
            R"("wordTrue":"TRUE","wordOther":"yes","empty":"","zero":0,"txtFloat":"1.5","obj":{"a":1},"arr":[1]})");
    // Spaces around the number are ignored.
    EXPECT_EQ(config->FindConfigInt("txtNum"), 12);
    // Text that is no number converts to 0. The default 9 is not used, because the key exists.
    EXPECT_EQ(config->FindConfigInt("txtWord", 9), 0);
    EXPECT_EQ(config->FindConfigInt("frac"), 2);
    // Fractions are cut towards zero; rounding down would give -3.
    EXPECT_EQ(config->FindConfigInt("neg"), -2);
    // Values beyond the int range stop at its upper end.
    EXPECT_EQ(config->FindConfigInt("huge"), 2147483647);
    EXPECT_EQ(config->FindConfigInt("obj", 9), 0);
    EXPECT_TRUE(config->FindConfigBool("yes"));
    EXPECT_TRUE(config->FindConfigBool("wordTrue"));
    // Any of the non-empty words tried here counts as true, even one that does not spell true; the
    // empty text below is false.
    EXPECT_TRUE(config->FindConfigBool("wordOther"));
    EXPECT_FALSE(config->FindConfigBool("empty", true));
    EXPECT_FALSE(config->FindConfigBool("zero", true));
    EXPECT_FLOAT_EQ(config->FindConfigFloat("txtFloat"), 1.5f);
    EXPECT_FLOAT_EQ(config->FindConfigFloat("frac"), 2.7f);
    EXPECT_EQ(config->FindConfigString("frac"), "2.7");
    EXPECT_EQ(config->FindConfigString("yes"), "true");
    EXPECT_TRUE(config->FindConfig_intList("obj").empty());  // not an array: no elements
    // The elements of a list are converted one by one, so the number 1 becomes the text "1".
    EXPECT_EQ(config->FindConfig_StringList("arr"), (std::vector<std::string>{"1"}));
}

TEST_F(RemoteConfigTest, StringListsLogTheTestFormsTheyTry) {
    test::LogCapture log(true);
    Install(R"({"S":["a"]})");
    tests->AllRunTest = {MakeTest("T", "g"), MakeTest("U", "notset")};
    EXPECT_EQ(config->FindConfig_StringList("S"), (std::vector<std::string>{"a"}));
    // Neither key exists in the document; the forms are logged as they are tried, not only when
    // they are found.
    EXPECT_TRUE(log.Contains("T_g_S"));
    EXPECT_TRUE(log.Contains("U_notset_S"));
}

TEST_F(RemoteConfigTest, ANewConfigurationReplacesTheOldAndAMalformedOneGivesDefaults) {
    Install(R"({"K":1})");
    // The new document replaces the old one as a whole and is not merged into it, so K is gone
    // afterwards.
    Install(R"({"J":2})");
    EXPECT_EQ(config->FindConfigInt("K"), -1);
    EXPECT_EQ(config->FindConfigInt("J"), 2);
    // Valid JSON, but an array has no keys, so every lookup below behaves as if the key were
    // missing.
    Install(R"([1,2,3])");
    EXPECT_EQ(config->FindConfigInt("J"), -1);
    EXPECT_EQ(config->FindConfigString("J"), "null");
    EXPECT_TRUE(config->FindConfig_intList("J").empty());
    EXPECT_EQ(config->GetRSVDealy(true, 1), 0.0f);
}

TEST_F(RemoteConfigTest, RsvDelayFallsLinearlyWithTheLevel) {
    // The two numbers are hundredths of a second, and their order does not matter: SRV has the
    // smaller one first and SPK the larger.
    Install(R"({"RSVDelayV1":{"SRV":[50,200],"SPK":[300,60]}})");
    struct Case {
        // Selects the SRV pair when true and the SPK pair when false.
        bool srv;
        int level;
        float expected;
    } cases[] = {{true, -3, 1.875f}, {true, 1, 1.875f}, {true, 6, 1.25f}, {true, 12, 0.5f}, {true, 40, 0.5f},
                 {false, 1, 2.8f},   {false, 12, 0.6f}};
    for (const Case& c : cases)
        EXPECT_NEAR(config->GetRSVDealy(c.srv, c.level), c.expected, 1e-5) << c.srv << " " << c.level;
    Install(R"({"RSVDelayV1":{"SRV":[50]}})");  // a short pair reads its missing element as 0
    EXPECT_NEAR(config->GetRSVDealy(true, 12), 0.0f, 1e-6);
    // The pair acts as 0 and 50, so level 6 gives 50 * 6 / 12 = 25, or 0.25 s.
    EXPECT_NEAR(config->GetRSVDealy(true, 6), 0.25f, 1e-6);
    Install(R"({"other":1})");
    EXPECT_EQ(config->GetRSVDealy(true, 6), 0.0f);
}

TEST_F(RemoteConfigTest, LocalOverrideCopiesOnlyAValueItsDocumentHolds) {
    auto* r = scene.CreateObject("R")->AddComponent<R_LocalConfig>();
    engine::Json configuration = Parse(R"({"a":1})");
    r->localConfig = R"({"maximumMatchSeasonPoint":40,"a":9})";
    r->SetJsonData(configuration);
    // The override adds its maximumMatchSeasonPoint but leaves a at 1, although the local document
    // holds 9 for it.
    EXPECT_EQ(configuration.Dump(), R"({"a":1,"maximumMatchSeasonPoint":40})");

    engine::Json untouched = Parse(R"({"a":1})");
    // Text that does not parse and a document without the wanted value both leave the target as it
    // was.
    r->localConfig = "not json";
    r->SetJsonData(untouched);
    r->localConfig = R"({"b":2})";
    r->SetJsonData(untouched);
    EXPECT_EQ(untouched.Dump(), R"({"a":1})");
    // Outside debug builds SetConfig installs the server's configuration as it came.
    config->IsLocalConfig = true;
    // The switch is on and the collection is filled, so only the kind of build keeps the local
    // value out.
    config->baseTmpLocalConfigCollection = {r};
    r->localConfig = R"({"maximumMatchSeasonPoint":40})";
    Install(R"({"a":1})");
    EXPECT_FALSE(config->FindConfigJson("maximumMatchSeasonPoint").Exists());
}

class RemoteConfigFetchTest : public backend_test::BackendFixture {};

TEST_F(RemoteConfigFetchTest, AFetchedConfigurationIsReadWithTestAndSegmentPrefixes) {
    // The answer holds a plain, a segment and a test form of coin, so one download serves all the
    // lookups below.
    server.Post(Path("/getRemoteConfig"), 200,
                R"({"minActiveVersion":1.2,"coin":100,"whale_coin":250,"T7_b_coin":400,"tips":["t1"],"whale_tips":["w1"]})");
    // The component has to exist before the answer comes, because the callback reaches it through
    // RemoteConfig::ins.
    auto* config = scene->CreateObject("RemoteConfig")->AddComponent<RemoteConfig>();
    auto* tests = scene->CreateObject("ABTests")->AddComponent<ABTestHndlr>();
    auto* segments = scene->CreateObject("Segments")->AddComponent<metaDataHndlr>();
    std::optional<long> status;
    backend->RunPublicFunctinBackground("getRemoteConfig", [&](const engine::HttpResponse& r) {
        // Noted for every answer, so a refusal ends the wait at once and shows up in the status
        // check instead of as a timeout.
        status = r.status;
        if (r.status == 200)
            if (auto json = engine::Json::Parse(r.body)) RemoteConfig::ins->SetConfig(*json);
    });
    ASSERT_TRUE(StepUntil([&] { return status.has_value(); }));
    ASSERT_EQ(*status, 200);

    EXPECT_FLOAT_EQ(config->FindConfigFloat("minActiveVersion"), 1.2f);
    EXPECT_EQ(config->FindConfigInt("coin"), 100);
    // The segment is set only after the download, and the same document now gives 250 where it
    // gave 100.
    segments->Metadata.AllMySegment = {"whale"};
    EXPECT_EQ(config->FindConfigInt("coin"), 250);
    EXPECT_EQ(config->FindConfig_StringList("tips"), (std::vector<std::string>{"w1", "t1"}));
    tests->AllRunTest = {MakeTest("T7", "b")};
    // The segment is still active, so this shows again that the test's form wins over it: 400, not
    // 250.
    EXPECT_EQ(config->FindConfigInt("coin"), 400);
}
