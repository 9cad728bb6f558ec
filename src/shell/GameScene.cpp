#include "shell/GameScene.h"

#include "ai/AICTRL.h"
#include "engine/ui/RectTransform.h"
#include "shell/DebugScreens.h"

#include "backend/ABTestHndlr.h"
#include "backend/MetrixHandler.h"
#include "backend/initFlurry.h"
#include "backend/metaDataHndlr.h"
#include "battle/actors/AUDGanerate.h"
#include "battle/actors/ShootAudioSystem.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/ui/Canvas.h"
#include "shell/UiCtrl.h"
#include "shell/OrvexMultiLanguage.h"
#include "tutorial/TutorialScene.h"

namespace game {

GameScene::Built GameScene::Build(engine::Scene& scene, std::shared_ptr<engine::IHttpClient> http) {
    Built b;
    scene.CreateObject("OrvexMultiLanguage")->AddComponent<OrvexMultiLanguage>();
    scene.CreateObject("metaDataHndlr")->AddComponent<metaDataHndlr>();
    scene.CreateObject("ABTestHndlr")->AddComponent<ABTestHndlr>();
    scene.CreateObject("MetrixHandler")->AddComponent<MetrixHandler>();
    scene.CreateObject("initFlurry")->AddComponent<initFlurry>();
    // The sound generator without the match's music: the splash plays its own first.
    engine::GameObject* audio = scene.CreateObject("AUDGanerate");
    audio->AddComponent<AUDGanerate>();
    audio->AddComponent<ShootAudioSystem>();

    MenuSetup menu;
    menu.http = std::move(http);
    menu.runStartUp = true;
    b.menu = MenuScene::Build(scene, menu);

    const size_t before = scene.AllObjects().size();
    MatchSetup match;
    match.shareUnitTable = true;
    match.withEnemies = true;
    match.withWaves = true;
    match.withHeroes = true;
    match.withStickers = true;
    match.withScreens = true;
    b.match = MatchScene::Build(scene, match);
    // The match's screens (its canvases) go under the hub's battle interface, which shows them
    // only in the battle view.
    if (UiCtrl* ui = b.menu.ui.get(); ui && ui->uiGamePlay) {
        std::vector<engine::GameObject*> canvases;
        for (size_t i = before; i < scene.AllObjects().size(); ++i) {
            engine::GameObject* o = scene.AllObjects()[i].get();
            if (!o->transform().parent() && o->GetComponent<engine::ui::Canvas>()) canvases.push_back(o);
        }
        for (engine::GameObject* o : canvases) o->transform().SetParent(&ui->uiGamePlay->transform(), false);
        // The bot's decision panel over the battle; the bot shows it in debug mode only.
        if (AICTRL* bot = b.match.bot.get())
            DebugScreens::AttachLogAI(*bot, ui->uiGamePlay->GetComponent<engine::ui::RectTransform>());
    }
    // The scripted first match over the battle, in the hub's tutorial layer.
    const TutorialScene::Built tutorial = TutorialScene::Build(scene, b.menu, b.match);
    b.ok = b.menu.ok && b.match.ok && tutorial.ok;
    if (!b.ok) engine::Log::Error("GameScene: the game scene could not be built");
    return b;
}

}  // namespace game
