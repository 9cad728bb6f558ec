// A/B tests: which test a player joins, the group request and its three answers with the one
// opening of the menu, the saved assignments under "ABTest_Saved", and the design events that
// repeat once per group.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "backend/ABTestHndlr.h"
#include "backend/AudienceFixture.h"
#include "backend/OrvexBackEnd.h"
#include "backend/metaDataHndlr.h"
#include "backend/profile.h"
#include "data/JsonNode.h"
#include "engine/Device.h"
#include "engine/PlayerPrefs.h"
#include "engine/platform/Platform.h"

using namespace game;
using Names = std::vector<std::string>;

namespace {

// Each test gives the handler a list of tests and reads what follows from it: the group requests
// sent, the saved text, the error events and how often the menu was opened. fullTest returns true
// when it has sent a request. The answer is prepared before that call and takes effect only when
// the test pumps frames, and it is then that a group is set or the next test is asked. Saved
// assignments live in the player preferences, so they outlast a rebuilt scene, which the tests use
// as a new start.
class ABTestHndlrTest : public audience_test::AudienceFixture {
protected:
    // fullTest over a configuration list (JSON text; "" for no list at all).
    bool Run(const std::string& list) {
        if (list.empty()) return tests->fullTest();
        // The document is gone once Run returns, while later answers still lead on to further
        // tests of the list. What those need has to be kept by the handler itself.
        engine::Json doc = Parse(list);
        return tests->fullTest(JsonNode(doc));
    }
    // The test names asked for a group, in order.
    Names Asked() const {
        Names names;
        for (const engine::Json& body : Sent("Set_ABTestGroup")) names.push_back(body["testName"].Text());
        return names;
    }
    std::vector<std::string> Errors() const { return analytics->ErrorMessages(); }
    // The default "null" stands for a key that was never written, which the tests tell apart from
    // a saved empty list, "[]".
    static std::string Saved() { return engine::PlayerPrefs::GetString(ABTestHndlr::kSavedKey, "null"); }
};

TEST_F(ABTestHndlrTest, ChoiceOfTheTestToJoin) {
    const char* list = R"([
        {"testName": "forNew", "targetSeg": ["NewUser"], "groupCount": 2, "max": 100},
        {"testName": "late", "minVersion": 1.6},
        {"testName": "payers", "targetSeg": ["payer", "whale"]},
        {"testName": "anyone", "minVersion": 1.5}])";
    struct Case {
        const char* name;
        bool firstSession;
        Names mySegments;
        const char* expected;  // "" when none is asked
    } cases[] = {
        {"a first session tries the new-user test first", true, {"payer"}, "forNew"},
        {"outside it the new-user test is never joined; segments pick", false, {"whale"}, "payers"},
        {"a test for other segments is passed over", false, {"nonPayer"}, "anyone"},
    };
    // "late" is never picked because the app version here is at least 1.5 but below 1.6. The whale
    // matches one of the two segments of "payers", and one is enough.
    for (const Case& c : cases) {
        backend->IsFirstSession = c.firstSession;
        segments->Metadata.AllMySegment = c.mySegments;
        // Drops the request of the previous case, so that exactly one is counted for this one.
        http->Clear();
        EXPECT_TRUE(Run(list)) << c.name;
        ASSERT_EQ(Asked().size(), 1u) << c.name;
        EXPECT_EQ(Asked()[0], c.expected) << c.name;
    }
    engine::Json body = Sent("Set_ABTestGroup")[0];
    // The last case asked for "anyone", whose entry gives no group count, and that is sent as 0.
    EXPECT_EQ(body["groupCount"].AsInt64(), 0);
    http->Clear();
    // The segments are still those of the last case, so it is the first session alone that makes
    // "forNew" eligible.
    backend->IsFirstSession = true;
    Run(list);
    body = Sent("Set_ABTestGroup").at(0);
    EXPECT_EQ(body["groupCount"].AsInt64(), 2);
    EXPECT_EQ(body["max"].AsInt64(), 100);
}

