#pragma once
// Pages of the widget sample for the reward fly-in (run with --ui-sample --ui-sample-page NAME):
// "flyin-coin", "flyin-gem" and "flyin-xp" each start one fly-in from the middle of a simple menu
// frame into its top bar counter, which counts up when the first icon lands (about 1.3 s in).
namespace engine {
class Scene;
}

namespace game {

class FlyInSamplePages {
public:
    static void BuildCoin(engine::Scene& scene);
    static void BuildGem(engine::Scene& scene);
    static void BuildXp(engine::Scene& scene);
};

}  // namespace game
