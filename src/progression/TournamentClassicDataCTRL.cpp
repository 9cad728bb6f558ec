/*
 * Loads the tournament pages into a new data object on each Init, so a page pointer taken from
 * GetPage earlier must not be kept across it.
 */
#include "progression/TournamentClassicDataCTRL.h"

#include "backend/RemoteConfig.h"
#include "engine/Log.h"

namespace game {

void TournamentClassicDataCTRL::Init() {
    if (!RemoteConfig::ins) {
        engine::Log::Error("TournamentClassicDataCTRL: no remote configuration; no tournament pages");
        data = std::make_shared<TournamentClassicData>();
        return;
    }
    data = std::make_shared<TournamentClassicData>(RemoteConfig::ins->FindConfigJson("TournamentClassic"));
}

}  // namespace game
