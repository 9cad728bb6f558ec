#pragma once
// A match scene with the bot on the opponent side: the enemies' side of a match (EnemyFixture),
// the shipped remote configuration, the bot's components with their shipped curves and shortcut
// table, the tuning read, and the opponent side started with the deck buttons' costs. Randomness
// is seeded; time moves only through Step.
#include <gtest/gtest.h>

#include <vector>

#include "ai/AICTRL.h"
#include "ai/AIStratejyAttack.h"
#include "ai/FuzzyHandler.h"
#include "ai/FuzzySystem.h"
#include "ai/ShortcutCTRL.h"
#include "backend/RemoteConfig.h"
#include "battle/NetworkData.h"
#include "battle/actors/BotSetup.h"
#include "battle/actors/EnemyFixture.h"

namespace test {

class BotFixture : public EnemyFixture {
protected:
    void SetUp() override;

    // Replaces members of the configuration (a JSON object text; earlier replacements stay) and
    // reads the tuning and the role factors again.
    void Configure(const char* overrides);
    // The opponent side with this deck, this difficulty and the bot started; records are collected.
    void StartBot(game::Difficulty difficulty, const std::vector<game::UnitName>& deck = kDeck, int32_t cardLvl = 1);
    // The player's side with this deck at this card level.
    void StartPlayerAt(const std::vector<game::UnitName>& deck, int32_t cardLvl);
    // The records of one kind sent so far, and the game times they were sent at.
    std::vector<game::NetworkData> Sent(game::TaskNwtworkType type) const;
    std::vector<float> SentAt(game::TaskNwtworkType type) const;

    game::RemoteConfig* config = nullptr;
    engine::Json current;  // the shipped configuration with the test's replacements
    game::BotSetup::Built bot;
    game::AICTRL* ai = nullptr;
    std::vector<game::NetworkData> records;
    std::vector<float> sentAt;  // game time of each record
};

}  // namespace test
