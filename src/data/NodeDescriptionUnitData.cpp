/*
 * Parses the unit descriptions and looks texts up by kind or hero with a linear scan. The old unit
 * entries are dropped before parsing, so after a failed parse every unit gets kComingSoon;
 * heroData is not touched.
 */
#include "data/NodeDescriptionUnitData.h"

#include "data/DataError.h"
#include "data/JsonNode.h"
#include "engine/Json.h"
#include "engine/Log.h"

namespace game {

void NodeDescriptionUnitData::SetData(std::string_view s) {
    data.clear();
    std::string error;
    auto json = engine::Json::Parse(s, &error);
    if (!json || !json->IsArray()) {
        engine::Log::Error("NodeDescriptionUnitData: the unit description asset is not a JSON array " + error);
        return;
    }
    JsonNode arr(*json);
    for (size_t i = 0; i < arr.Count(); ++i) {
        try {
            data.emplace_back(arr[i]);
        } catch (const DataError& e) {
            engine::Log::Error("NodeDescriptionUnitData: entry " + std::to_string(i) + ": " + e.what());
            // With a bad element 1 out of three, only element 0 remains: element 2 is not tried
            // either.
            return;
        }
    }
}

std::string NodeDescriptionUnitData::GetData(UnitName _unit) const {
    for (const auto& d : data)
        if (d._unit == _unit) return d._description;
    return kComingSoon;
}

std::string NodeDescriptionUnitData::GetData(HeroType _hero) const {
    for (const auto& d : heroData)
        if (d._hero == _hero) return d._description;
    return kComingSoon;
}

}  // namespace game
