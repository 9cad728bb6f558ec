#pragma once
// The scene object that holds the wave table: it reads the table text into the wave table asset
// when it is created (when the text is set by then) and again on init().
#include <memory>
#include <string>

#include "battle/NodeWaveData.h"
#include "engine/Behaviour.h"
#include "engine/Instance.h"

namespace game {

class WaveDataCTRL : public engine::Behaviour {
public:
    static inline WaveDataCTRL* instance = nullptr;

    static constexpr const char* kAsset = "data/data_Wave.json";

    void Awake() override;
    void OnDestroy() override { engine::ClearInstance(instance, this); }

    // Parses `data` and replaces the table's waves with it. Text that is no JSON array leaves the
    // waves as they were (logged).
    void init();
    // Reads the shipped table text into `data`; false (logged) when the asset is missing.
    bool LoadShippedText();

    std::shared_ptr<NodeWaveData> waveData = std::make_shared<NodeWaveData>();
    std::string data;
};

}  // namespace game
