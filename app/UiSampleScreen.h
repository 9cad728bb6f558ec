#pragma once
// A sample screen of the UI toolkit (run with --ui-sample): a Persian right-to-left label beside
// a Latin one, a button that counts its presses, a language drop-down, a name field and a
// scrolling list of 50 rows, all placed by layout groups.
namespace engine {
class Scene;
}

namespace game {

class UiSampleScreen {
public:
    // Builds the screen into the scene (a scene builder).
    static void Build(engine::Scene& scene);
};

}  // namespace game
