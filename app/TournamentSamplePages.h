#pragma once
// Pages of the widget sample for the classic tournament, over the shipped configuration and
// designer data: "tournament-list" (a subscribed, a purchasable and a locked card),
// "tournament-window" (a run with 2 wins and 1 loss) and "tournament-window-end" (a finished run
// with its collect button).
namespace engine {
class Scene;
}

namespace game {

class TournamentSamplePages {
public:
    static void BuildList(engine::Scene& scene);
    static void BuildWindow(engine::Scene& scene);
    static void BuildWindowEnd(engine::Scene& scene);
};

}  // namespace game
