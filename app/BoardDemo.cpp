#include "BoardDemo.h"

#include <array>
#include <string>
#include <vector>

#include "BoardDemoHud.h"
#include "battle/MatchScene.h"
#include "battle/UnitMana.h"
#include "battle/WoodDownController.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/WorldText.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenRegistry.h"

namespace game {

namespace {

using namespace engine;
using namespace engine::ui;



void AddTitle(Scene& scene, const char* name, const char* text, Vector3 at) {
    GameObject* o = scene.CreateObject(name);
    o->transform().SetLocalPosition(at);
    auto* t = o->AddComponent<WorldText>();
    t->SetText(text);
    t->SetFontSize(0.34f);
    t->SetColor({0.9f, 0.92f, 0.85f, 1});
}

}  // namespace

void BoardDemo::Build(Scene& scene) {
    GameObject* camObj = scene.CreateObject("Main Camera");
    camObj->setTag("MainCamera");
    camObj->transform().SetLocalPosition({0, 0, -10});
    auto* cam = camObj->AddComponent<Camera>();
    cam->SetOrthographicSize(6.2f);
    cam->SetBackgroundColor({0.17f, 0.2f, 0.16f, 1});

    AddTitle(scene, "PlayerTitle", "drag a unit onto an equal one to merge",
             BoardDemoHud::kPlayerBoard + Vector3{0, 2.0f, 0});

    // The widgets: the spawn button carries the player's spawner and the strips hold the deck
    // buttons; the sides start at the end of the first frame, once the unit table is read.
    BoardDemoHud::Register();
    ScreenInstance widgets = ScreenRegistry::Build(BoardDemoHud::kName);
    BoardDemoHud* hud = widgets.Get<BoardDemoHud>();
    if (!hud) return;
    MatchSetup setup = hud->Setup();
    MatchObjects m = MatchScene::Build(scene, setup);
    hud->Connect(m);

    // After the sides start (posted after theirs): the deck buttons side by side.
    scene.PostEndOfFrame([deckBar = m.deckBar, oppBar = m.oppDeckBar] {
        if (deckBar) BoardDemoHud::LayOutDeckBar(deckBar.get(), 1.0f);
        if (oppBar) BoardDemoHud::LayOutDeckBar(oppBar.get(), 0.55f);
    });
}

}  // namespace game
