#pragma once
// The JSON interface of the keyed pairs and tables and of records stored as JSON. The names are
// the game's own: Deserialize writes the object as a JSON node, Serialize sets it from one.
#include "data/JsonNode.h"
#include "engine/Json.h"

namespace game {

class IJsonSerializeable {
public:
    virtual ~IJsonSerializeable() = default;
    virtual engine::Json Deserialize() const = 0;
    virtual void Serialize(const JsonNode& _js) = 0;
};

}  // namespace game
