/*
 * Builds a chest from plain values or from a profile record; both constructors set kind and level
 * in the body, because an initializer list cannot name inherited members.
 */
#include "backend/Chest.h"

#include "backend/ProfileJson.h"
#include "engine/Log.h"

namespace game {

// _endUnix keeps its default 0, so a chest built this way counts as not started.
Chest::Chest(int32_t index, int32_t takedNumber, ChestType type, int32_t lvl, int32_t len)
    : _index(index), _takedNumber(takedNumber), _len(len) {
    _chestType = type;
    _lvl = lvl;
}

Chest::Chest(const JsonNode& json)
    : _index(ProfileJson::Int(json["index"], 0)),
      _takedNumber(ProfileJson::Int(json["takedChest"], -1)),
      _endUnix(ProfileJson::Int(json["endUnix"], 0)),
      _len(ProfileJson::Int(json["len"], 1)) {
    _lvl = ProfileJson::Int(json["lvl"], 1);
    if (auto type = ProfileJson::Member<ChestType>(json["chestType"]))
        _chestType = *type;
    else
        engine::Log::Error("Chest: unknown chest type \"" + std::string(json["chestType"].Text()) + "\"");
    engine::Log::Debug("len: " + std::to_string(_len));
}

}  // namespace game
