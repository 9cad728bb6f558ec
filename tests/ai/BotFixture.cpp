/*
 * Puts the bot on the opponent side of the enemy scene and logs what it sends. SetUp loads the
 * configuration, builds the bot and installs the callback that stores each record with its game
 * time; Sent and SentAt then filter that log by type. StartBot and StartPlayerAt set up the two
 * sides afterwards, and Configure changes the tuning on top of earlier changes.
 */
#include "ai/BotFixture.h"

#include "engine/Assets.h"
#include "engine/GameObject.h"
#include "engine/Time.h"

namespace test {

using namespace game;

void BotFixture::SetUp() {
    EnemyFixture::SetUp();
    std::string error;
    std::optional<engine::Json> tree = engine::Assets::LoadJson("config/RemoteConfig.json", &error);
    // A failed ASSERT returns from SetUp, so the dereference below is reached only with a loaded
    // tree.
    ASSERT_TRUE(tree) << error;
    current = std::move(*tree);
    // The bot's decisions are checked on their own: its emotes (tested apart) stay off, so they
    // draw nothing from the shared random source.
    current.Set("ActiveAISticker", engine::Json(false));
    config = scene.CreateObject("RemoteConfig")->AddComponent<RemoteConfig>();
    config->SetConfig(current);
    bot = BotSetup::Build(scene, *opp);
    ai = bot.ai;
    ai->recordSent = [this](const NetworkData& record) {
        records.push_back(record);
        sentAt.push_back(engine::Time::time());
    };
    ai->SetData();
    scene.Step(0.02f);
}

void BotFixture::Configure(const char* overrides) {
    std::optional<engine::Json> patch = engine::Json::Parse(overrides);
    ASSERT_TRUE(patch && patch->IsObject()) << overrides;
    // Works on top-level keys only: a patch with "data_AI" replaces that whole member.
    for (size_t i = 0; i < patch->keys().size(); ++i) current.Set(patch->keys()[i], patch->values()[i]);
    config->SetConfig(current);
    ai->SetData();
    ai->keyValueTypeUnit.reset();
    ai->keyValueTypeUnitCrit.reset();
    ai->SetDefultType();
}

void BotFixture::StartBot(Difficulty difficulty, const std::vector<UnitName>& deck, int32_t cardLvl) {
    // Without this, a second start in the same test would append its cards to those of the first.
    opp->myUnits.clear();
    for (UnitName k : deck) opp->myUnits.emplace_back(k, cardLvl);
    opp->SetDeck(MatchScene::MakeDeck(deck));
    opp->Init(false);
    opp->difficulty = difficulty;
    opp->StartGamePlay();
}

void BotFixture::StartPlayerAt(const std::vector<UnitName>& deck, int32_t cardLvl) {
    std::vector<myUnit> cards;
    for (UnitName k : deck) cards.emplace_back(k, cardLvl);
    match->InitPlayerSide(cards, MatchScene::MakeDeck(deck));
}

std::vector<NetworkData> BotFixture::Sent(TaskNwtworkType type) const {
    std::vector<NetworkData> out;
    for (const NetworkData& r : records)
        if (r.TaskType == type) out.push_back(r);
    return out;
}

}  // namespace test

namespace test {

std::vector<float> BotFixture::SentAt(game::TaskNwtworkType type) const {
    std::vector<float> out;
    // Pairs the two lists by index, which holds only while they grow and are cleared together.
    for (size_t i = 0; i < records.size(); ++i)
        if (records[i].TaskType == type) out.push_back(sentAt[i]);
    return out;
}

}  // namespace test
