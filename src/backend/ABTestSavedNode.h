#pragma once
// One A/B-test assignment kept on the device: the test's name and the group the server gave.
// Travels as {"testName": string, "myTestGroup": string}.
#include <string>

#include "data/JsonNode.h"
#include "engine/Json.h"

namespace game {

class ABTestSavedNode {
public:
    ABTestSavedNode() = default;
    ABTestSavedNode(std::string _testName, std::string _myTestGroup)
        : testName(std::move(_testName)), myTestGroup(std::move(_myTestGroup)) {}
    // Lenient: a missing name reads as "", a missing group as "notset" (no group).
    explicit ABTestSavedNode(const JsonNode& json);

    engine::Json ToJson() const;

    std::string testName;
    std::string myTestGroup;
};

}  // namespace game