TEST_F(ABTestHndlrTest, VersionsBelowTheMinimumAndUnreadableVersionsJoinNothing) {
    // The minimum may be written as a number or as text.
    const char* list = R"([{"testName": "late", "minVersion": 1.6}, {"testName": "later", "minVersion": "2.0"}])";
    EXPECT_FALSE(Run(list));
    // A version that is too low is an ordinary refusal and reports no error.
    EXPECT_TRUE(Errors().empty());

    // A version equal to the minimum is enough, while "later" still asks for more.
    engine::Device::SetAppVersion("1.6");
    EXPECT_TRUE(Run(list));
    EXPECT_EQ(Asked(), (Names{"late"}));

    http->Clear();
    // A version with three parts cannot be read for the comparison. Both tests are then refused,
    // with one error each.
    engine::Device::SetAppVersion("1.6.1");
    EXPECT_FALSE(Run(list));
    EXPECT_TRUE(Asked().empty());
    EXPECT_EQ(Errors(), (Names{"ABtest:VersionValidationErr", "ABtest:VersionValidationErr"}));
}

TEST_F(ABTestHndlrTest, AnUntriedNewUserTestHoldsBackTheOthersInAFirstSession) {
    backend->IsFirstSession = true;
    // The new-user test cannot be joined itself (its version), yet it is still pending.
    EXPECT_FALSE(Run(R"([{"testName": "forNew", "targetSeg": ["NewUser"], "minVersion": 9},
                         {"testName": "anyone"}])"));
    // "anyone" has no conditions of its own and would be asked in a later session.
    EXPECT_TRUE(Asked().empty());
    EXPECT_EQ(MenuOpenings(), 0) << "with nothing sent the start-up chain opens the menu itself";
}

TEST_F(ABTestHndlrTest, APlayerInAnyGroupJoinsNoOtherTest) {
    const char* list = R"([{"testName": "old"}, {"testName": "fresh"}])";
    // The group comes from the saved text alone, since the list names none. Holding it also keeps
    // the player out of "fresh".
    engine::PlayerPrefs::SetString(ABTestHndlr::kSavedKey, R"([{"testName": "old", "myTestGroup": "B"}])");
    EXPECT_FALSE(Run(list));
    EXPECT_EQ(tests->AllRunTest[0].myTestGroup, "B");

    // A group given by the configuration counts as joined too, and is not saved.
    engine::PlayerPrefs::DeleteKey(ABTestHndlr::kSavedKey);
    EXPECT_FALSE(Run(R"([{"testName": "fixed", "myTestGroup": "A"}, {"testName": "fresh"}])"));
    EXPECT_TRUE(Asked().empty());
    // Only groups answered by the server are saved, so one fixed by the configuration can change
    // with the next configuration.
    EXPECT_TRUE(tests->AllTestSavedNode.empty());
    EXPECT_EQ(tests->GetActiveTestGroup(), "fixed_A");
}

TEST_F(ABTestHndlrTest, AGroupIsSetSavedReportedAndOpensTheMenuOnce) {
    // The answer is prepared before the request goes out and is delivered by the Pump below.
    http->Answer("Set_ABTestGroup", 200, R"({"testGroup": "B"})");
    EXPECT_TRUE(Run(R"([{"testName": "shop"}, {"testName": "other"}])"));
    EXPECT_EQ(tests->AllRunTest[0].myTestGroup, "notset") << "applied when the answer is delivered";
    EXPECT_EQ(MenuOpenings(), 0);
    Pump();
    EXPECT_EQ(tests->AllRunTest[0].myTestGroup, "B");
    EXPECT_EQ(MenuOpenings(), 1);
    // "other" is not asked even after the answer, because the player now has a group.
    EXPECT_EQ(Asked(), (Names{"shop"}));
    EXPECT_EQ(Saved(), R"([{"testName":"shop","myTestGroup":"B"}])");
    EXPECT_EQ(tests->GetListOfAllGourp(), Parse(R"(["shop_B"])"));
    EXPECT_EQ(tests->GetActiveTestGroup(), "shop_B");

    // Every later call carries the assignment.
    backend->RunPublicFunctinBackground("ping", engine::Json::MakeObject(), nullptr);
    EXPECT_EQ(Sent("ping").at(0)["ABTest"], Parse(R"([{"testName": "shop", "myTestGroup": "B"}])"));
}

