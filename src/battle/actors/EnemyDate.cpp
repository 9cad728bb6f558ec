/*
 * Holds an enemy's numbers and changes them in battle. A record is read from JSON or built from
 * values, cloned into a live enemy, and then worn down by hits, whose answers tell the caller how
 * much health was really removed. Kill mana is not kept here but passed on to one side's
 * controller.
 */
#include "battle/actors/EnemyDate.h"

#include "battle/GameCTRL.h"
#include "battle/OppCTRL.h"
#include "data/DataError.h"
#include "data/EnumText.h"
#include "data/ExtensionMethods.h"
#include "engine/Log.h"

namespace game {

EnemyDate::EnemyDate() : _skill(std::make_shared<std::vector<SkillEnemy>>()) {}

// Delegates first so that `_skill` is non-null even when reading stops early; Skill() dereferences
// it without a check.
EnemyDate::EnemyDate(const JsonNode& js) : EnemyDate() {
    try {
        const JsonNode type = js["type"];
        if (!type.IsNull()) _type = type.Text() == "mini" ? EnemyType::miniBoss : EnumText::Parse<EnemyType>(type.Text());
        _skill = std::make_shared<std::vector<SkillEnemy>>();
        const JsonNode skills = js["skill"];
        for (size_t i = 0; i < skills.Count(); ++i) _skill->push_back(EnumText::Parse<SkillEnemy>(skills[i].Text()));
        _speed = ExtensionMethods::GetJsonValue(js["speed"], Decimal{});
        _health = ExtensionMethods::GetJsonValue(js["health"], int32_t{0});
        _damage = ExtensionMethods::GetJsonValue(js["damage"], int32_t{1});
        _mana = ExtensionMethods::GetJsonValue(js["mana"], int32_t{0});
    } catch (const DataError& e) {
        engine::Log::Error(std::string("EnemyData: ") + e.what());
    }
}

EnemyDate::EnemyDate(Decimal speed, int32_t health, int32_t damage, int32_t mana, EnemyType type, SkillList skill)
    : _type(type),
      _skill(skill ? std::move(skill) : std::make_shared<std::vector<SkillEnemy>>()),
      _speed(speed),
      _health(health),
      _damage(damage),
      _mana(mana) {}

void EnemyDate::Clone(const EnemyDate& source) {
    _type = source._type;
    _speed = source._speed;
    _health = source._health;
    _damage = source._damage;
    _mana = source._mana;
    _skill = source._skill;
}

// Health may end below 0, but overkill is not counted: health 30 hit for 50 leaves -20 and answers
// 30, while a hit for 30 leaves 0 and also answers 30.
int32_t EnemyDate::Hit(int32_t damage) {
    int32_t old = _health;
    _health -= damage;
    return _health < 0 ? old : damage;
}

float EnemyDate::KillHit() {
    int32_t old = _health;
    _health = 0;
    return static_cast<float>(old);
}

float EnemyDate::AddHealth(int32_t amount) {
    _health += amount;
    return static_cast<float>(_health);
}

void EnemyDate::SetHealth(int32_t health) {
    if (health != 0) _health = health;
}

// Uses the argument, not the record's `_mana`; with no controller in place the credit is dropped.
void EnemyDate::Dead(int32_t mana, bool isPlayer) const {
    if (isPlayer) {
        if (GameCTRL* match = GameCTRL::ins) match->IncEnergy(mana);
    } else if (OppCTRL* opp = OppCTRL::ins) {
        opp->IncEnergy(mana);
    }
}

}  // namespace game
