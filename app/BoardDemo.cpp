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

constexpr float kSpacing = 1.15f;
const Vector3 kPlayerBoard{0, -2.3f, 0};
const Vector3 kOppBoard{0, 2.9f, 0};

const std::vector<UnitName> kPlayerDeck = {UnitName::archer, UnitName::engineer, UnitName::drum, UnitName::Monk,
                                           UnitName::fireMage};
const std::vector<UnitName> kOppDeck = {UnitName::archer, UnitName::coldMage, UnitName::fireMage,
                                        UnitName::lightningMage, UnitName::poisoner};

// Places the buttons of a deck bar side by side across its strip.
void LayOutDeckBar(WoodDownController* bar, float scale) {
    std::array<UnitMana*, 5> buttons = bar->Buttons();
    for (size_t i = 0; i < buttons.size(); ++i) {
        if (!buttons[i]) continue;
        RectTransform* rt = buttons[i]->gameObject()->GetComponent<RectTransform>();
        if (!rt) continue;
        rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        rt->SetAnchoredPosition({(static_cast<float>(i) - 2) * 190 * scale, 0});
        buttons[i]->gameObject()->transform().SetLocalScale({scale, scale, 1});
    }
}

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

    AddTitle(scene, "PlayerTitle", "drag a unit onto an equal one to merge", kPlayerBoard + Vector3{0, 2.0f, 0});

    // The widgets: the spawn button carries the player's spawner and the strips hold the deck
    // buttons; the sides start at the end of the first frame, once the unit table is read.
    BoardDemoHud::Register();
    ScreenInstance widgets = ScreenRegistry::Build(BoardDemoHud::kName);
    BoardDemoHud* hud = widgets.Get<BoardDemoHud>();
    if (!hud) return;
    MatchSetup setup;
    setup.playerBoard = kPlayerBoard;
    setup.oppBoard = kOppBoard;
    setup.cellSpacing = kSpacing;
    setup.cellTiles = true;
    setup.withAudio = true;
    setup.spawnerHost = hud->spawn ? hud->spawn->gameObject() : nullptr;
    setup.playerDeckRoot = hud->playerDeck.get();
    setup.oppDeckRoot = hud->oppDeck.get();
    setup.playerDeck = kPlayerDeck;
    setup.oppDeck = kOppDeck;
    MatchObjects m = MatchScene::Build(scene, setup);
    hud->Connect(m);

    // After the sides start (posted after theirs): the deck buttons side by side.
    scene.PostEndOfFrame([deckBar = m.deckBar, oppBar = m.oppDeckBar] {
        if (deckBar) LayOutDeckBar(deckBar.get(), 1.0f);
        if (oppBar) LayOutDeckBar(oppBar.get(), 0.55f);
    });
}

}  // namespace game
