#pragma once
// The data hub: the single scene object that holds the tables built from the remote configuration
// and the designer assets, reached through DataController::instance.
#include <memory>
#include <string>

#include "cards/NodeStickerData.h"
#include "data/DSOUi.h"
#include "data/NodeDescriptionUnitData.h"
#include "engine/Behaviour.h"
#include "engine/Instance.h"
#include "progression/NodeArenaData.h"
#include "progression/NodeQuestData.h"
#include "progression/NodeSDLeagueData.h"
#include "shop/NodeChestData.h"
#include "shop/OfferDailyController.h"

namespace game {

class DataController : public engine::Behaviour {
public:
    static inline DataController* instance = nullptr;

    void Awake() override { engine::RegisterInstance(instance, this); }
    void OnDestroy() override { engine::ClearInstance(instance, this); }

    // The designer data of interface pictures, names and item templates.
    std::shared_ptr<DSOUi> CoreDataUi = std::make_shared<DSOUi>();
    // The chest table, filled from "chestDataV3".
    std::shared_ptr<NodeChestData> ChestData = std::make_shared<NodeChestData>();
    // The arena road holder; its Data is the road that per-arena amounts read.
    std::shared_ptr<NodeArenaData> ArenaData = std::make_shared<NodeArenaData>();
    // The season league table holder, filled from "leagueV2".
    std::shared_ptr<NodeSDLeagueData> LeagueData = std::make_shared<NodeSDLeagueData>();
    // The quest design store, filled from "QuestV3", "questDifficultyPrize" and "QuestDesignV2".
    std::shared_ptr<NodeQuestData> QuestData = std::make_shared<NodeQuestData>();
    // The unit description table and its JSON text asset.
    std::shared_ptr<NodeDescriptionUnitData> nodeDescriptionUnitData = std::make_shared<NodeDescriptionUnitData>();
    std::string dataDescriptionUnitData;
    // The sticker catalogue.
    std::shared_ptr<NodeStickerData> StickerData = NodeStickerData::Shipped();
    // The daily card offer pricing, made by the user stage.
    std::shared_ptr<game::OfferDailyController> OfferDailyController;

    // The user stage, once the profile is applied and before the menu opens: the arena and league
    // controllers, then the daily card offers.
    void SetAfterInitUser();
    // Makes the daily card offer pricing when missing and reads "CardValue" into it.
    void SetOfferCard();
};

}  // namespace game
