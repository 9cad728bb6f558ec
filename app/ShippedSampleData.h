#pragma once
// The services the sample screens read, over the shipped remote configuration: the remote
// configuration itself and the data hub with the designer's interface records (and, when asked,
// the arena road). Texts in Persian.
#include <string_view>

namespace engine {
class Scene;
}

namespace game {

class DataController;
class RemoteConfig;

struct ShippedSampleData {
    RemoteConfig* remote = nullptr;
    DataController* hub = nullptr;

    // `sample` names the screens in the error line when the configuration cannot be read.
    static ShippedSampleData Build(engine::Scene& scene, std::string_view sample, bool withArenaRoad = true);
};

}  // namespace game
