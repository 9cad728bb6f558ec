// Start-up functions of the stand-in: the server clock and profile, display names, A/B-test
// groups, segments, attribution, the analytics log, the picture folder and an unusable state.
#include <fstream>
#include <future>
#include <iterator>

#include "StandInFixture.h"

namespace standin_test {
namespace {

// No game scene runs in these tests: they call the server's functions directly and judge the
// answers and the files it writes.
class StartupFunctionsTest : public StandInFixture {};

TEST_F(StartupFunctionsTest, TheProfileAnswerCarriesTheServerClockInUtcAndCountsLogins) {
    NewGuest();
    now = kStart + 3600 + 5;  // 13:00:05 UTC
    Answer a = Call("getUserProfile", Json{{"notifId", ""}, {"deviceSN", "device-1"}, {"convertPointToLegue", true}});
    ASSERT_EQ(a.status, 200);
    Json answer = a.json();
    // 3605 seconds after the start time it is 13:00:05, which is second 46805 of the day. The
    // whole object is compared, so an additional field would fail too.
    EXPECT_EQ(answer["timedata"], (Json{{"now_unix", kStart + 3605}, {"now_second", 13 * 3600 + 5}}));
    EXPECT_EQ(answer["KZD_KillLeaderBoard"], 0);
    EXPECT_EQ(answer["amatureTotalsPoint"], 0);
    EXPECT_EQ(answer["seasion"], "") << "not in the league: the client opens it";
    EXPECT_EQ(answer["profile"]["meta"]["login"], 1);
    // Reading the profile is itself a login, so this second read answers 2.
    EXPECT_EQ(Profile()["meta"]["login"], 2);
}

TEST_F(StartupFunctionsTest, NewAccountsStartOnTheTutorialPathUnlessTheTutorialIsSkipped) {
    NewGuest();
    EXPECT_EQ(Profile()["meta"]["play"], 1) << "the fixture skips the tutorial";
    // The new count applies from the restart on and only to accounts made after it, hence the
    // second guest.
    newPlayerPlayCount = standin::BackendOptions().newPlayerPlayCount;
    RestartServer();
    NewGuest();
    EXPECT_EQ(Profile()["meta"]["play"], 0);
}

TEST_F(StartupFunctionsTest, SetNamRefusesShortLongAndReservedNamesAndCountsNamesakes) {
    // The first player's token is kept for the namesake check at the end; the calls in between
    // speak for the second player.
    std::string first = NewGuest(false);
    NewGuest();
    // The cases mark the limits: 2 characters are refused and 3 accepted, 16 accepted and 17
    // refused. Length is counted in characters, so three letters that take six bytes pass.
    struct Case {
        std::string name;
        Json answer;
    } cases[] = {
        {"ab", "notTy"},
        {"abcdefghijklmnopq", "notTy"},  // 17 characters
        {"Admin", "notTy"},
        {"tab\tname", "notTy"},
        {"آرش", Json{{"index", 0}}},  // three letters, six bytes
        {"abcdefghijklmnop", Json{{"index", 0}}},
    };
    for (const Case& c : cases) {
        Answer a = Call("SetNam", Json{{"nam", c.name}, {"isNumber", true}});
        ASSERT_EQ(a.status, 200) << c.name;
        // A refusal may come as a bare word that does not parse as JSON. It is then wrapped as a
        // JSON string, so both kinds of answer compare the same way.
        Json got = a.json().is_discarded() ? Json(a.body) : a.json();
        EXPECT_EQ(got, c.answer) << c.name;
    }
    EXPECT_EQ(Profile()["nam"], "abcdefghijklmnop");
    // The index is the number of players who already have the name: 0 for the first to take it, 1
    // for this one.
    Answer second = CallAs(first, "SetNam", Json{{"nam", "abcdefghijklmnop"}, {"isNumber", true}});
    EXPECT_EQ(second.json(), (Json{{"index", 1}}));
}

TEST_F(StartupFunctionsTest, TestGroupsGoInTurnUntilTheTestIsFull) {
    // Two groups and three places give four players A, B, A and then no place.
    Json test = {{"testName", "shopColours"}, {"groupCount", 2}, {"max", 3}};
    std::vector<std::string> answers;
    for (int i = 0; i < 4; ++i) {
        NewGuest();
        Answer a = Call("Set_ABTestGroup", test);
        ASSERT_EQ(a.status, 200);
        answers.push_back(a.json().is_object() ? a.json().value("testGroup", "?") : a.body);
    }
    EXPECT_EQ(answers, (std::vector<std::string>{"A", "B", "A", "full"}));

    // The count of joined players survives a restart.
    RestartServer();
    // The call still speaks for the fourth player, who has no group. If the restart had lost the
    // count, this player would now be given one.
    Answer again = Call("Set_ABTestGroup", test);
    EXPECT_EQ(again.body, "full") << "the fourth player never joined";

    Json bad = test;
    bad["groupCount"] = 0;
    EXPECT_EQ(Call("Set_ABTestGroup", bad).status, 400);
}

TEST_F(StartupFunctionsTest, AssignedGroupIsAnsweredAgainForTheSamePlayer) {
    NewGuest();
    // With a single place the test is full after the first call. The second still answers "A", so
    // a player's stored group is looked up before the places are counted.
    Json test = {{"testName", "prices"}, {"groupCount", 3}, {"max", 1}};
    EXPECT_EQ(Call("Set_ABTestGroup", test).json()["testGroup"], "A");
    EXPECT_EQ(Call("Set_ABTestGroup", test).json()["testGroup"], "A");
}

TEST_F(StartupFunctionsTest, SegmentsAttributionAndAnalyticsAreKeptWithoutTheDeviceId) {
    NewGuest();
    EXPECT_EQ(Call("Update_Seg_DB", Json{{"all_seg", {"payer", "veteran"}}}).status, 200);
    EXPECT_EQ(Call("SetAcquisitionChanell", Json{{"acquisitionAd", "ad-7"}, {"metrixUserId", "mx-1"}}).status, 200);
    EXPECT_EQ(Profile()["metrixUserId"], "mx-1");

    Json event = {{"imei", "device-secret-77"}, {"category", "Evnet"}, {"txt", "MatchResult"},
                  {"userid", userId},           {"data", {{"Status", "Win"}}}};
    ASSERT_EQ(Post("SendAnalyticEvent", event).status, 200);
    // The same event is sent twice so that the digests of two separate entries can be compared.
    ASSERT_EQ(Post("SendAnalyticEvent", event).status, 200);
    std::string events = dir.Read("backend-events.jsonl");
    EXPECT_EQ(events.find("device-secret-77"), std::string::npos);
    // The log holds one JSON object per line, so the first entry ends at the first line break and
    // the second lies between that and the next.
    size_t newline = events.find('\n');
    ASSERT_NE(newline, std::string::npos);
    Json first = Json::parse(events.substr(0, newline), nullptr, false);
    EXPECT_EQ(first["txt"], "MatchResult");
    EXPECT_EQ(first["data"]["Status"], "Win");
    EXPECT_EQ(first["imeiDigest"].get<std::string>().size(), 64u);
    Json second = Json::parse(events.substr(newline + 1, events.find('\n', newline + 1) - newline - 1), nullptr, false);
    EXPECT_EQ(second["imeiDigest"], first["imeiDigest"]) << "the same device gives the same digest";
}

TEST_F(StartupFunctionsTest, TheConfigurationIsServedWhole) {
    NewGuest();
    Answer a = Call("getRemoteConfig");
    ASSERT_EQ(a.status, 200);
    std::ifstream in(FixturePath("RemoteConfig.json"));
    // The raw text is compared, not the parsed values, so a change in spacing, order or number
    // format fails as well.
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(a.body, text);
}

class PictureFolderTest : public StandInFixture {
protected:
    void SetUp() override {
        // The folder and its files have to be ready before the base set-up starts the server. The
        // second file lies one level above the picture folder, where the paths with ".." point.
        picturesDir = dir.File("pictures");
        dir.Write("pictures/SeasonBaner6.png", "png bytes");
        dir.Write("secret.txt", "not a picture");
        StandInFixture::SetUp();
    }
    Answer Get(const std::string& path) {
        engine::HttpRequest request;
        request.method = "GET";
        request.url = server->Url() + path;
        std::promise<engine::HttpResponse> done;
        // The future is taken before the request is sent, and get() blocks until the callback has
        // delivered, which turns the asynchronous client into a plain call.
        auto answer = done.get_future();
        http->Send(request, [&done](engine::HttpResponse r) { done.set_value(std::move(r)); });
        engine::HttpResponse r = answer.get();
        return Answer{r.status, r.body};
    }
};

TEST_F(PictureFolderTest, PicturesAreServedUnderKzdAndNothingOutsideTheFolder) {
    Answer picture = Get("/kzd/SeasonBaner6.png");
    EXPECT_EQ(picture.status, 200);
    EXPECT_EQ(picture.body, "png bytes");
    EXPECT_EQ(Get("/kzd/Missing.png").status, 404);
    // The step out of the folder is tried with an encoded slash and with a plain one; whatever
    // status refuses it is accepted.
    EXPECT_NE(Get("/kzd/..%2Fsecret.txt").status, 200);
    EXPECT_NE(Get("/kzd/../secret.txt").status, 200);
}

TEST(StandInStartTest, AnUnreadableStateFileOrConfigurationStopsTheStartAndIsLeftAsItIs) {
    test::TempDir dir;
    std::string state = dir.Write("state.json", "{ this is not json");
    standin::StandInOptions options;
    options.backend.statePath = state;
    options.backend.configPath = FixturePath("RemoteConfig.json");
    std::string error;
    {
        standin::StandIn server(options);
        EXPECT_FALSE(server.Start(&error));
        EXPECT_NE(error.find("left as it is"), std::string::npos) << error;
    }
    // Checked after the server object is gone, so a write during its destruction would be noticed
    // too.
    EXPECT_EQ(dir.Read("state.json"), "{ this is not json");

    // The state path now names a file that does not exist yet, which leaves the missing
    // configuration as the only obstacle.
    options.backend.statePath = dir.File("fresh.json");
    options.backend.configPath = dir.File("missing-config.json");
    standin::StandIn server(options);
    EXPECT_FALSE(server.Start(&error));
    EXPECT_NE(error.find("missing-config.json"), std::string::npos) << error;
}

}  // namespace
}  // namespace standin_test
