#pragma once
// The player's A/B tests: the tests the configuration runs ("ABTestList"), the assignments saved
// on the device ("ABTest_Saved"), the choice of the next test to join and its group request, and
// the design events that repeat once per group the player is in. The request road reports the
// saved assignments; lookups and events use the groups.
#include <cstdint>
#include <string>
#include <vector>

#include "backend/ABTestSavedNode.h"
#include "backend/Test.h"
#include "data/JsonNode.h"
#include "engine/Behaviour.h"
#include "engine/Json.h"

namespace game {

class profile;

class ABTestHndlr : public engine::Behaviour {
public:
    static ABTestHndlr* ins;
    // Preferences key of the saved assignments: the text of a JSON array of ABTestSavedNode.
    static constexpr const char* kSavedKey = "ABTest_Saved";

    // Publishes ins and reads the "abTestDebug" and "abTestDebugOnboarding" settings.
    void Awake() override;
    void OnDestroy() override;

    // ---- Tests and groups ---------------------------------------------------------------------
    // Loads the tests from the "ABTestList" node (absent: none, with the error event
    // "ABtest:FailToFullList"; an element that is not an object stops the reading the same way),
    // restores the saved groups and runs Handle. True when a group request was sent: its answer
    // then opens the menu (UiCtrl::Init), so the caller must not.
    bool fullTest(const JsonNode& list = JsonNode());
    // Reads "ABTest_Saved" and gives each running test its saved group. Saved assignments of
    // tests the configuration no longer lists are removed, unless the list could not be read
    // whole. A saved text that is not a JSON array counts as none and is written back.
    void LoadTestNode();
    // Picks the next test to join and sends its group request; true when one was sent. Nothing is
    // joined while the player has a group in any running test.
    bool Handle();
    // Writes AllTestSavedNode to "ABTest_Saved" and saves the preferences.
    void SaveTestNode();

    // The prefix name of every running test that has a group, in test order.
    engine::Json GetListOfAllGourp() const;
    // The prefix name of the last running test with a group; "NULL" when none.
    std::string GetActiveTestGroup() const;

    // ---- Analytics ----------------------------------------------------------------------------
    // One design event "<test>_<group>:<name>" per running test with a group, in test order, then
    // the plain design event `name`.
    void SendAllTest_DesignEvent(const std::string& name);
    // SendAllTest_DesignEvent("Onbording:" + name).
    void SendAllTest_OnboardingEvent(const std::string& name);
    // Custom dimension 02 := the player's level; a refusal is logged. Run once at start-up.
    void SetLevelDimension();
    // The same update without the check, after each level-up.
    void ChangeLevelDimension();

    // The player profile (none outside a running app).
    profile* User() const;

    std::vector<Test> AllRunTest;
    std::vector<ABTestSavedNode> AllTestSavedNode;
    bool DebugMode = false;
    bool isDebugModeOnboarding = false;

private:
    enum class Eligibility { Yes, No, Error };
    Eligibility Check(const Test& test, bool firstSession, bool newUserPending) const;
    // Continues the chain after the group answer of the test at `index` of load `load`.
    void GroupAnswered(uint64_t load, size_t index, const engine::HttpResponse& response);
    void OpenMenu();

    // Counts fullTest calls: an answer to a request of an earlier load is stale.
    uint64_t load_ = 0;
    // The last "ABTestList" was read to its end.
    bool listComplete_ = true;
};

}  // namespace game
