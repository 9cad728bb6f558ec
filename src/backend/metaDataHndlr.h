#pragma once
// Holds the player's segment evaluator for the scene, so the request road, the remote
// configuration and the A/B tests can read the segment list, and remembers which names the
// server has been told in this run.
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

    // Recomputes the segments from the current profile and reports them when needed (after a
    // purchase that adds to the profile's purchase list).
    void RefreshSegment() { Metadata.RefreshSegment(); }

    metaData Metadata;
    // The segment names last reported to the server with success in this run.
    std::vector<std::string> currentServerSegmentCollection;
};

}  // namespace game