TEST_F(ABTestHndlrTest, FullTestsMoveOnAndTheLastAnswerOpensTheMenu) {
    http->Answer("Set_ABTestGroup", 200, "full");
    EXPECT_TRUE(Run(R"([{"testName": "t1"}, {"testName": "t2"}, {"testName": "t3"}])"));
    // Goes frame by frame so that an opening after the first or second "full" would be caught. It
    // stops once the third request is out and no request is held, for from then on the menu may
    // open. The limit of ten frames keeps a stalled chain from looping forever.
    for (int frame = 0; frame < 10; ++frame) {
        EXPECT_EQ(MenuOpenings(), 0) << "opened before the last answer (frame " << frame << ")";
        if (Asked().size() == 3 && http->HeldCount() == 0) break;
        Pump(1);
    }
    Pump();
    EXPECT_EQ(Asked(), (Names{"t1", "t2", "t3"}));
    EXPECT_EQ(MenuOpenings(), 1);
    // "full" is an expected answer, so unlike a failed request it reports no error.
    EXPECT_TRUE(Errors().empty());
    EXPECT_EQ(Saved(), "null");
    EXPECT_EQ(tests->GetActiveTestGroup(), "NULL");

    // At the next start every test is tried again.
    http->Clear();
    // A full test leaves nothing saved, so after the rebuild the choice begins again at "t1". The
    // count of menu openings also starts over.
    BuildScene();
    http->Answer("Set_ABTestGroup", 200, R"({"testGroup": "A"})");
    EXPECT_TRUE(Run(R"([{"testName": "t1"}, {"testName": "t2"}, {"testName": "t3"}])"));
    Pump();
    EXPECT_EQ(Asked(), (Names{"t1"}));
    EXPECT_EQ(MenuOpenings(), 1);
}

TEST_F(ABTestHndlrTest, FailedAndMeaninglessAnswersSetNoGroupAndMoveOn) {
    const char* list = R"([{"testName": "t1"}, {"testName": "t2"}])";
    // The answers fail in different ways: a bad status, an object with no group, a group that is
    // not text, and plain text other than "full". All must end alike.
    for (const auto& [status, body] : std::vector<std::pair<long, std::string>>{
             {500, "oops"}, {0, ""}, {200, "{}"}, {200, R"({"testGroup": 3})"}, {200, "taken"}, {200, R"({"testGroup": ""})"}}) {
        BuildScene();
        http->Clear();
        // A new recorder for each answer, so the two errors expected below are this round's only,
        // one for each test.
        analytics = std::make_shared<engine::DesktopGameAnalytics>();
        engine::Platform::SetGameAnalytics(analytics);
        http->Answer("Set_ABTestGroup", status, body);
        EXPECT_TRUE(Run(list));
        Pump();
        const std::string what = std::to_string(status) + " " + body;
        EXPECT_EQ(Asked(), (Names{"t1", "t2"})) << what;
        EXPECT_EQ(Errors(), (Names{"ABtest:SubmitInTestFail", "ABtest:SubmitInTestFail"})) << what;
        EXPECT_TRUE(tests->GetListOfAllGourp().empty()) << what;
        EXPECT_EQ(Saved(), "null") << what;
        // The menu must open even when every request fails, or the player would be left waiting at
        // start-up.
        EXPECT_EQ(MenuOpenings(), 1) << what;
    }
}

TEST_F(ABTestHndlrTest, NoListSendsTheErrorAndRunsNoTest) {
    EXPECT_FALSE(Run(""));
    // An object in place of a list counts as having no list and reports the same error.
    EXPECT_FALSE(Run(R"({"testName": "notAList"})"));
    EXPECT_TRUE(tests->AllRunTest.empty());
    EXPECT_EQ(Errors(), (Names{"ABtest:FailToFullList", "ABtest:FailToFullList"}));
    // An empty list is valid: nothing is joined, and the error count stays at two.
    EXPECT_FALSE(Run("[]"));
    EXPECT_EQ(Errors().size(), 2u);
}

TEST_F(ABTestHndlrTest, SavedAssignmentsOfDroppedTestsGoUnlessTheListIsBroken) {
    const std::string saved = R"([{"testName":"gone","myTestGroup":"A"},{"testName":"kept","myTestGroup":"C"}])";
    engine::PlayerPrefs::SetString(ABTestHndlr::kSavedKey, saved);

    // The list stops at an unreadable element: "gone" may be listed behind it, so it stays.
    EXPECT_FALSE(Run(R"([{"testName": "kept"}, 5, {"testName": "gone"}])"));
    EXPECT_EQ(Errors(), (Names{"ABtest:FailToFullList"}));
    ASSERT_EQ(tests->AllRunTest.size(), 1u);
    EXPECT_EQ(tests->AllRunTest[0].myTestGroup, "C");
    EXPECT_EQ(Saved(), saved);
    // Having no list at all must not clear the assignments either, since it does not show that any
    // test was dropped.
    EXPECT_FALSE(Run(""));
    EXPECT_EQ(Saved(), saved);
    EXPECT_EQ(tests->AllTestSavedNode.size(), 2u);

    // A whole list that no longer has "gone": its assignment is removed, on disk too.
    EXPECT_FALSE(Run(R"([{"testName": "kept"}])"));
    EXPECT_EQ(Saved(), R"([{"testName":"kept","myTestGroup":"C"}])");
    // The rebuilt scene reads the shortened text and does not bring "gone" back.
    BuildScene();
    EXPECT_EQ(Saved(), R"([{"testName":"kept","myTestGroup":"C"}])");
}

