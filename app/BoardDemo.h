#pragma once
// A hand-play scene of the battle boards: the player's board with its spawn button, mana and deck
// bar, where units are spawned for the rising price and dragged onto equal ones to merge; and the
// opponent's board, built the same way, with a button that spawns for it.
namespace engine {
class Scene;
}

namespace game {

class BoardDemo {
public:
    // Fills the scene (use as its builder, so a reload builds it again).
    static void Build(engine::Scene& scene);
};

}  // namespace game
