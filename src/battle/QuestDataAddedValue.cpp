/*
 * Turns a quest delta into a two-member JSON object and back, and a list of deltas into a JSON
 * array in the same order; an empty list gives an empty array, not null.
 */
#include "battle/QuestDataAddedValue.h"

#include "data/ExtensionMethods.h"

namespace game {

engine::Json QuestDataAddedValue::ToJson() const {
    engine::Json o = engine::Json::MakeObject();
    o.Set("id", id);
    o.Set("added", added);
    return o;
}

void QuestDataAddedValue::FromStored(const JsonNode& node) {
    id = ExtensionMethods::GetJsonValue(node["id"], int32_t{0});
    added = ExtensionMethods::GetJsonValue(node["added"], int32_t{0});
}

engine::Json QuestDataAddedValue::ToJsonArray(const std::vector<QuestDataAddedValue>& list) {
    engine::Json out = engine::Json::MakeArray();
    for (const QuestDataAddedValue& delta : list) out.push_back(delta.ToJson());
    return out;
}

}  // namespace game
