#pragma once
// The services the sample screens read, over the shipped remote configuration: the remote
// configuration itself and the data hub with the designer's interface records (and, when asked,
// the arena road), or the whole menu scene over it. Texts in Persian.
#include <string_view>

namespace engine {
class Scene;
}

namespace game {

class DataController;
class RemoteConfig;
struct MenuObjects;

struct ShippedSampleData {
    RemoteConfig* remote = nullptr;
    DataController* hub = nullptr;

    // The remote configuration alone, over the shipped file; `sample` names the screens in the
    // error line when the file cannot be read (the configuration then stays empty).
    static RemoteConfig* LoadConfig(engine::Scene& scene, std::string_view sample);
    // What a card screen reads, texts in Persian: the configuration and the shipped unit and hero
    // tables.
    static RemoteConfig* LoadCardTables(engine::Scene& scene, std::string_view sample);
    // The configuration and the data hub, texts in Persian.
    static ShippedSampleData Build(engine::Scene& scene, std::string_view sample, bool withArenaRoad = true);
    // The menu scene over the shipped configuration and its arena road, with the splash put away:
    // the menu is what is looked at. `ok` false (logged by the scene) when it could not be built.
    static MenuObjects BuildMenu(engine::Scene& scene, std::string_view sample);
};

}  // namespace game
