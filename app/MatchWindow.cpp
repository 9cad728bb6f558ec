#include "MatchWindow.h"

#include "shell/DebugScreens.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "BoardDemoHud.h"
#include "ai/AICTRL.h"
#include "ai/Difficulty.h"
#include "backend/RemoteConfig.h"
#include "battle/GameCTRL.h"
#include "battle/GamePlay.h"
#include "battle/MatchScene.h"
#include "battle/OppCTRL.h"
#include "battle/UnitMana.h"
#include "battle/WoodDownController.h"
#include "battle/actors/MapController.h"
#include "data/EnumText.h"
#include "engine/Assets.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenRegistry.h"

namespace game {

namespace {

using namespace engine;
using namespace engine::ui;

constexpr float kCameraSize = 7.4f;



void Hide(const Ref<Button>& button) {
    if (Button* b = button.get()) b->gameObject()->SetActive(false);
}

}  // namespace

void MatchWindow::Build(Scene& scene) {
    GameObject* camObj = scene.CreateObject("Main Camera");
    camObj->setTag("MainCamera");
    camObj->transform().SetLocalPosition({0, 0, -10});
    auto* cam = camObj->AddComponent<Camera>();
    cam->SetOrthographicSize(kCameraSize);
    cam->SetBackgroundColor({0.1f, 0.12f, 0.1f, 1});

    // The bot's tuning comes from the shipped remote configuration.
    auto* config = scene.CreateObject("RemoteConfig")->AddComponent<RemoteConfig>();
    std::string error;
    if (std::optional<Json> shipped = Assets::LoadJson("config/RemoteConfig.json", &error))
        config->SetConfig(std::move(*shipped));
    else
        Log::Error("MatchWindow: " + error);

    BoardDemoHud::Register();
    ScreenInstance widgets = ScreenRegistry::Build(BoardDemoHud::kName);
    BoardDemoHud* hud = widgets.Get<BoardDemoHud>();
    if (!hud) return;
    MatchSetup setup = hud->Setup();
    setup.withWaves = true;
    setup.withScreens = true;
    setup.withPresentation = true;
    MatchObjects m = MatchScene::Build(scene, setup);
    if (!m.ok) return;
    hud->Connect(m);
    // The bot's decision panel over the boards; the bot shows it in debug mode only.
    if (AICTRL* bot = m.bot.get()) DebugScreens::AttachLogAI(*bot, RectTransform::Of(widgets.root.get()));
    // The bot plays the opponent's side: the demo's own buttons stay hidden.
    Hide(hud->moreMana);
    Hide(hud->oppSpawn);
    if (AICTRL* bot = m.bot.get()) bot->SetData();

    // After the sides have started (MatchScene's own end-of-frame call, made first): the deck
    // buttons side by side, the background and clouds, and the versus window, whose hand-over
    // starts the bot and then the waves.
    const std::string name = Settings::GetString("difficulty");
    std::optional<Difficulty> parsed = name.empty() ? Difficulty::normal : EnumText::TryParse<Difficulty>(name);
    if (!parsed) Log::Warning("MatchWindow: no difficulty \"" + name + "\"; the bot plays normal");
    const Difficulty difficulty = parsed.value_or(Difficulty::normal);
    scene.PostEndOfFrame([m, difficulty] {
        if (m.deckBar) BoardDemoHud::LayOutDeckBar(m.deckBar.get(), 1.0f);
        if (m.oppDeckBar) BoardDemoHud::LayOutDeckBar(m.oppDeckBar.get(), 0.55f);
        if (OppCTRL* opp = m.opp.get()) opp->difficulty = difficulty;
        if (MapController* map = m.presentation.map.get()) map->Init();
        if (GamePlay* screens = m.screens.get()) screens->GoToPreMatch();
    });
}

}  // namespace game
