#pragma once
// One enemy kind's record of the enemy table (kind, boss skills, walking speed, health, hearts
// taken at the route end, mana given on a kill); a live enemy keeps a copy as its changing state.
#include <cstdint>
#include <memory>
#include <vector>

#include "battle/actors/EnemyType.h"
#include "battle/actors/SkillEnemy.h"
#include "data/Decimal.h"
#include "data/JsonNode.h"

namespace game {

class EnemyDate {
public:
    using SkillList = std::shared_ptr<std::vector<SkillEnemy>>;

    // No skills, everything 0.
    EnemyDate();
    // One element of the table. A "type" or "skill" text that names no member stops the reading:
    // "EnemyData" goes to the error log and the fields not read yet keep the empty record's values.
    explicit EnemyDate(const JsonNode& js);
    // Takes the given skill list itself (a null list reads as an empty one).
    EnemyDate(Decimal speed, int32_t health, int32_t damage, int32_t mana, EnemyType type, SkillList skill);

    // Kind, speed, health, damage and mana from the source; the skill list is shared, not copied.
    void Clone(const EnemyDate& source);
    // Takes `damage` from health; answers what health absorbed (the old health when it goes below 0).
    int32_t Hit(int32_t damage);
    // Health to 0; answers the old health.
    float KillHit();
    // Answers the new health.
    float AddHealth(int32_t amount);
    // A value of 0 is ignored.
    void SetHealth(int32_t health);
    // Credits `mana` to a side: the player's through the match controller, the opponent's through
    // the opponent side.
    void Dead(int32_t mana, bool isPlayer) const;

    EnemyType Type() const { return _type; }
    const std::vector<SkillEnemy>& Skill() const { return *_skill; }
    const SkillList& SkillShared() const { return _skill; }
    const Decimal& Speed() const { return _speed; }
    int32_t Health() const { return _health; }
    int32_t Damage() const { return _damage; }
    int32_t Mana() const { return _mana; }
    void SetMana(int32_t mana) { _mana = mana; }

    EnemyType _type = EnemyType::common;
    SkillList _skill;
    Decimal _speed;
    int32_t _health = 0;
    int32_t _damage = 0;
    int32_t _mana = 0;
};

}  // namespace game
