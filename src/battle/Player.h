#pragma once
// One side's aggregate: its deck for the match, the unit cards it owns with their levels, and
// links to its board, mana, deck bar and spawner. Mana changes of a side go through it so that
// the spawn button and the deck buttons follow the mana. The side owns it; the spawner and the deck
// bar hold weak references to it.
#include <cstdint>
#include <vector>

#include "backend/Deck.h"
#include "backend/myUnit.h"
#include "data/UnitName.h"
#include "engine/Object.h"

namespace game {

class CellCTRL;
class EnergyCTRL;
class UnitCreator;
class UnitDataCTRL;
class UnitMana;
class Unit;
class WoodDownController;

class Player : public engine::Object {
public:
    // Stores everything, computes the side's sword total, then initialises the spawner and the
    // deck bar.
    void Init(bool isPlayer, std::vector<myUnit> units, game::WoodDownController* woodDownController,
              game::Deck deck, game::CellCTRL* cellCTRL, game::EnergyCTRL* energyCTRL, game::UnitCreator* unitCreator,
              bool isTournament);

    // The kind of a deck slot drawn uniformly among the first countDeck slots (engine random
    // source); None for an empty deck.
    UnitName GetUnitRandomInActiveDeck() const;
    // The kind of slot `slot` (0 to 4); None past the deck.
    UnitName GetUnitInActiveDeck(int slot) const;
    // The deck's kinds in slot order.
    std::vector<UnitName> DeckKinds() const { return Deck.GetUnitCollection(); }
    // In a tournament the match's base level; else the first owned card's level; else the card
    // level of the kind's first level entry.
    int32_t GetUnitLevelCard(UnitName kind) const;
    UnitMana* GetUnitLevelUp(UnitName kind) const;
    // The mana level of the kind's deck button (0 without one).
    int32_t GetUnitLevelMana(UnitName kind) const;

    // Change the side's mana, then refresh the spawn button and the deck bar.
    void IncEnergy(int32_t mana);
    void DecEnergy(int32_t mana);
    void SetEnergy(int32_t mana);
    void RefreshUnitMana();
    // A new unit of a kind whose timed power runs gets the power at once, without the pulse.
    void CheckAfterCreateUnit(Unit* unit);

    std::vector<myUnit> MyUnitCollection;
    game::Deck Deck;
    engine::Ref<game::CellCTRL> CellCTRL;
    engine::Ref<game::EnergyCTRL> EnergyCTRL;
    engine::Ref<game::WoodDownController> WoodDownController;
    engine::Ref<game::UnitCreator> UnitCreator;
    int32_t countDeck = 5;
    int32_t CriticalDamage = 0;
    engine::Ref<game::UnitDataCTRL> UnitDataCTRL;
    bool isTournament = false;
    bool isPlayer = false;

private:
    void Refresh();
};

}  // namespace game
