// The remote configuration as the server sends it, installed and read as the client reads it: every
// typed getter on each of its keys (in its A/B-test, segment and plain forms), the delay pairs, the
// chest table, the arena road, every shop bundle and remote offer with its bases, and the
// tournament's opponent decks. Reading never faults and the getters agree with each other.
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "FuzzEnums.h"
#include "FuzzTarget.h"
#include "backend/ABTestHndlr.h"
#include "backend/Deck.h"
#include "backend/RemoteConfig.h"
#include "backend/metaDataHndlr.h"
#include "data/DataController.h"
#include "data/JsonNode.h"
#include "engine/Json.h"
#include "engine/Scene.h"
#include "progression/ArenaData.h"
#include "progression/NodeArenaData.h"
#include "shop/ChestType.h"
#include "shop/Exterdata.h"
#include "shop/NodeChestData.h"

using namespace game;

namespace {

// The prefixes the scene's A/B test and segment give keys.
constexpr std::string_view kTestPrefix = "Offers_B_";
constexpr std::string_view kSegmentPrefix = "Whale_";
// Keys read per execution: a document of many members is read as far as this many.
constexpr size_t kMaxKeys = 256;

struct World {
    engine::Scene scene{"RemoteConfig"};
    RemoteConfig* config = nullptr;
    DataController* hub = nullptr;

    World() {
        fuzz::UseSandbox();
        config = scene.CreateObject("RemoteConfig")->AddComponent<RemoteConfig>();
        hub = scene.CreateObject("DataController")->AddComponent<DataController>();
        ABTestHndlr* tests = scene.CreateObject("ABTest")->AddComponent<ABTestHndlr>();
        Test running;
        running.testName = "Offers";
        running.myTestGroup = "B";
        tests->AllRunTest.push_back(running);
        metaDataHndlr* meta = scene.CreateObject("MetaData")->AddComponent<metaDataHndlr>();
        meta->Metadata.AllMySegment = {"Whale"};
    }
};

std::string BaseKey(std::string key) {
    for (std::string_view prefix : {kTestPrefix, kSegmentPrefix})
        if (key.rfind(prefix, 0) == 0) return key.substr(prefix.size());
    return key;
}

void ReadKey(const RemoteConfig& config, const std::string& key) {
    const JsonNode node = config.FindConfigJson(key);
    const std::string text = config.FindConfigString(key);
    FUZZ_CHECK(node.Exists() || text == "null");
    if (node.Exists()) {
        FUZZ_CHECK(text == RemoteConfig::ReadText(*node.Raw()));
        FUZZ_CHECK(config.FindConfigInt(key, 5) == RemoteConfig::ReadInt(*node.Raw()));
        FUZZ_CHECK(config.FindConfigBool(key, true) == RemoteConfig::ReadBool(*node.Raw()));
    }
    config.FindConfigFloat(key, 0.25f);
    config.FindConfig_intList(key);
    config.FindConfig_StringList(key);
    config.FindConfig_floatList(key);
}

void ReadBundle(const JsonNode& bundle) {
    if (!bundle.IsObject()) return;
    Exterdata reader(bundle);
    reader.GetPrize();
    reader.GetPrizes();
}

}  // namespace

MD_FUZZ_TARGET(RemoteConfig) {
    static World& world = *new World;  // never destroyed: it outlives the engine's own statics
    fuzz::FreshPlatform();
    std::optional<engine::Json> doc = engine::Json::Parse(fuzz::Text(data, size));
    world.config->SetConfig(doc ? std::move(*doc) : engine::Json());
    const RemoteConfig& config = *world.config;
    const engine::Json& all = config.Configs.AllConfigJson;

    std::vector<std::string> keys = {"UserLevelsXp", "RSVDelayV1", "RemoteOffer", "RemoteOfferV2", "chestDataV3"};
    for (size_t i = 0; i < all.keys().size() && i < kMaxKeys; ++i) keys.push_back(BaseKey(all.keys()[i]));
    for (const std::string& key : keys) ReadKey(config, key);
    for (bool srv : {true, false})
        for (int level : {-3, 1, 6, 12, 40}) {
            const float delay = config.GetRSVDealy(srv, level);
            FUZZ_CHECK(std::isfinite(delay) && delay >= 0);
        }

    world.hub->ChestData->SetData(config.FindConfigJson("chestDataV3"));
    for (ChestType type : fuzz::KindsToTry<ChestType>()) world.hub->ChestData->GetChestPrize(type);
    world.hub->ArenaData->SetData(config.FindConfigJson("arenaV3"));
    world.hub->ArenaData->Data->GetIndexArena();
    world.hub->ArenaData->Data->IsEndArena();

    for (size_t i = 0; i < all.values().size() && i < kMaxKeys; ++i) ReadBundle(JsonNode(all.values()[i])["Extradata"]);
    for (const char* list : {"RemoteOffer", "RemoteOfferV2"}) {
        const JsonNode offers = config.FindConfigJson(list);
        for (size_t i = 0; i < offers.Count() && i < kMaxKeys; ++i) ReadBundle(offers[i]["Extradata"]);
    }
    const JsonNode pages = config.FindConfigJson("TournamentClassic");
    for (size_t p = 0; p < pages.Count() && p < kMaxKeys; ++p) {
        const JsonNode decks = pages[p]["decks"];
        for (size_t d = 0; d < decks.Count() && d < kMaxKeys; ++d) Deck(decks[d]).GetUnitCollection();
    }
    return 0;
}
