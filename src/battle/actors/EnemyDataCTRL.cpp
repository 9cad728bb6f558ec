/*
 * Turns the enemy table text into records: the text is loaded into `_text` first, then parsed into
 * the shared table asset, and gaps are logged.
 */
#include "battle/actors/EnemyDataCTRL.h"

#include "engine/Assets.h"
#include "engine/Json.h"
#include "engine/Log.h"

namespace game {

void EnemyDataCTRL::init() {
    // Existing records are refilled in place, because the spawner and the opponent side hold this
    // same pointer.
    if (!_enemyData) _enemyData = std::make_shared<NodeEnemyData>();
    std::string error;
    auto root = engine::Json::Parse(_text, &error);
    if (!root) {
        engine::Log::Error("EnemyData: the enemy table is no JSON: " + error);
    } else {
        if (!root->IsArray()) engine::Log::Error("EnemyData: the enemy table is no JSON array");
        _enemyData->SetData(JsonNode(*root));
    }
    for (const std::string& line : _enemyData->MissingKinds()) engine::Log::Error("EnemyData: " + line);
}

bool EnemyDataCTRL::LoadShippedText() {
    std::string error;
    auto text = engine::Assets::LoadText(kAsset, &error);
    if (!text) {
        engine::Log::Error("EnemyData: " + error);
        return false;
    }
    _text = std::move(*text);
    return true;
}

}  // namespace game
