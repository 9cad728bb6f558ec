/*
 * Loads the shipped configuration and puts it into a scene in one of three forms: alone or with
 * card tables, with the data hub, or as a whole menu. The first two forms share LoadConfig, while
 * BuildMenu reads the file itself because MenuScene takes the configuration through MenuSetup. A
 * file that cannot be read is logged under the sample's name and building continues.
 */
#include "ShippedSampleData.h"

#include <string>

#include "backend/RemoteConfig.h"
#include "battle/actors/HeroDataCTRL.h"
#include "data/DSOUi.h"
#include "data/DataController.h"
#include "data/UnitDataCTRL.h"
#include "engine/Assets.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/ui/Localization.h"
#include "shell/MenuScene.h"
#include "shell/Splash.h"
#include "shell/UiCtrl.h"

namespace game {

RemoteConfig* ShippedSampleData::LoadConfig(engine::Scene& scene, std::string_view sample) {
    auto* remote = scene.CreateObject("RemoteConfig")->AddComponent<RemoteConfig>();
    std::string error;
    // `error` is filled when loading fails. The component is returned in either case, so callers
    // can use the pointer without a check.
    if (auto config = engine::Assets::LoadJson("config/RemoteConfig.json", &error))
        remote->SetConfig(std::move(*config));
    else
        engine::Log::Error(std::string(sample) + " sample: " + error);
    return remote;
}

RemoteConfig* ShippedSampleData::LoadCardTables(engine::Scene& scene, std::string_view sample) {
    engine::ui::Localization::SelectLocale("fa");
    RemoteConfig* remote = LoadConfig(scene, sample);
    scene.CreateObject("UnitDataCTRL")->AddComponent<UnitDataCTRL>()->LoadShippedAssets();
    scene.CreateObject("HeroDataCTRL")->AddComponent<HeroDataCTRL>(HeroDataCTRL::ShippedTable());
    return remote;
}

ShippedSampleData ShippedSampleData::Build(engine::Scene& scene, std::string_view sample, bool withArenaRoad) {
    engine::ui::Localization::SelectLocale("fa");
    ShippedSampleData out;
    out.remote = LoadConfig(scene, sample);
    out.hub = scene.CreateObject("DataController")->AddComponent<DataController>();
    out.hub->CoreDataUi = DSOUi::LoadShipped();
    // The arena road is read from the remote configuration, so LoadConfig has to run before this.
    if (withArenaRoad) out.hub->ArenaData->SetData(out.remote->FindConfigJson("arenaV3"));
    return out;
}

MenuObjects ShippedSampleData::BuildMenu(engine::Scene& scene, std::string_view sample) {
    engine::ui::Localization::SelectLocale("fa");
    MenuSetup setup;
    std::string error;
    if (auto config = engine::Assets::LoadJson("config/RemoteConfig.json", &error)) {
        // The arena table is copied out before the next line moves the whole configuration away;
        // in the other order `arenas` would point into a moved-from object.
        if (const engine::Json* arenas = config->find("arenaV3")) setup.arenaData = *arenas;
        setup.remoteConfig = std::move(*config);
    } else {
        engine::Log::Error(std::string(sample) + " sample: " + error);
    }
    // Also reached after a failed load, with `setup` left at its defaults.
    MenuObjects m = MenuScene::Build(scene, setup);
    if (UiCtrl* hub = m.ui.get()) {
        // The splash is switched off first and the hub's pointer cleared second, since the pointer
        // is the way to reach it.
        if (hub->splash) hub->splash->gameObject()->SetActive(false);
        hub->splash = nullptr;
    }
    return m;
}

}  // namespace game
