#pragma once
// One card entry of a prize bundle: a rarity member name (or a unit name) and its card amounts,
// one value or one per arena; an empty amount list is filled from the bundle's base.
#include <cstdint>
#include <string>
#include <vector>

#include "data/JsonNode.h"
#include "engine/Json.h"

namespace game {

class CardExterdata {
public:
    CardExterdata() = default;
    CardExterdata(std::vector<int32_t> _count, std::string _data) : data(std::move(_data)), count(std::move(_count)) {}
    // The integers of a JSON array (each by the plain-integer rule; anything but an array gives
    // no amounts).
    CardExterdata(const JsonNode& _count, std::string _data);

    bool HasCount() const { return !count.empty(); }
    void SetCountCollection(const std::vector<int32_t>& values) { count = values; }
    // The amount for the player's arena (the per-arena Pick); 0 without amounts.
    int32_t Count() const;
    const std::vector<int32_t>& GetCountCollection() const { return count; }

    // The object serializer's form {"data", "count"}.
    engine::Json ToStored() const;
    void FromStored(const JsonNode& js);

    std::string data;
    std::vector<int32_t> count;
};

}  // namespace game
