#pragma once
// Pages of the widget sample for the season pass, over the shipped configuration and designer
// data, on the season's third day: "season-pass" (the screen of a player on step 5 with prizes
// waiting) and "season-pass-tile" (the menu tile of a player who has claimed them all).
namespace engine {
class Scene;
}

namespace game {

class SeasonPassSamplePages {
public:
    static void BuildScreen(engine::Scene& scene);
    static void BuildTile(engine::Scene& scene);
};

}  // namespace game
