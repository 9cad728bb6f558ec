#pragma once
// The scene object that loads the enemy table text into the enemy table asset. Start-up calls
// init() once the remote configuration has arrived.
#include <memory>
#include <string>

#include "battle/actors/NodeEnemyData.h"
#include "engine/Behaviour.h"
#include "engine/Instance.h"

namespace game {

class EnemyDataCTRL : public engine::Behaviour {
public:
    static inline EnemyDataCTRL* ins = nullptr;

    static constexpr const char* kAsset = "data/data_Enemy.json";

    void Awake() override { engine::RegisterInstance(ins, this); }
    void OnDestroy() override { engine::ClearInstance(ins, this); }

    // Parses the table text and replaces the asset's records with it. Text that is no JSON leaves
    // the records as they were; every kind the battle spawns without a record or a template is
    // reported ("EnemyData: ..."), so a broken table shows at load rather than in a spawner.
    void init();
    // Reads the shipped table text into `_text`; false (logged) when the asset is missing.
    bool LoadShippedText();

    std::shared_ptr<NodeEnemyData> _enemyData = std::make_shared<NodeEnemyData>();
    std::string _text;
};

}  // namespace game
