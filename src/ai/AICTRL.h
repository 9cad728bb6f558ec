#pragma once
// The bot that plays the opponent's side. For now it answers the board queries that the dynamic
// unit weights read: how many units of a kind stand on the bot's board.
#include <cstdint>

#include "data/UnitName.h"
#include "engine/Behaviour.h"

namespace game {

class AICTRL : public engine::Behaviour {
public:
    // The number of entries of that kind in the bot's unit list, whatever their state; 0 while
    // the opponent side or its spawner is missing.
    int32_t GetCountUnit(UnitName unitName) const;
};

}  // namespace game
