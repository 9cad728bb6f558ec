#pragma once
// One A/B test of the remote configuration and the player's group in it ("notset" while the
// player has none). Its prefix name, test "_" group, selects the test's own configuration values.
#include <string>
#include <vector>

namespace game {

class Test {
public:
    // The prefix name: testName, "_", myTestGroup.
    std::string Get_Use_Name() const { return testName + "_" + myTestGroup; }
    bool HasGroup() const { return myTestGroup != "notset"; }

    std::string testName;
    std::string myTestGroup = "notset";
    float minVersion = 0;
    float minBundleVersion = 0;
    std::vector<std::string> targetSeg;
    int groupCount = 0;
    int max = 0;
    bool TryToSubmit = false;
};

}  // namespace game
