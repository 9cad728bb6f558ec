#include "ai/BotFixture.h"

#include "engine/Assets.h"
#include "engine/GameObject.h"

namespace test {

using namespace game;

void BotFixture::SetUp() {
    EnemyFixture::SetUp();
    std::string error;
    std::optional<engine::Json> tree = engine::Assets::LoadJson("config/RemoteConfig.json", &error);
    ASSERT_TRUE(tree) << error;
    shipped = std::move(*tree);
    config = scene.CreateObject("RemoteConfig")->AddComponent<RemoteConfig>();
    config->SetConfig(shipped);
    bot = BotSetup::Build(scene, *opp);
    ai = bot.ai;
    ai->recordSent = [this](const NetworkData& record) { records.push_back(record); };
    ai->SetData();
    scene.Step(0.02f);
}

void BotFixture::Configure(const char* overrides) {
    engine::Json changed = shipped;
    std::optional<engine::Json> patch = engine::Json::Parse(overrides);
    ASSERT_TRUE(patch && patch->IsObject()) << overrides;
    for (size_t i = 0; i < patch->keys().size(); ++i) changed.Set(patch->keys()[i], patch->values()[i]);
    config->SetConfig(std::move(changed));
    ai->SetData();
}

void BotFixture::StartBot(Difficulty difficulty, const std::vector<UnitName>& deck, int32_t cardLvl) {
    opp->myUnits.clear();
    for (UnitName k : deck) opp->myUnits.emplace_back(k, cardLvl);
    opp->SetDeck(MakeDeck(deck));
    opp->Init(false);
    opp->difficulty = difficulty;
    opp->StartGamePlay();
}

void BotFixture::StartPlayerAt(const std::vector<UnitName>& deck, int32_t cardLvl) {
    std::vector<myUnit> cards;
    for (UnitName k : deck) cards.emplace_back(k, cardLvl);
    match->InitPlayerSide(cards, MakeDeck(deck));
}

std::vector<NetworkData> BotFixture::Sent(TaskNwtworkType type) const {
    std::vector<NetworkData> out;
    for (const NetworkData& r : records)
        if (r.TaskType == type) out.push_back(r);
    return out;
}

}  // namespace test
