#pragma once
// A chest in one of the profile's four chest slots: its slot, running number, unlock length and
// the server time at which unlocking ends (0 while not started).
#include <cstdint>

#include "backend/BaseChest.h"
#include "data/JsonNode.h"
#include "engine/Json.h"

namespace game {

class Chest : public BaseChest {
public:
    Chest() = default;
    Chest(int32_t index, int32_t takedNumber, ChestType type, int32_t lvl, int32_t len);
    // Reads {"index" (0), "chestType", "takedChest" (-1), "len" (1), "endUnix" (0), "lvl" (1)}; a
    // "chestType" that is absent or no chest kind gives None with an error log (the profile does
    // not take such a chest).
    explicit Chest(const JsonNode& json);

    void Clone(const Chest& other) { *this = other; }

    int32_t Index() const { return _index; }
    int32_t TakedNumber() const { return _takedNumber; }
    int32_t EndUnix() const { return _endUnix; }
    int32_t Len() const { return _len; }

    int32_t _index = 0;
    int32_t _takedNumber = -1;
    int32_t _endUnix = 0;
    int32_t _len = 1;
};

}  // namespace game
