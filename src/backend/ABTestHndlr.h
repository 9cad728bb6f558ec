#pragma once
// The player's A/B tests: the tests the configuration runs and the assignments saved on the
// device. The request road reports the saved assignments; lookups and events use the groups.
#include <vector>

#include "backend/ABTestSavedNode.h"
#include "backend/Test.h"
#include "engine/Behaviour.h"
#include "engine/Json.h"

namespace game {

class ABTestHndlr : public engine::Behaviour {
public:
    static ABTestHndlr* ins;

    void Awake() override;
    void OnDestroy() override;

    // The prefix name of every running test that has a group, in test order.
    engine::Json GetListOfAllGourp() const;

    std::vector<Test> AllRunTest;
    std::vector<ABTestSavedNode> AllTestSavedNode;
    bool DebugMode = false;
    bool isDebugModeOnboarding = false;
};

}  // namespace game
