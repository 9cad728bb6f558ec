/*
 * Rebuilds the wave list from a JSON array and searches it in order by wave number, so among
 * duplicates the earlier wave wins.
 */
#include "battle/NodeWaveData.h"

#include "data/DataError.h"
#include "engine/Log.h"

namespace game {

void NodeWaveData::SetData(const JsonNode& js) {
    allWave.clear();
    for (size_t i = 0; i < js.Count(); ++i) {
        try {
            allWave.emplace_back(js[i]);
        } catch (const DataError& e) {
            engine::Log::Error("WaveData: wave table read up to element " + std::to_string(i) + ": " + e.what());
            // A failure at element 3 leaves waves 0 to 2 usable.
            return;
        }
    }
}

const Wave* NodeWaveData::GetWave(int number) const {
    for (const Wave& wave : allWave)
        if (wave.Index() == number) return &wave;
    return nullptr;
}

}  // namespace game
