#pragma once
// A match scene built by MatchScene from the shipped unit table (both sides' boards, mana,
// spawners and deck bars, the wave director, the cell-effect registry, the pools and effect
// templates, the unit templates; more when a derived fixture sets `setup` first), with short names
// for its managers and spawn helpers that top the mana up. Randomness is seeded.
#include <gtest/gtest.h>

#include <vector>

#include "ai/AICTRL.h"
#include "backend/Deck.h"
#include "backend/myUnit.h"
#include "battle/Cell.h"
#include "battle/CellCTRL.h"
#include "battle/EnergyCTRL.h"
#include "battle/GameCTRL.h"
#include "battle/MatchScene.h"
#include "battle/OppCTRL.h"
#include "battle/Player.h"
#include "battle/Unit.h"
#include "battle/UnitCreator.h"
#include "battle/UnitGameController.h"
#include "battle/WaveCTRL.h"
#include "battle/WoodDownController.h"
#include "data/UnitDataCTRL.h"
#include "engine/Scene.h"
#include "support/LogCapture.h"

namespace test {

class BoardFixture : public ::testing::Test {
protected:
    void SetUp() override;

    // Starts the player's side with the deck (level-1 cards) and 100 mana.
    void StartPlayer(const std::vector<game::UnitName>& kinds);
    // Starts the opponent's side with the deck and 100 mana.
    void StartOpp(const std::vector<game::UnitName>& kinds);
    // A player's unit of the kind on cell `cell` at merge level `lvlMerge` (mana is topped up
    // first, so the spawn price never stops it). Null when refused.
    game::Unit* Spawn(game::UnitName kind, int cell, int lvlMerge = 0);
    game::Unit* SpawnOpp(game::UnitName kind, int cell, int lvlMerge = 0);
    // Lets the drop-in and pop animations finish.
    void Settle() { scene.Run(0.6f, 1.0f / 60.0f); }
    std::vector<game::Unit*> PlayerUnits() const { return game::LiveUnits(*creator->UnitGameController->UnitCollection); }
    std::vector<game::Unit*> OppUnits() const { return game::LiveUnits(*opp->UnitCreator->UnitGameController->UnitCollection); }

    static const std::vector<game::UnitName> kDeck;

    LogCapture log;
    engine::Scene scene;
    // What SetUp builds: a bare board unless a derived fixture asks for more first.
    game::MatchSetup setup;
    game::MatchObjects objects;
    game::UnitDataCTRL* units = nullptr;
    game::GameCTRL* match = nullptr;
    game::CellCTRL* board = nullptr;
    game::EnergyCTRL* mana = nullptr;
    game::UnitCreator* creator = nullptr;
    game::WoodDownController* deckBar = nullptr;
    game::OppCTRL* opp = nullptr;
    game::CellCTRL* oppBoard = nullptr;
    game::EnergyCTRL* oppMana = nullptr;
    game::WaveCTRL* waves = nullptr;
};

}  // namespace test
