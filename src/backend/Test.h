#pragma once
// One A/B test of the remote configuration and the player's group in it ("notset" while the
// player has none). Its prefix name, test "_" group, selects the test's own configuration values.
// Read from an element of "ABTestList": {"testName", "myTestGroup", "minVersion",
// "minBundleVersion", "targetSeg", "groupCount", "max"}.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "data/JsonNode.h"
#include "engine/Http.h"

namespace game {

class Test {
public:
    // How the server answered a group request.
    enum class GroupAnswer { Assigned, Full, Failed };

    Test() = default;
    explicit Test(const JsonNode& json);

    // The prefix name: testName, "_", myTestGroup.
    std::string Get_Use_Name() const { return testName + "_" + myTestGroup; }
    bool HasGroup() const { return myTestGroup != "notset"; }
    // The test is reserved for players in their first session ("NewUser" in targetSeg).
    bool IsForNewUser() const;

    // ---- Group request ------------------------------------------------------------------------
    // Sends "Set_ABTestGroup" {"testName", "groupCount", "max"}; `answered` gets the answer on the
    // main thread (nothing is sent without a backend client: `answered` gets a status 0 at once).
    void SetTestGroup(std::function<void(const engine::HttpResponse&)> answered) const;
    // Applies the answer: 200 {"testGroup": text} sets the group; 200 "full" marks the test as
    // tried; anything else (another status, or a 200 body of neither form) marks it as tried and
    // sends the error event "ABtest:SubmitInTestFail".
    GroupAnswer ApplyGroupAnswer(const engine::HttpResponse& response);

    std::string testName;
    std::string myTestGroup = "notset";
    float minVersion = 0;
    float minBundleVersion = 0;  // read, not used
    std::vector<std::string> targetSeg;
    int32_t groupCount = 0;
    int32_t max = 0;
    // A group request for this test was refused or failed in this run.
    bool TryToSubmit = false;
};

}  // namespace game
