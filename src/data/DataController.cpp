/*
 * Runs the two start-up stages that fill the data tables and prepare the objects depending on
 * them. Steps that use the remote configuration fetch a value by key and hand it to a table holder
 * or to the match; others initialise a scene singleton if it exists. Steps run under Guard, except
 * the quest one, which itself catches what its table's SetData throws, so later steps still get
 * their turn.
 */
#include "data/DataController.h"

#include <exception>
#include <functional>

#include "backend/RemoteConfig.h"
#include "battle/GameCTRL.h"
#include "engine/Log.h"
#include "progression/ArenaController.h"
#include "progression/LeagueController.h"
#include "progression/TournamentClassicDataCTRL.h"

namespace game {

namespace {
// Runs one step of a stage; a failure is logged with the step's name and the stage goes on.
void Guard(const char* step, const std::function<void()>& run) {
    try {
        run();
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("DataController: ") + step + " failed: " + e.what());
    } catch (...) {
        // Reached for thrown values not derived from std::exception; they have no what() text, so
        // only the step name is logged.
        engine::Log::Error(std::string("DataController: ") + step + " failed");
    }
}

JsonNode Config(const engine::Ref<RemoteConfig>& config, const char* key) {
    // Without a configuration the caller receives a default JsonNode, so each table's SetData or
    // Init still runs instead of being skipped.
    return config ? config->FindConfigJson(key) : JsonNode();
}
}  // namespace

void DataController::Awake() {
    engine::RegisterInstance(instance, this);
    if (!RemoteConfig) RemoteConfig = game::RemoteConfig::ins;
}

void DataController::SetAfterInitRemote() {
    // Repeats the lookup of Awake, because RemoteConfig::ins may have been null then; a reference
    // already set is kept.
    if (!RemoteConfig) RemoteConfig = game::RemoteConfig::ins;
    Guard("the arena road", [this] { SetDataArena(); });
    SetDataQuest();
    Guard("the leagues", [this] { SetLeagueData(); });
    Guard("the chests", [this] { SetChestData(); });
    Guard("the classic tournament", [this] { SetTournamentData(); });
    Guard("the match rewards", [this] { SetEndMatchData(); });
    Guard("the unit descriptions", [this] { SetDescriptionData(); });
}

void DataController::SetAfterInitUser() {
    Guard("the bot", [] {
        // The singleton is looked up when the step runs; if it is null the step does nothing and
        // logs nothing, as in the two controller steps below.
        if (GameCTRL* match = GameCTRL::ins) match->SetRefrenceInStart();
    });
    Guard("the arena controller", [] {
        if (ArenaController* arenas = ArenaController::Instance) arenas->Init();
    });
    Guard("the league controller", [] {
        if (LeagueController* leagues = LeagueController::Instance) leagues->Init();
    });
    Guard("the daily card offers", [this] { SetOfferCard(); });
    Guard("the sticker offer prices", [this] { SetOfferSticker(); });
}

void DataController::SetOfferCard() {
    // An existing object is reused, so a second call runs Init on the same instance that other
    // holders of the pointer may share.
    if (!OfferDailyController) OfferDailyController = std::make_shared<game::OfferDailyController>();
    OfferDailyController->Init(Config(RemoteConfig, "CardValue"));
}

void DataController::SetOfferSticker() {
    if (!DataOfferSticker) DataOfferSticker = std::make_shared<game::DataOfferSticker>();
    DataOfferSticker->SetData(Config(RemoteConfig, "offerStickerData"));
}

void DataController::SetDataArena() { ArenaData->SetData(Config(RemoteConfig, "arenaV3")); }

void DataController::SetDataQuest() {
    const JsonNode designs = Config(RemoteConfig, "QuestV3");
    const JsonNode newcomer = Config(RemoteConfig, "QuestDesignV2");
    const JsonNode prizes = Config(RemoteConfig, "questDifficultyPrize");
    try {
        // All three arguments are JsonNodes, so the compiler can't catch a swap: the order is
        // designs, prizes, newcomer, which differs from the order they are fetched in above.
        QuestData->SetData(designs, prizes, newcomer);
    } catch (...) {
        // The quest table keeps whatever it read; start-up goes on.
        engine::Log::Debug("DataController: the quest designs could not all be read");
    }
}

void DataController::SetLeagueData() { LeagueData->SetData(Config(RemoteConfig, "leagueV2")); }

void DataController::SetChestData() { ChestData->SetData(Config(RemoteConfig, "chestDataV3")); }

void DataController::SetTournamentData() {
    if (TournamentClassicDataCTRL* tournament = TournamentClassicDataCTRL::Instance) tournament->Init();
}

void DataController::SetEndMatchData() {
    GameCTRL* match = GameCTRL::ins;
    if (!match) return;
    game::RemoteConfig* config = RemoteConfig.get();
    // Both match fields are overwritten even without a configuration: winCoin then becomes an
    // empty list and countBattlePoint -1, the same number passed as the fallback for the lookup.
    match->winCoin = config ? config->FindConfig_intList("endMatchWinCoin") : std::vector<int32_t>{};
    match->countBattlePoint = config ? config->FindConfigInt("endMatchWinBattlePoint", -1) : -1;
}

void DataController::SetDescriptionData() {
    // An empty text skips the call, so the description table keeps its present content.
    if (!dataDescriptionUnitData.empty()) nodeDescriptionUnitData->SetData(dataDescriptionUnitData);
}

}  // namespace game
