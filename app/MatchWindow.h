#pragma once
// A whole match in the window against the bot: both boards with the player's spawn button and
// deck bar, the waves with their bosses, the match's screens and its presentation (background
// and clouds, decorations, the versus window and the zoom, the start banner, the boss roulette,
// the damage flashes). It opens on the versus window; the bot and the waves start from there.
namespace engine {
class Scene;
}

namespace game {

class MatchWindow {
public:
    // Fills the scene (use as its builder, so a reload builds it again).
    static void Build(engine::Scene& scene);
};

}  // namespace game
