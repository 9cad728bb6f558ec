#include "data/DataController.h"

#include "backend/RemoteConfig.h"
#include "progression/ArenaController.h"
#include "progression/LeagueController.h"

namespace game {

void DataController::SetAfterInitUser() {
    if (ArenaController::Instance) ArenaController::Instance->Init();
    if (LeagueController::Instance) LeagueController::Instance->Init();
    SetOfferCard();
}

void DataController::SetOfferCard() {
    if (!OfferDailyController) OfferDailyController = std::make_shared<game::OfferDailyController>();
    RemoteConfig* config = RemoteConfig::ins;
    OfferDailyController->Init(config ? config->FindConfigJson("CardValue") : JsonNode());
}

}  // namespace game
