#pragma once
// A read-only view of one node of a JSON tree for the game's lenient readers. A key an object does
// not hold, an index past the end of an array, anything below an absent node, and a JSON null all
// read as an absent node, which is never an error by itself. A value node's text is its source
// text (a number's digits as written, a string's characters, "true" or "false"); objects, arrays
// and absent nodes have empty text. The view does not own the tree: keep the tree alive while
// reading.
#include <concepts>
#include <cstddef>
#include <type_traits>
#include <string_view>

#include "engine/Json.h"

namespace game {

class JsonNode {
public:
    JsonNode() = default;  // absent
    JsonNode(const engine::Json& json) : json_(&json) {}
    explicit JsonNode(const engine::Json* json) : json_(json) {}

    // True when there is no node, or the node is a JSON null (the readers' defaults apply).
    bool IsNull() const { return json_ == nullptr || json_->IsNull(); }
    // True when the node exists in the tree, a JSON null included (presence of a member).
    bool Exists() const { return json_ != nullptr; }
    bool IsObject() const { return json_ && json_->IsObject(); }
    bool IsArray() const { return json_ && json_->IsArray(); }
    // A string, number or boolean.
    bool IsValue() const { return json_ && (json_->IsString() || json_->IsNumber() || json_->IsBool()); }

    std::string_view Text() const;

    // Elements of an array or members of an object; 0 for every other node.
    size_t Count() const;

    JsonNode operator[](std::string_view key) const;
    JsonNode operator[](const char* key) const { return (*this)[std::string_view(key)]; }
    // An element of an array by position (any integer type; negative positions are absent).
    template <std::integral I>
    JsonNode operator[](I index) const {
        if constexpr (std::is_signed_v<I>) {
            if (index < 0) return JsonNode();
        }
        return Element(static_cast<size_t>(index));
    }

    // The tree node itself, or nullptr when absent.
    const engine::Json* Raw() const { return json_; }

private:
    JsonNode Element(size_t index) const;

    const engine::Json* json_ = nullptr;
};

}  // namespace game
