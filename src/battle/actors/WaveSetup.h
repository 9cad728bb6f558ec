#pragma once
// Puts the wave side of a match into a scene, in one place: the wave table holder with the shipped
// table, the wave director (made when the scene has none) linked to the match controller, the
// opponent side and the player-side spawner, and the boss-health labels and effects over the two
// boards. The match scene's builder calls it after EnemyRoutes::Build.
#include "engine/Math.h"

namespace engine {
class Scene;
}

namespace game {

class GameCTRL;
class OppCTRL;
class WaveCTRL;
class WaveDataCTRL;

class WaveSetup {
public:
    struct Built {
        WaveDataCTRL* table = nullptr;
        WaveCTRL* waves = nullptr;
    };

    // The boss-health labels stand this far above the centre of each board.
    static constexpr float kLabelLift = 0.6f;

    static Built Build(engine::Scene& scene, GameCTRL& match, OppCTRL& opp, engine::Vector2 playerBoard,
                       engine::Vector2 oppBoard);
};

}  // namespace game
