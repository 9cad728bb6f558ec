/*
 * Starts the tracked reference and the bare identity pointer from the same buffer unit.
 */
#include "battle/NodeSideBufferData.h"

#include "battle/actors/UnitBuf.h"

namespace game {

NodeSideBufferData::NodeSideBufferData(UnitBuf* buffer, LevelData effect)
    : bufer_(buffer), identity_(buffer), effect_(std::move(effect)) {}

}  // namespace game
