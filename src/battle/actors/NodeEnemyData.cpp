/*
 * Turns the enemy JSON into records and answers lookups by kind with a linear scan. Records match
 * on their parsed type, templates on the text of the kind's name, so a renamed template is no
 * longer found. The pointers handed out lead into the two vectors and go stale when those are
 * replaced or grow.
 */
#include "battle/actors/NodeEnemyData.h"

#include "data/EnumText.h"

namespace game {

void NodeEnemyData::SetData(const JsonNode& js) {
    std::vector<EnemyDate> records;
    records.reserve(js.Count());
    if (js.IsArray())
        for (size_t i = 0; i < js.Count(); ++i) records.emplace_back(js[i]);
    // Moved in only once all records are built, so an exception on the way leaves the old table
    // standing; a non-array empties it.
    data = std::move(records);
}

const EnemyDate* NodeEnemyData::GetData(EnemyType type) const {
    for (const EnemyDate& d : data)
        if (d.Type() == type) return &d;
    return nullptr;
}

const std::vector<SkillEnemy>* NodeEnemyData::GetSkill(EnemyType type) const {
    const EnemyDate* d = GetData(type);
    return d ? &d->Skill() : nullptr;
}

const engine::Prefab* NodeEnemyData::GetTemplate(EnemyType type) const {
    const std::string name = EnumText::Name(type);
    for (const engine::Prefab& p : templateEnemy)
        if (p.name() == name) return &p;
    return nullptr;
}

std::vector<std::string> NodeEnemyData::MissingKinds() const {
    std::vector<std::string> missing;
    for (EnemyType kind : kSpawnedKinds) {
        const std::string name = EnumText::Name(kind);
        if (!GetData(kind)) missing.push_back("no record of kind " + name);
        const engine::Prefab* t = GetTemplate(kind);
        if (!t || !t->valid()) missing.push_back("no template of kind " + name);
    }
    return missing;
}

}  // namespace game
