/*
 * Converts a segment definition from JSON and back, leaving each rule to Segment_Rule. Rules keep
 * their array order both ways, and ToJson writes the same member names the constructor reads.
 */
#include "backend/Segment_Conditions.h"

#include "data/ExtensionMethods.h"

namespace game {

Segment_Conditions::Segment_Conditions(const JsonNode& json)
    : index(ExtensionMethods::GetJsonValue(json["index"], int32_t{0})),
      name(ExtensionMethods::GetJsonValue(json["segname"], "")),
      group(ExtensionMethods::GetJsonValue(json["group"], "")) {
    const JsonNode rules = json["ifs"];
    // A missing or non-array "ifs" leaves the definition with no rules.
    if (!rules.IsArray()) return;
    for (size_t i = 0; i < rules.Count(); ++i) ifs.emplace_back(rules[i]);
}

engine::Json Segment_Conditions::ToJson() const {
    engine::Json node = engine::Json::MakeObject();
    node.Set("index", index);
    node.Set("segname", name);
    node.Set("group", group);
    engine::Json rules = engine::Json::MakeArray();
    for (const Segment_Rule& rule : ifs) rules.push_back(rule.ToJson());
    node.Set("ifs", std::move(rules));
    return node;
}

}  // namespace game
