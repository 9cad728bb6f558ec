/*
 * Fills one power-up step from its JSON object: ReadBase takes the statistics shared with the
 * other entry kinds, then the constructor reads the five kept here.
 */
#include "data/ManaData.h"

#include "data/ExtensionMethods.h"

namespace game {

ManaData::ManaData(const JsonNode& js) {
    ReadBase(js, EntryKind::Mana);
    auto dec = [&](const char* key) { return ExtensionMethods::GetJsonValue(js[key], Decimal()); };
    auto num = [&](const char* key) { return ExtensionMethods::GetJsonValue(js[key], int32_t{0}); };
    Dmg_ = num("dmg");
    AreaDmg_ = num("areaDmg");
    SlowTarget_ = dec("slowTarget");
    TrapDur_ = dec("trapDur");
    StunChance_ = dec("stunChance");
}

}  // namespace game
