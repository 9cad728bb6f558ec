#pragma once
// Puts the enemies' side of a match into a scene, in one place: the pools, the enemy table with
// its templates, the two routes around the boards (start, two corners and an end point that takes
// the enemies arriving there), the player-side spawner and the links the match controller and the
// opponent side need. The match scene's builder calls it after making both sides.
#include "engine/Math.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace game {

class EndPoint;
class EnemyAttackCtrl;
class EnemyDataCTRL;
class GameCTRL;
class ObjectPooler;
class OppCTRL;

class EnemyRoutes {
public:
    struct Built {
        ObjectPooler* pooler = nullptr;
        EnemyDataCTRL* table = nullptr;
        EnemyAttackCtrl* spawner = nullptr;
        EndPoint* endPlayer = nullptr;
        EndPoint* endOpp = nullptr;
    };

    // Half the distance between the two vertical legs of a route, and the legs' length.
    static constexpr float kHalfWidth = 3.4f;
    static constexpr float kHalfHeight = 2.0f;
    static constexpr float kEndRadius = 0.4f;

    // Each route rounds its board: the player's climbs the left side of its board, crosses above
    // it and comes down on the right; the opponent's is its mirror image top to bottom.
    static Built Build(engine::Scene& scene, GameCTRL& match, OppCTRL& opp, engine::Vector2 playerBoard,
                       engine::Vector2 oppBoard);
};

}  // namespace game
