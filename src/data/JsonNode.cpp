/*
 * Resolves members and elements to further views of the same tree; a lookup on the wrong kind of
 * node gives an absent view, so chained reads need no checks between steps.
 */
#include "data/JsonNode.h"

namespace game {

std::string_view JsonNode::Text() const {
    if (!json_) return {};
    switch (json_->type()) {
        case engine::Json::Type::String:
        case engine::Json::Type::Number:
            return json_->Text();
        // Both literals have static storage, so the returned view stays valid.
        case engine::Json::Type::Bool:
            return json_->AsBool() ? std::string_view("true") : std::string_view("false");
        default:
            return {};
    }
}

size_t JsonNode::Count() const {
    if (!json_ || !(json_->IsArray() || json_->IsObject())) return 0;
    return json_->size();
}

JsonNode JsonNode::operator[](std::string_view key) const {
    if (!json_ || !json_->IsObject()) return JsonNode();
    return JsonNode(json_->find(key));
}

JsonNode JsonNode::Element(size_t index) const {
    if (!json_ || !json_->IsArray() || index >= json_->size()) return JsonNode();
    return JsonNode(&json_->values()[index]);
}

}  // namespace game
