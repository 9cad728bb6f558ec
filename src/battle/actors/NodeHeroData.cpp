#include "battle/actors/NodeHeroData.h"

#include "data/DataError.h"
#include "engine/Log.h"

namespace game {

bool NodeHeroData::SetData(const JsonNode& js) {
    if (!js.IsArray()) {
        engine::Log::Error("hero table: not an array");
        return false;
    }
    for (size_t i = 0; i < js.Count(); ++i) {
        try {
            data.emplace_back(js[i]);
        } catch (const DataError& e) {
            engine::Log::Error("hero table: load stopped at record " + std::to_string(i) + ": " + e.what());
            return false;
        }
    }
    return true;
}

const HeroData* NodeHeroData::GetData(HeroType hero) const {
    for (const auto& record : data)
        if (record._hero == hero) return &record;
    return nullptr;
}

}  // namespace game
