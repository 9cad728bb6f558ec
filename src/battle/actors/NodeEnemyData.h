#pragma once
// The enemy table as a designer asset: the parsed records in table order and one object template
// per enemy kind, named exactly as the kind's member name. Spawners, the wave cycle and bosses look
// records and templates up by kind; the first match wins.
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "battle/actors/EnemyDate.h"
#include "battle/actors/EnemyType.h"
#include "data/JsonNode.h"
#include "engine/Prefab.h"

namespace game {

class NodeEnemyData {
public:
    // The kinds the battle spawns; the table needs a record and a template for each.
    static constexpr EnemyType kSpawnedKinds[] = {EnemyType::common,  EnemyType::faster,       EnemyType::miniBoss,
                                                  EnemyType::BossDiv, EnemyType::BossTribunal, EnemyType::Demon};

    // Replaces the records with one per array element, in order (a bad record still joins).
    void SetData(const JsonNode& js);
    // The first record of that kind, or null.
    const EnemyDate* GetData(EnemyType type) const;
    // The skill list of the first record of that kind, or null.
    const std::vector<SkillEnemy>* GetSkill(EnemyType type) const;
    // The first template named as the kind, or null.
    const engine::Prefab* GetTemplate(EnemyType type) const;
    const engine::Prefab* GetTemplateObject(EnemyType type) const { return GetTemplate(type); }
    int GetCount() const { return static_cast<int>(data.size()); }
    // One line per spawned kind without a record or a template; empty when the table is whole.
    std::vector<std::string> MissingKinds() const;

    std::vector<engine::Prefab> templateEnemy;
    std::vector<EnemyDate> data;
};

}  // namespace game
