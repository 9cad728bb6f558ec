#pragma once
// The main menu over the tab bar, as a player with a name, a league, two running card offers and
// new cards sees it: the main tab, and each other tab selected in turn.
namespace engine {
class Scene;
}

namespace game {

class UiCtrl;

class MainMenuSamplePages {
public:
    // The menu of these pages opened on that tab (DownBtns' index); null when it could not be built.
    static UiCtrl* BuildMenu(engine::Scene& scene, int tab);
    static void BuildMain(engine::Scene& scene);
    static void BuildShop(engine::Scene& scene);
    static void BuildCard(engine::Scene& scene);
    static void BuildTournament(engine::Scene& scene);
};

}  // namespace game
