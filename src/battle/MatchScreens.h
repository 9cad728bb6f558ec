#pragma once
// Puts the match's screens into a scene, in one place: the opponent-search screen, the versus
// window with both cards under the clouds, the result screen with its panel, prize lines and
// end-of-match sequence, the battle screen's heart icons, opponent name and leave button. The
// match scene's builder calls it after both sides exist (MatchSetup::withScreens).
namespace engine {
class Scene;
}
namespace engine::ui {
class Button;
}

namespace game {

class EndGamePlay;
class GameCTRL;
class GamePlay;
class PreMatch;

class MatchScreens {
public:
    struct Built {
        GamePlay* screens = nullptr;
        PreMatch* preMatch = nullptr;
        EndGamePlay* result = nullptr;
        engine::ui::Button* leave = nullptr;
        engine::ui::Button* quit = nullptr;
    };

    // The canvas order of the battle screens: above the menu.
    static constexpr int kSortingOrder = 40;

    static Built Build(engine::Scene& scene, GameCTRL& match);
};

}  // namespace game
