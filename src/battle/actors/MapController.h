#pragma once
// The battle background: shows the map picture of the player's arena and starts the clouds over
// it at every match start, stops the clouds when the result arrives. It also names the two boards
// of the battle map for the end-of-match animation.
#include <optional>

#include "data/CoreMapGame.h"
#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/Sprite.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

class CellCTRL;
class CloudSystem;
class RoadTrophyPreview;

class MapController : public engine::Behaviour {
public:
    // The map of the player's arena (arena 1 without the trophy preview), and the clouds made anew.
    // A failure to find or set the picture keeps the one shown.
    void Init();
    // Shows the map picture unless it is shown already; arena 1's picture when this one is missing.
    void SetMap(engine::SpritePtr sprite);
    // The clouds stop.
    void End();

    std::optional<CoreMapGame> coreMapGame;
    engine::Ref<engine::SpriteRenderer> map;
    engine::Ref<game::RoadTrophyPreview> roadTrophyPreview;
    engine::Ref<game::CloudSystem> CloudSystem;
    engine::Ref<CellCTRL> PlayerCellCTRl;
    engine::Ref<CellCTRL> OppCellCTRl;

private:
    engine::SpritePtr ArenaMap(int arena) const;
};

}  // namespace game
