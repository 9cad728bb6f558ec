#pragma once
// The bot that plays the opponent's side: it acts on the match only through action records handed
// to the opponent side. For now it keeps whether it was started for the match, its difficulty and
// its running record number, and answers the board queries the dynamic unit weights read.
#include <cstdint>

#include "ai/Difficulty.h"
#include "data/UnitName.h"
#include "engine/Behaviour.h"
#include "engine/Object.h"

namespace game {

class OppCTRL;
class WaveCTRL;

class AICTRL : public engine::Behaviour {
public:
    // Links the wave cycle and the opponent side and records whether the bot runs this match; when
    // it does, it takes the opponent side's difficulty.
    void Init(bool canRun);
    // The running record number back to 0.
    void Res();

    // The number of entries of that kind in the bot's unit list, whatever their state; 0 while
    // the opponent side or its spawner is missing.
    int32_t GetCountUnit(UnitName unitName) const;

    bool IsRunBot = false;
    Difficulty difficulty = Difficulty::noob;
    // The bot's own running record number: 0 after Res, +1 per spawn, power-up and merge record.
    int32_t id = 0;
    engine::Ref<game::WaveCTRL> waveCTRL;
    engine::Ref<game::OppCTRL> oppCTRL;
};

}  // namespace game
