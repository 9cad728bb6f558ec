#pragma once
// Holds the player's segment evaluator for the scene, so the request road and the remote
// configuration can read the segment list.
#include <string>
#include <vector>

#include "backend/metaData.h"
#include "engine/Behaviour.h"

namespace game {

class metaDataHndlr : public engine::Behaviour {
public:
    static metaDataHndlr* ins;

    void Awake() override;
    void OnDestroy() override;

    metaData Metadata;
    // The segment names last reported to the server with success in this run.
    std::vector<std::string> currentServerSegmentCollection;
};

}  // namespace game
