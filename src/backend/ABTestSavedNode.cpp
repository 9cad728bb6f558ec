#include "backend/ABTestSavedNode.h"

namespace game {

engine::Json ABTestSavedNode::ToJson() const {
    engine::Json node = engine::Json::MakeObject();
    node.Set("testName", testName);
    node.Set("myTestGroup", myTestGroup);
    return node;
}

}  // namespace game