TEST_F(ABTestHndlrTest, AnUnreadableSavedTextCountsAsNoneAndIsWrittenBack) {
    // Text that is not JSON, an object in place of a list, and a list whose element is not an
    // object.
    for (const char* text : {"not json", R"({"testName": "kept"})", "[3]"}) {
        engine::PlayerPrefs::SetString(ABTestHndlr::kSavedKey, text);
        EXPECT_TRUE(Run(R"([{"testName": "kept"}])")) << text;
        EXPECT_EQ(tests->AllRunTest[0].myTestGroup, "notset") << text;
        // The empty list is written during the run itself, before any answer could save a group.
        EXPECT_EQ(Saved(), "[]") << text;
        EXPECT_TRUE(log->Contains("ABTest_Saved")) << text;
    }
}

TEST_F(ABTestHndlrTest, ATargetedTestWithoutSegmentsReportsTheCheckError) {
    scene->Destroy(segments->gameObject());
    // One frame for the destruction to take effect before the handler looks for the segments.
    Pump(1);
    EXPECT_TRUE(Run(R"([{"testName": "payers", "targetSeg": ["payer"]}, {"testName": "anyone"}])"));
    // Only the targeted test needs the segments, so there is one error. That test is passed over
    // and the choice goes on to the next.
    EXPECT_EQ(Errors(), (Names{"ABtest:CheckSegmentErr"}));
    EXPECT_EQ(Asked(), (Names{"anyone"}));
}

TEST_F(ABTestHndlrTest, DesignEventsRepeatOncePerGroup) {
    // Both groups come from the configuration, so nothing is requested.
    EXPECT_FALSE(Run(R"([{"testName": "T", "myTestGroup": "B"}, {"testName": "U"}, {"testName": "V", "myTestGroup": "A"}])"));
    tests->SendAllTest_DesignEvent("Match:Request:4");
    tests->SendAllTest_OnboardingEvent("Step:3");
    // Each call gives one event per group, prefixed with the test's name and group, and then the
    // plain event: 2 + 1 = 3, so six for the two calls. "U" has no group and adds none. The
    // onboarding call also puts its own word in front of the step.
    EXPECT_EQ(analytics->DesignEvents(), (Names{"T_B:Match:Request:4", "V_A:Match:Request:4", "Match:Request:4",
                                                "T_B:Onbording:Step:3", "V_A:Onbording:Step:3", "Onbording:Step:3"}));

    EXPECT_FALSE(Run("[]"));
    tests->SendAllTest_DesignEvent("RateUs:Close:3");
    EXPECT_EQ(analytics->DesignEvents().back(), "RateUs:Close:3");
    // With no tests left only the plain event is sent: 6 + 1 = 7.
    EXPECT_EQ(analytics->DesignEvents().size(), 7u);
}

TEST_F(ABTestHndlrTest, TheLevelDimensionFollowsTheProfile) {
    user().userLevel = 7;
    tests->SetLevelDimension();
    EXPECT_EQ(analytics->CustomDimension(2), "7");
    user().userLevel = 8;
    tests->ChangeLevelDimension();
    EXPECT_EQ(analytics->CustomDimension(2), "8");

    // Level 8 is not among the allowed values, so setting it again is refused and logged, and the
    // dimension keeps the "8" it had before.
    ASSERT_TRUE(analytics->SetAvailableCustomDimensions(2, {"1", "2", "3"}));
    tests->SetLevelDimension();
    EXPECT_EQ(analytics->CustomDimension(2), "8");
    EXPECT_TRUE(log->Contains("Error Custom Dimension-02"));
}

}  // namespace
