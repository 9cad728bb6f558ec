#pragma once
// Assembles the game's one scene, "Beta Game": the menu with its screens (MenuScene) whose splash
// runs the start-up chain, the match beside it (MatchScene: enemies, waves, heroes, stickers and
// the match screens), the sound generator, the segment, A/B-test, event-log and attribution
// services, the key text table and the tutorial (TutorialScene). The client runs it; the
// integration tests build it the same way.
#include <memory>

#include "battle/MatchScene.h"
#include "shell/MenuScene.h"

namespace engine {
class IHttpClient;
class Scene;
}  // namespace engine

namespace game {

class GameScene {
public:
    struct Built {
        MenuObjects menu;
        MatchObjects match;
        bool ok = false;
    };
    // Builds the scene (use from the scene's builder, so a reload builds it again). `http` is the
    // client of the game's requests (the current one when null).
    static Built Build(engine::Scene& scene, std::shared_ptr<engine::IHttpClient> http = nullptr);
};

}  // namespace game
