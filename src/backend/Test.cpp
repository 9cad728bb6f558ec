/*
 * Reads an A/B test, asks the server for a group and applies the answer. SetTestGroup changes
 * nothing in the test: its callback has to hand the response to ApplyGroupAnswer, which sets
 * myTestGroup and TryToSubmit.
 */
#include "backend/Test.h"

#include <algorithm>
#include <optional>

#include "backend/OrvexBackEnd.h"
#include "data/ExtensionMethods.h"
#include "engine/Log.h"
#include "engine/platform/Platform.h"

namespace game {
namespace {

// The group of a 200 answer {"testGroup": text}; nothing for any other body.
std::optional<std::string> GroupOf(const std::string& body) {
    auto doc = engine::Json::Parse(body);
    if (!doc || !doc->IsObject()) return std::nullopt;
    const engine::Json& group = (*doc)["testGroup"];
    // An empty text counts as no group, so {"testGroup": ""} ends as Failed and the prefix name
    // never becomes the test name with a bare "_".
    if (!group.IsString() || group.Text().empty()) return std::nullopt;
    return group.Text();
}

}  // namespace

Test::Test(const JsonNode& json)
    : testName(ExtensionMethods::GetJsonValue(json["testName"], "")),
      myTestGroup(ExtensionMethods::GetJsonValue(json["myTestGroup"], "notset")),
      minVersion(ExtensionMethods::GetJsonValue(json["minVersion"], 0.0f)),
      minBundleVersion(ExtensionMethods::GetJsonValue(json["minBundleVersion"], 0.0f)),
      groupCount(ExtensionMethods::GetJsonValue(json["groupCount"], int32_t{0})),
      max(ExtensionMethods::GetJsonValue(json["max"], int32_t{0})) {
    const JsonNode segments = json["targetSeg"];
    if (!segments.IsArray()) return;
    for (size_t i = 0; i < segments.Count(); ++i)
        if (segments[i].IsValue()) targetSeg.emplace_back(segments[i].Text());
}

bool Test::IsForNewUser() const { return std::find(targetSeg.begin(), targetSeg.end(), "NewUser") != targetSeg.end(); }

void Test::SetTestGroup(std::function<void(const engine::HttpResponse&)> answered) const {
    OrvexBackEnd* backend = OrvexBackEnd::Ins;
    if (!backend) {
        engine::Log::Warning("Set_ABTestGroup: no backend client in the scene");
        engine::HttpResponse none;
        none.error = "no backend client";
        // This runs before SetTestGroup returns, so a caller must be ready for the answer at once.
        // Passed to ApplyGroupAnswer, it counts as Failed.
        if (answered) answered(none);
        return;
    }
    engine::Json body = engine::Json::MakeObject();
    body.Set("testName", testName);
    body.Set("groupCount", groupCount);
    body.Set("max", max);
    backend->RunPublicFunctinBackground("Set_ABTestGroup", std::move(body), std::move(answered));
}

Test::GroupAnswer Test::ApplyGroupAnswer(const engine::HttpResponse& response) {
    if (response.status == 200) {
        // The raw body is compared before any parsing because the bare word is not valid JSON. The
        // match is exact: the word inside JSON quotes goes on to GroupOf and fails.
        if (response.body == "full") {
            TryToSubmit = true;
            return GroupAnswer::Full;
        }
        if (auto group = GroupOf(response.body)) {
            myTestGroup = *group;
            TryToSubmit = false;
            return GroupAnswer::Assigned;
        }
        // No return here: a 200 answer without a usable group goes on to the same failure steps as
        // any other status, and myTestGroup keeps its value.
        engine::Log::Warning("Set_ABTestGroup: the answer for test " + testName + " names no group");
    }
    engine::Platform::GameAnalytics()->ErrorEvent(engine::AnalyticsSeverity::Critical, "ABtest:SubmitInTestFail");
    TryToSubmit = true;
    return GroupAnswer::Failed;
}

}  // namespace game
