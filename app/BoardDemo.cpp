#include "BoardDemo.h"

#include <string>
#include <vector>

#include "battle/CellCTRL.h"
#include "battle/EnergyCTRL.h"
#include "battle/GameCTRL.h"
#include "battle/MatchScene.h"
#include "battle/OppCTRL.h"
#include "battle/Player.h"
#include "battle/UnitCreator.h"
#include "battle/UnitMana.h"
#include "battle/WoodDownController.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/SpriteLibrary.h"
#include "engine/WorldText.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"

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

RectTransform* RectOf(Behaviour* b) { return b->gameObject()->GetComponent<RectTransform>(); }

// A strip along the bottom (or top) edge of the canvas that holds one side's deck buttons.
RectTransform* DeckStrip(RectTransform* canvas, const char* name, float y, bool top) {
    Image* strip = UiFactory::CreatePanel(name, canvas, {0, 0, 0, 0});
    RectTransform* rt = RectOf(strip);
    float edge = top ? 1.0f : 0.0f;
    rt->SetAnchors({0, edge}, {1, edge});
    rt->SetPivot({0.5f, edge});
    rt->SetSizeDelta({0, 220});
    rt->SetAnchoredPosition({0, y});
    return rt;
}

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

Label* CornerLabel(RectTransform* canvas, const char* name, Vector2 anchor, Vector2 at, float size) {
    Label* label = UiFactory::CreateLabel(name, canvas, "", size, Color::white());
    RectTransform* rt = label->rectTransform();
    rt->SetAnchors(anchor, anchor);
    rt->SetPivot(anchor);
    rt->SetAnchoredPosition(at);
    return label;
}

Button* DemoButton(RectTransform* canvas, const char* name, const char* caption, Vector2 anchor, Vector2 at) {
    Button* b = UiFactory::CreateButton(name, canvas, caption);
    RectTransform* rt = RectOf(b);
    rt->SetAnchors(anchor, anchor);
    rt->SetPivot(anchor);
    rt->SetSizeDelta({260, 84});
    rt->SetAnchoredPosition(at);
    return b;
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

    Canvas* canvas = UiFactory::CreateCanvas("BattleCanvas");
    RectTransform* root = RectOf(canvas);
    // The spawn button carries the player's spawner; the sides start at the end of the first
    // frame, once the unit table is read.
    Button* spawn = DemoButton(root, "SpawnButton", "10", {0.5f, 0}, {0, 250});
    MatchSetup setup;
    setup.playerBoard = kPlayerBoard;
    setup.oppBoard = kOppBoard;
    setup.cellSpacing = kSpacing;
    setup.cellTiles = true;
    setup.withAudio = true;
    setup.spawnerHost = spawn->gameObject();
    setup.playerDeckRoot = DeckStrip(root, "PlayerDeck", 20, false)->gameObject();
    setup.oppDeckRoot = DeckStrip(root, "OppDeck", -90, true)->gameObject();
    setup.playerDeck = kPlayerDeck;
    setup.oppDeck = kOppDeck;
    MatchObjects m = MatchScene::Build(scene, setup);
    GameCTRL* match = m.match.get();
    OppCTRL* opp = m.opp.get();
    CellCTRL* oppBoard = m.oppBoard.get();
    UnitCreator* creator = m.creator.get();

    // The player's side.
    m.mana->txtEnergy = CornerLabel(root, "Mana", {0, 0}, {40, 300}, 48);
    creator->spriteActive = SpriteLibrary::Resolve("Battle/Button[SpawnOn]");
    creator->spriteDeactive = SpriteLibrary::Resolve("Battle/Button[SpawnOff]");
    spawn->gameObject()->GetComponent<Image>()->SetColor(Color::white());
    spawn->onClick.AddListener([creator] { creator->OnClick_CreateUnit(); });
    Button* more = DemoButton(root, "MoreMana", "+50 mana", {1, 0}, {-30, 250});
    more->onClick.AddListener([match] { match->IncEnergy(50); });

    // The opponent's side.
    m.oppMana->txtEnergyOPP = CornerLabel(root, "OppMana", {0, 1}, {40, -40}, 40);
    Button* oppSpawn = DemoButton(root, "OppSpawn", "spawn", {1, 1}, {-30, -30});
    oppSpawn->onClick.AddListener([opp, oppBoard] {
        int cell = oppBoard->GetNumCellRnd();
        if (cell == -1 || opp->GetEnergy() < opp->GetEnergyNeedSpawn()) return;
        opp->CreateUnit(opp->Player->GetUnitRandomInActiveDeck(), cell);
    });

    // After the sides start (posted after theirs): the deck buttons side by side.
    scene.PostEndOfFrame([deckBar = m.deckBar, oppBar = m.oppDeckBar] {
        if (deckBar) LayOutDeckBar(deckBar.get(), 1.0f);
        if (oppBar) LayOutDeckBar(oppBar.get(), 0.55f);
    });
}

}  // namespace game
