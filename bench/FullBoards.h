#pragma once
// The match benchmarks' full boards: every free cell of both boards of a match scene takes a unit
// of the starter deck (the kinds in turn, the opponent's two along), its spawn price paid first.
#include <cstddef>
#include <vector>

#include "battle/EnergyCTRL.h"
#include "battle/MatchScene.h"
#include "battle/OppCTRL.h"
#include "battle/UnitCreator.h"

namespace bench {

// The deck both sides of the match benchmarks play.
inline const std::vector<game::UnitName>& StarterDeck() {
    static const std::vector<game::UnitName> deck = {game::UnitName::archer, game::UnitName::coldMage,
                                                     game::UnitName::fireMage, game::UnitName::lightningMage,
                                                     game::UnitName::poisoner};
    return deck;
}

inline void FillBoards(const game::MatchObjects& m) {
    const std::vector<game::UnitName>& deck = StarterDeck();
    for (int cell = 1; cell <= 15; ++cell) {
        if (!m.creator->GetUnit(cell)) {
            m.mana->Set(m.mana->GetEnergy() + m.creator->NeedManaSpawnUnit);
            m.creator->CreateUnit(deck[static_cast<size_t>(cell) % deck.size()], cell);
        }
        if (!m.opp->UnitCreator->GetUnit(cell)) {
            m.oppMana->Set(m.oppMana->GetEnergy() + m.opp->UnitCreator->NeedManaSpawnUnit);
            m.opp->CreateUnit(deck[static_cast<size_t>(cell + 2) % deck.size()], cell);
        }
    }
}

}  // namespace bench
