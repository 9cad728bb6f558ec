/*
 * Converts one rule from JSON and back, with the key written by name. Since the constructor
 * replaces an empty KeyOf result with Frequency, ToJson does not give back an unknown key's text;
 * KeyOf must be asked on the original node.
 */
#include "backend/Segment_Rule.h"

#include "data/EnumText.h"
#include "data/ExtensionMethods.h"

namespace game {

Segment_Rule::Segment_Rule(const JsonNode& json)
    : key(KeyOf(json).value_or(Segment_Key::Frequency)),
      operation(ExtensionMethods::GetJsonValue(json["operation"], "")),
      value(ExtensionMethods::GetJsonValue(json["value"], int32_t{0})) {}

std::optional<Segment_Key> Segment_Rule::KeyOf(const JsonNode& json) {
    return EnumText::FindMember<Segment_Key>(EnumText::Trim(json["key"].Text()));
}

engine::Json Segment_Rule::ToJson() const {
    engine::Json node = engine::Json::MakeObject();
    node.Set("key", EnumText::Name(key));
    node.Set("operation", operation);
    node.Set("value", value);
    return node;
}

}  // namespace game
