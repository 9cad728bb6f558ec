#pragma once
// The small developer scenes, each around one test component: an attacking unit, an explosion's
// reach, a damage curve, asset loading, a camera zoom, the probability dice, map sprites and a
// counting label. `mergedefence --test-scene NAME` opens one (as --board opens the boards).
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Scene;
}

namespace game {

class TestScenes {
public:
    // The scene names, in the order --help lists them.
    static std::vector<std::string> Names();
    // Fills the scene with the named test scene; false (nothing built) for an unknown name.
    static bool Build(engine::Scene& scene, std::string_view name);
};

}  // namespace game
