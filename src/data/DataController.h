#pragma once
// The data hub: the single scene object that holds the tables built from the remote configuration
// and the designer assets, reached through DataController::instance. It runs the two data stages
// of start-up: the tables of the remote configuration as soon as it has arrived, and what needs
// the player's profile too once that is applied. Each step is guarded, so one bad table is logged
// and start-up goes on with the next.
#include <memory>
#include <string>

#include "cards/NodeStickerData.h"
#include "data/DSOUi.h"
#include "data/NodeDescriptionUnitData.h"
#include "engine/Behaviour.h"
#include "engine/Instance.h"
#include "engine/Object.h"
#include "progression/NodeArenaData.h"
#include "progression/NodeQuestData.h"
#include "progression/NodeSDLeagueData.h"
#include "shop/NodeChestData.h"
#include "shop/DataOfferSticker.h"
#include "shop/OfferDailyController.h"

namespace game {

class RemoteConfig;

class DataController : public engine::Behaviour {
public:
    static inline DataController* instance = nullptr;

    void Awake() override;
    void OnDestroy() override { engine::ClearInstance(instance, this); }

    // The first stage: arena road, quests, leagues, chests, the classic tournament, the match's
    // win rewards and the unit descriptions, from the remote configuration.
    void SetAfterInitRemote();
    // The second stage, once the profile is applied and before the menu opens: the bot's
    // references and tuning, the arena and league controllers, the daily card offers, the sticker
    // prices of the group offers.
    void SetAfterInitUser();
    // Makes the daily card offer pricing when missing and reads "CardValue" into it.
    void SetOfferCard();
    // Makes the group offers' sticker pricing when missing and reads "offerStickerData" into it.
    void SetOfferSticker();

    void SetDataArena();
    void SetDataQuest();
    void SetLeagueData();
    void SetChestData();
    void SetTournamentData();
    void SetEndMatchData();
    void SetDescriptionData();

    engine::Ref<game::RemoteConfig> RemoteConfig;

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
    // The sticker pricing of the group offers, made by the user stage.
    std::shared_ptr<game::DataOfferSticker> DataOfferSticker;
};

}  // namespace game
