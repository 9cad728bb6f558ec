#include "data/DataController.h"

#include "backend/RemoteConfig.h"

namespace game {

void DataController::SetAfterInitUser() { SetOfferCard(); }

void DataController::SetOfferCard() {
    if (!OfferDailyController) OfferDailyController = std::make_shared<game::OfferDailyController>();
    RemoteConfig* config = RemoteConfig::ins;
    OfferDailyController->Init(config ? config->FindConfigJson("CardValue") : JsonNode());
}

}  // namespace game
