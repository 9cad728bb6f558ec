/*
 * Parses the text in `data` into waveData; LoadShippedText merely fills `data`, so init must run
 * afterwards for the table to change.
 */
#include "battle/WaveDataCTRL.h"

#include "engine/Assets.h"
#include "engine/Json.h"
#include "engine/Log.h"

namespace game {

void WaveDataCTRL::Awake() {
    engine::RegisterInstance(instance, this);
    // Empty text is skipped rather than parsed, so creating the object before its text is set logs
    // no error; init then has to be called later.
    if (!data.empty()) init();
}

void WaveDataCTRL::init() {
    if (!waveData) waveData = std::make_shared<NodeWaveData>();
    std::string error;
    std::optional<engine::Json> root = engine::Json::Parse(data, &error);
    if (!root) {
        engine::Log::Error("WaveData: the wave table is no JSON: " + error);
        return;
    }
    if (!root->IsArray()) {
        engine::Log::Error("WaveData: the wave table is no JSON array");
        return;
    }
    waveData->SetData(JsonNode(*root));
}

bool WaveDataCTRL::LoadShippedText() {
    std::string error;
    std::optional<std::string> text = engine::Assets::LoadText(kAsset, &error);
    if (!text) {
        engine::Log::Error("WaveData: " + error);
        return false;
    }
    data = std::move(*text);
    return true;
}

}  // namespace game
