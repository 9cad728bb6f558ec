/*
 * Converts a saved assignment to and from JSON. Both directions use the same two keys, so a
 * renamed key must change in both or saved groups are lost.
 */
#include "backend/ABTestSavedNode.h"

#include "data/ExtensionMethods.h"

namespace game {

ABTestSavedNode::ABTestSavedNode(const JsonNode& json)
    : testName(ExtensionMethods::GetJsonValue(json["testName"], "")),
      myTestGroup(ExtensionMethods::GetJsonValue(json["myTestGroup"], "notset")) {}

engine::Json ABTestSavedNode::ToJson() const {
    engine::Json node = engine::Json::MakeObject();
    node.Set("testName", testName);
    node.Set("myTestGroup", myTestGroup);
    return node;
}

}  // namespace game
