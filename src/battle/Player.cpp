/*
 * Holds one side's match state and is the hub between its mana, spawner and deck bar, which it
 * points to but never creates or deletes here. Init has to run first, since it stores those links
 * and hands this object to the spawner and deck bar. After that, mana changes go through here so
 * both get refreshed, and level queries are answered from the cards or the deck buttons. A missing
 * link is skipped rather than treated as an error.
 */
#include "battle/Player.h"

#include <algorithm>

#include "battle/CellCTRL.h"
#include "battle/EnergyCTRL.h"
#include "battle/GameCTRL.h"
#include "battle/UnitCreator.h"
#include "battle/UnitMana.h"
#include "battle/UnitManaPower.h"
#include "battle/Unit.h"
#include "battle/WoodDownController.h"
#include "data/UnitDataCTRL.h"
#include "engine/Random.h"

namespace game {

void Player::Init(bool side, std::vector<myUnit> units, game::WoodDownController* woodDownController, game::Deck deck,
                  game::CellCTRL* cellCTRL, game::EnergyCTRL* energyCTRL, game::UnitCreator* unitCreator,
                  bool tournament) {
    isPlayer = side;
    MyUnitCollection = std::move(units);
    WoodDownController = woodDownController;
    Deck = std::move(deck);
    CellCTRL = cellCTRL;
    EnergyCTRL = energyCTRL;
    UnitCreator = unitCreator;
    isTournament = tournament;
    UnitDataCTRL = UnitDataCTRL::ins;
    // Reads the member, because the units parameter has already been moved from.
    CriticalDamage = UnitDataCTRL ? UnitDataCTRL->GetSword(MyUnitCollection) : 0;
    // Runs after the fields above are set, as both calls receive this object and may read them.
    if (UnitCreator) UnitCreator->Init(this);
    if (WoodDownController) WoodDownController->Init(this, Deck);
}

UnitName Player::GetUnitRandomInActiveDeck() const {
    // The smaller count wins: with countDeck 5 and three slots filled, the draw covers three.
    int slots = std::min<int>(countDeck, static_cast<int>(Deck.allDeck.size()));
    if (slots <= 0) return UnitName::None;
    return Deck.allDeck[static_cast<size_t>(engine::Random::Range(0, slots))]._unit;
}

UnitName Player::GetUnitInActiveDeck(int slot) const {
    if (slot < 0 || static_cast<size_t>(slot) >= Deck.allDeck.size()) return UnitName::None;
    return Deck.allDeck[static_cast<size_t>(slot)]._unit;
}

int32_t Player::GetUnitLevelCard(UnitName kind) const {
    // In a tournament the shared base level overrides owned cards; otherwise the first matching
    // card decides.
    if (isTournament && GameCTRL::ins) return GameCTRL::ins->BaseLvl();
    for (const myUnit& u : MyUnitCollection)
        if (u._unit == kind) return u.lvl;
    return UnitDataCTRL::BaseCardLvl(kind);
}

UnitMana* Player::GetUnitLevelUp(UnitName kind) const {
    return WoodDownController ? WoodDownController->GetCardMana(kind) : nullptr;
}

int32_t Player::GetUnitLevelMana(UnitName kind) const {
    UnitMana* button = GetUnitLevelUp(kind);
    return button ? button->currentLvl : 0;
}

void Player::Refresh() {
    if (UnitCreator) UnitCreator->CheckCreateUnitable();
    if (WoodDownController) WoodDownController->Refresh();
}

void Player::IncEnergy(int32_t mana) {
    if (EnergyCTRL) EnergyCTRL->Inc(mana);
    // Refreshes after the change, so spawner and buttons are checked against the new amount.
    Refresh();
}

void Player::DecEnergy(int32_t mana) {
    if (EnergyCTRL) EnergyCTRL->Dec(mana);
    Refresh();
}

void Player::SetEnergy(int32_t mana) {
    if (EnergyCTRL) EnergyCTRL->Set(mana);
    Refresh();
}

void Player::RefreshUnitMana() {
    if (WoodDownController) WoodDownController->Refresh();
}

void Player::CheckAfterCreateUnit(Unit* unit) {
    if (!unit) return;
    // The cast gives null for a missing or ordinary button, so only power buttons with IsPower set
    // act on the new unit.
    auto* power = dynamic_cast<UnitManaPower*>(GetUnitLevelUp(unit->UnitName()));
    if (power && power->IsPower) power->SetPower(unit, false);
}

}  // namespace game
