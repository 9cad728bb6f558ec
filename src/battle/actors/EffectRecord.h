#pragma once
// The effect record that the scene-placed projectiles, explosions and traps pass along: text keys
// to boxed values ("areaDmg", "stunDur", "trapDmg", "trapDur", "first3Enemy", "lightningDmg" and
// the enemies' own effect keys). The readers accept any boxed number (or a number text) and fall
// back to the default for a missing key or a value of another kind.
#include <any>
#include <cstdint>
#include <map>
#include <string>

namespace game {

using EffectRecordMap = std::map<std::string, std::any>;

class EffectRecord {
public:
    static bool Has(const EffectRecordMap& record, const std::string& key) { return record.count(key) != 0; }
    static int32_t Int(const EffectRecordMap& record, const std::string& key, int32_t otherwise = 0);
    static float Float(const EffectRecordMap& record, const std::string& key, float otherwise = 0);
    static bool Bool(const EffectRecordMap& record, const std::string& key, bool otherwise = false);
};

}  // namespace game
