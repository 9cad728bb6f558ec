#pragma once
// Puts the tutorial into the game scene: its data holder with the shipped texts, the overlay and
// the chapter banner under the hub's tutorial layer, and the script's links to the match (the
// match controller, the player's spawner, the wave director, the opponent side, the route end,
// and the battle's create-unit button and mana bar where the battle screen has them).
namespace engine {
class Scene;
}
namespace engine::ui {
class RectTransform;
}

namespace game {

struct MatchObjects;
struct MenuObjects;
class StepCTRL;
class TutorialCTRL;
class TutorialDataCTRL;

class TutorialScene {
public:
    struct Built {
        TutorialDataCTRL* data = nullptr;
        TutorialCTRL* script = nullptr;
        StepCTRL* banner = nullptr;
        bool ok = false;  // false when a text asset or a screen could not be built (logged)
    };

    // Builds the tutorial once the menu (its hub's tutorial layer) and the match exist.
    static Built Build(engine::Scene& scene, const MenuObjects& menu, const MatchObjects& match);
    // The same under any layer (a match built without the menu).
    static Built Build(engine::Scene& scene, engine::ui::RectTransform* layer, const MatchObjects& match);
};

}  // namespace game
