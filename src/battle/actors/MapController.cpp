/*
 * Puts the arena's picture behind a match and starts and stops the clouds. Init fills its missing
 * references from the running singletons, starts the clouds, then looks up the picture through
 * ArenaMap and hands it to SetMap.
 */
#include "battle/actors/MapController.h"

#include <exception>
#include <string>

#include "battle/GameCTRL.h"
#include "battle/actors/CloudSystem.h"
#include "data/NodeBaseGamePlay.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/SpriteLibrary.h"
#include "engine/SpriteRenderer.h"
#include "progression/RoadTrophyPreview.h"
#include "shell/UiCtrl.h"

namespace game {

engine::SpritePtr MapController::ArenaMap(int arena) const {
    if (!coreMapGame) return nullptr;
    const std::string address = coreMapGame->GetMapRefrence(arena);
    if (address.empty()) return nullptr;
    return engine::SpriteLibrary::Resolve(address);
}

void MapController::Init() {
    // Only empty references are filled here, so ones assigned beforehand win.
    if (!coreMapGame)
        if (GameCTRL* match = GameCTRL::ins; match && match->CoreGamePlayData)
            coreMapGame = match->CoreGamePlayData->CoreMapGame;
    if (!roadTrophyPreview && UiCtrl::ins) roadTrophyPreview = UiCtrl::ins->RoadTrophyPreview;
    if (!CloudSystem) CloudSystem = game::CloudSystem::Instance;
    // The clouds start before the picture lookup, so an exception there cannot keep them from
    // running.
    if (game::CloudSystem* clouds = CloudSystem.get()) clouds->Init();
    try {
        const RoadTrophyPreview* preview = roadTrophyPreview.get();
        SetMap(ArenaMap(preview ? preview->CurrentArena : 1));
    } catch (const std::exception& e) {
        engine::Log::Warning(std::string("MapController: the arena's map is kept: ") + e.what());
    }
}

void MapController::SetMap(engine::SpritePtr sprite) {
    if (!map) map = gameObject()->GetComponent<engine::SpriteRenderer>();
    engine::SpriteRenderer* renderer = map.get();
    if (!renderer) return;
    // ArenaMap returns null without map data or an address. If arena 1 has no picture either, the
    // current one stays.
    if (!sprite) sprite = ArenaMap(1);
    if (sprite && renderer->sprite() != sprite) renderer->SetSprite(std::move(sprite));
}

void MapController::End() {
    if (game::CloudSystem* clouds = CloudSystem.get()) clouds->Stop();
}

}  // namespace game
