// The attribution and event-logging wrappers: what the attribution service's reports send to the
// backend ("SetAcquisitionChanell"), the start-up check, the not-logged-in error, and how the
// event-logging service is started and fed.
#include <gtest/gtest.h>

#include "backend/AudienceFixture.h"
#include "backend/MetrixHandler.h"
#include "backend/OrvexBackEnd.h"
#include "backend/OrvexUser.h"
#include "backend/initFlurry.h"
#include "backend/profile.h"
#include "engine/GameObject.h"
#include "engine/Settings.h"

using namespace game;

namespace {

// Drives the attribution handler by raising the service's events by hand and then reading what was
// sent or logged. A raised event updates the handler's stored id or advertisement and sends a
// report at once if an account is logged in; the backend's answer arrives only with Pump, and only
// then does the user record change. Tests therefore check the request before pumping and the user
// record after it. The event-logging service is watched through its list of recorded events.
class MetrixHandlerTest : public audience_test::AudienceFixture {
protected:
    size_t Reports() const { return Sent("SetAcquisitionChanell").size(); }
    // Needs at least one report, as back() on an empty list is undefined. Tests check Reports()
    // with a fatal assertion before they call it.
    engine::Json LastReport() const { return Sent("SetAcquisitionChanell").back(); }
    // The error reports of the event-logging service as "id|message|class".
    std::vector<std::string> LoggedErrors() const {
        // Keeps the order of logging and does not merge repeats, so two equal errors give two
        // equal strings.
        std::vector<std::string> out;
        for (const engine::Json& e : eventLog->events())
            if (e["type"].Text() == "error")
                out.push_back(e["id"].Text() + "|" + e["message"].Text() + "|" + e["class"].Text());
        return out;
    }
};

TEST_F(MetrixHandlerTest, TheServiceStartsWithTheConfiguredIdAndReportsAnInstallId) {
    // The id has to be in the settings before the scene is built, because the service is already
    // started when BuildScene returns.
    engine::Settings::Set("attributionAppId", "abcdefghijklmno");
    BuildScene();
    EXPECT_TRUE(attribution->started());
    EXPECT_EQ(attribution->appId(), "abcdefghijklmno");

    attribution->RaiseUserId("install-77");
    EXPECT_EQ(metrix->metrixUserId, "install-77");
    ASSERT_EQ(Reports(), 1u);
    // Compares the complete key list in order. There is no "acquisitionAd" because no attribution
    // has been raised yet.
    EXPECT_EQ(LastReport().keys(),
              (std::vector<std::string>{"metrixUserId", "api_token", "Segment", "ABTest"}));
    EXPECT_EQ(LastReport()["metrixUserId"].Text(), "install-77");
    EXPECT_EQ(user().metrixUserId, "") << "only the answer tells what the backend knows";
    Pump();
    EXPECT_EQ(user().metrixUserId, "install-77");
}

TEST_F(MetrixHandlerTest, OnlyAnAttributedInstallReportsItsAdvertisement) {
    // Neither status counts: the match is exact and case-sensitive, so even "attributed" in lower
    // case is ignored and its advertisement is not stored.
    attribution->RaiseAttribution({"NOT_ATTRIBUTED", "ad-1"});
    attribution->RaiseAttribution({"attributed", "ad-2"});
    EXPECT_EQ(metrix->acquisitionAd, "");
    EXPECT_EQ(Reports(), 0u);

    attribution->RaiseAttribution({"ATTRIBUTED", "ad-3"});
    EXPECT_EQ(metrix->acquisitionAd, "ad-3");
    ASSERT_EQ(Reports(), 1u);
    EXPECT_EQ(LastReport()["acquisitionAd"].Text(), "ad-3");
    EXPECT_FALSE(LastReport().contains("metrixUserId")) << "an unknown id is left out";

    // The second report carries both values, since the handler still holds "ad-3" from the
    // attribution before.
    attribution->RaiseUserId("install-9");
    ASSERT_EQ(Reports(), 2u);
    EXPECT_EQ(LastReport()["acquisitionAd"].Text(), "ad-3");
    EXPECT_EQ(LastReport()["metrixUserId"].Text(), "install-9");
}

TEST_F(MetrixHandlerTest, CheckReportsOnlyWhenTheBackendDoesNotKnowTheId) {
    // An id already in the user record is enough to keep Check silent.
    user().metrixUserId = "install-1";
    metrix->Check();
    EXPECT_EQ(Reports(), 0u);

    user().metrixUserId = "";
    // Check sends a report even though the handler holds neither an id nor an advertisement; both
    // keys are then left out rather than sent empty.
    metrix->Check();
    ASSERT_EQ(Reports(), 1u);
    EXPECT_EQ(LastReport()["api_token"].IsNull(), true);
    EXPECT_FALSE(LastReport().contains("acquisitionAd"));
    EXPECT_FALSE(LastReport().contains("metrixUserId"));
}

TEST_F(MetrixHandlerTest, ARefusedReportChangesNothing) {
    // The refusal is set up before the event, since raising the id sends the request immediately.
    // With status 500 the id must not reach the user record.
    http->Answer("SetAcquisitionChanell", 500, "");
    attribution->RaiseUserId("install-5");
    Pump();
    EXPECT_EQ(user().metrixUserId, "");
}

TEST_F(MetrixHandlerTest, WithoutALoggedInAccountNothingIsSentAndTheErrorIsLogged) {
    backend->CurrentUser->islogin = false;
    attribution->RaiseUserId("install-3");
    attribution->RaiseAttribution({"ATTRIBUTED", "ad-1"});
    EXPECT_EQ(Reports(), 0u);
    // One entry per raised event: each attempt to send is refused and logged separately.
    EXPECT_EQ(LoggedErrors(), (std::vector<std::string>{"Metrix|User Is Not Login|UpdateServer",
                                                        "Metrix|User Is Not Login|UpdateServer"}));
    // The ids are kept: the start-up check of the next login reports them.
    backend->CurrentUser->islogin = true;
    // A single Check delivers both values kept from the refused attempts in one report.
    metrix->Check();
    ASSERT_EQ(Reports(), 1u);
    EXPECT_EQ(LastReport()["metrixUserId"].Text(), "install-3");
    EXPECT_EQ(LastReport()["acquisitionAd"].Text(), "ad-1");
}

TEST_F(MetrixHandlerTest, EventLogStartsVerboseWithCrashReportsAndForwardsEvents) {
    // Set before the component is created, so that the key is available when the service starts.
    engine::Settings::Set("eventLogApiKey", "ABCDEFGHIJ0123456789");
    auto* flurry = scene->CreateObject("initFlurry")->AddComponent<initFlurry>();
    Pump(1);
    EXPECT_EQ(initFlurry::Instance, flurry);
    ASSERT_TRUE(eventLog->started());
    EXPECT_TRUE(eventLog->options().crashReporting);
    EXPECT_TRUE(eventLog->options().logging);
    EXPECT_EQ(eventLog->options().logLevel, engine::EventLogLevel::Verbose);
    // The key must not appear in the log, even with verbose logging switched on.
    EXPECT_FALSE(log->Contains("ABCDEFGHIJ0123456789"));

    // Covers the three ways to send: a name alone, a name with parameters, and a predefined event.
    // The first two are recorded under "name", the last under "kind".
    flurry->SendLog("Shop");
    flurry->SendLog("Match", {{"State", "End"}});
    flurry->SendLog(engine::PredefinedEvent::TutorialCompleted, {{"tutorialName", "first"}});
    const auto& events = eventLog->events();
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0]["name"].Text(), "Shop");
    EXPECT_TRUE(events[0]["parameters"].empty());
    EXPECT_EQ(events[1]["parameters"]["State"].Text(), "End");
    EXPECT_EQ(events[2]["kind"].Text(), "TutorialCompleted");
    EXPECT_EQ(events[2]["parameters"]["tutorialName"].Text(), "first");
}

TEST_F(MetrixHandlerTest, AReportAnsweredAfterTheHandlerIsGoneIsDropped) {
    // Holding the answer back leaves a request open, so the handler can be destroyed between
    // sending and receiving.
    http->Hold(true);
    attribution->RaiseUserId("install-8");
    scene->Destroy(metrix->gameObject());
    Pump(1);
    // The answer is let through only now, when the handler no longer exists. It must neither touch
    // the destroyed object nor change the user record.
    http->Release();
    Pump();
    EXPECT_EQ(user().metrixUserId, "");
    EXPECT_EQ(MetrixHandler::ins, nullptr);
    attribution->RaiseUserId("install-9");  // the listener outlives the handler
    // Still 1, the report sent before the handler was destroyed: the later event sends nothing.
    EXPECT_EQ(Reports(), 1u);
}

}  // namespace
