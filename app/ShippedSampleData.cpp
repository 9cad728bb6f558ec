#include "ShippedSampleData.h"

#include <string>

#include "backend/RemoteConfig.h"
#include "data/DSOUi.h"
#include "data/DataController.h"
#include "engine/Assets.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/ui/Localization.h"

namespace game {

ShippedSampleData ShippedSampleData::Build(engine::Scene& scene, std::string_view sample, bool withArenaRoad) {
    engine::ui::Localization::SelectLocale("fa");
    ShippedSampleData out;
    out.remote = scene.CreateObject("RemoteConfig")->AddComponent<RemoteConfig>();
    std::string error;
    if (auto config = engine::Assets::LoadJson("config/RemoteConfig.json", &error))
        out.remote->SetConfig(std::move(*config));
    else
        engine::Log::Error(std::string(sample) + " sample: " + error);
    out.hub = scene.CreateObject("DataController")->AddComponent<DataController>();
    out.hub->CoreDataUi = DSOUi::LoadShipped();
    if (withArenaRoad) out.hub->ArenaData->SetData(out.remote->FindConfigJson("arenaV3"));
    return out;
}

}  // namespace game
