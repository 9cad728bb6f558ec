#pragma once
// The data hub: the single scene object that holds the tables built from the remote configuration
// and the designer assets, reached through DataController::instance.
#include <memory>
#include <string>

#include "data/NodeDescriptionUnitData.h"
#include "engine/Behaviour.h"
#include "progression/NodeArenaData.h"

namespace game {

class DataController : public engine::Behaviour {
public:
    static inline DataController* instance = nullptr;

    void Awake() override { instance = this; }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }

    // The arena road holder; its Data is the road that per-arena amounts read.
    std::shared_ptr<NodeArenaData> ArenaData = std::make_shared<NodeArenaData>();
    // The unit description table and its JSON text asset.
    std::shared_ptr<NodeDescriptionUnitData> nodeDescriptionUnitData = std::make_shared<NodeDescriptionUnitData>();
    std::string dataDescriptionUnitData;
};

}  // namespace game
