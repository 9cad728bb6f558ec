/*
 * Declares the board demo's widgets as a tree, binds them by name to the component's fields and
 * connects those fields to a running match. The order of calls matters: Register makes the screen
 * known, the registry builds it, Setup hands its widgets and the demo's decks to the match
 * builder, and Connect then joins the finished match to the labels and buttons. LayOutDeckBar
 * comes last, once the deck buttons exist. Clicks reach the match through weakly held references
 * that are looked up again at each click.
 */
#include "BoardDemoHud.h"

#include <array>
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
#include "engine/SpriteLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenRegistry.h"
#include "engine/ui/WidgetDecl.h"

namespace game {

namespace {

using namespace engine;
using namespace engine::ui;
namespace w = engine::ui::widget;

// A strip along the bottom (or top) edge that holds one side's deck buttons.
WidgetDecl DeckStrip(const char* name, float y, bool top) {
    // The same edge value serves as anchor and pivot, so y is measured from that screen edge: 20
    // lifts the bottom strip by 20, -90 drops the top one by 90. The anchors span the full width,
    // so a width of 0 adds nothing to it.
    float edge = top ? 1.0f : 0.0f;
    return w::Image(name).Color(Color::clear()).Anchors({0, edge}, {1, edge}).Pivot({0.5f, edge}).Size(0, 220).At(0, y);
}

// The corner is an anchor from {0, 0} at the bottom left to {1, 1} at the top right. Offsets must
// point inward, hence the negative ones at the right and top.
WidgetDecl CornerLabel(const char* name, Vector2 corner, Vector2 at, float size) {
    return w::Label(name).FontSize(size).Color(Color::white()).Anchor(corner).At(at.x, at.y);
}

WidgetDecl DemoButton(const char* name, const char* caption, Vector2 corner, Vector2 at) {
    return w::Button(name).Text(caption).Anchor(corner).Size(260, 84).At(at.x, at.y);
}

// The names given here are the keys of the Bind calls in Register, so rename a widget in both
// places.
WidgetDecl Tree() {
    return w::Canvas("BattleCanvas").Children({
        // The spawn button carries the player's spawner; its caption is the price.
        DemoButton("SpawnButton", "10", {0.5f, 0}, {0, 250}).Color(Color::white()),
        DeckStrip("PlayerDeck", 20, false),
        DeckStrip("OppDeck", -90, true),
        CornerLabel("Mana", {0, 0}, {40, 300}, 48),
        DemoButton("MoreMana", "+50 mana", {1, 0}, {-30, 250}),
        CornerLabel("OppMana", {0, 1}, {40, -40}, 40),
        DemoButton("OppSpawn", "spawn", {1, 1}, {-30, -30}),
    });
}

}  // namespace

// Must run before the registry is asked to build kName.
void BoardDemoHud::Register() {
    ScreenRegistry::Register(ScreenTemplate(kName, ScreenTemplate::Kind::Screen, Tree())
                                 .Add<BoardDemoHud>()
                                 .Bind(&BoardDemoHud::spawn, "SpawnButton")
                                 .Bind(&BoardDemoHud::moreMana, "MoreMana")
                                 .Bind(&BoardDemoHud::oppSpawn, "OppSpawn")
                                 .Bind(&BoardDemoHud::mana, "Mana")
                                 .Bind(&BoardDemoHud::oppMana, "OppMana")
                                 .Bind(&BoardDemoHud::playerDeck, "PlayerDeck")
                                 .Bind(&BoardDemoHud::oppDeck, "OppDeck"));
}

// Each part is tested on its own, so a match without one of them still gets the rest wired. Call
// it once per match: a second call would add the listeners again and one click would act twice.
void BoardDemoHud::Connect(const MatchObjects& m) {
    if (EnergyCTRL* e = m.mana.get()) e->txtEnergy = mana;
    if (EnergyCTRL* e = m.oppMana.get()) e->txtEnergyOPP = oppMana;
    if (UnitCreator* creator = m.creator.get()) {
        creator->spriteActive = SpriteLibrary::Resolve("Battle/Button[SpawnOn]");
        creator->spriteDeactive = SpriteLibrary::Resolve("Battle/Button[SpawnOff]");
        // The listener keeps the reference and not the raw pointer, because the button may outlive
        // the spawner.
        if (Button* b = spawn.get()) b->onClick.AddListener([c = m.creator] {
            if (UnitCreator* u = c.get()) u->OnClick_CreateUnit();
        });
    }
    if (Button* b = moreMana.get()) b->onClick.AddListener([match = m.match] {
        if (GameCTRL* g = match.get()) g->IncEnergy(50);
    });
    if (Button* b = oppSpawn.get()) b->onClick.AddListener([opp = m.opp, board = m.oppBoard] {
        OppCTRL* o = opp.get();
        CellCTRL* cells = board.get();
        if (!o || !cells) return;
        int cell = cells->GetNumCellRnd();
        // The cell and the price are both checked here because CreateUnit is called directly with
        // a chosen cell; -1 means that no cell could be picked.
        if (cell == -1 || o->GetEnergy() < o->GetEnergyNeedSpawn()) return;
        o->CreateUnit(o->Player->GetUnitRandomInActiveDeck(), cell);
    });
}

// ---- The demo's match ---------------------------------------------------------------------------

namespace {

// Applied to both boards through the one cellSpacing of the setup.
constexpr float kSpacing = 1.15f;
// Five units per side, matching the five button slots that LayOutDeckBar places.
const std::vector<UnitName> kPlayerDeck = {UnitName::archer, UnitName::engineer, UnitName::drum, UnitName::Monk,
                                           UnitName::fireMage};
const std::vector<UnitName> kOppDeck = {UnitName::archer, UnitName::coldMage, UnitName::fireMage,
                                        UnitName::lightningMage, UnitName::poisoner};

}  // namespace

// Reads the bound fields, so it is only useful on a screen that has been built. A missing spawn
// button passes on a null host instead of being dereferenced.
MatchSetup BoardDemoHud::Setup() const {
    MatchSetup setup;
    setup.playerBoard = kPlayerBoard;
    setup.oppBoard = kOppBoard;
    setup.cellSpacing = kSpacing;
    setup.cellTiles = true;
    setup.withAudio = true;
    setup.spawnerHost = spawn ? spawn->gameObject() : nullptr;
    setup.playerDeckRoot = playerDeck.get();
    setup.oppDeckRoot = oppDeck.get();
    setup.playerDeck = kPlayerDeck;
    setup.oppDeck = kOppDeck;
    return setup;
}

// The bar must not be null; the caller checks it.
void BoardDemoHud::LayOutDeckBar(WoodDownController* bar, float scale) {
    std::array<UnitMana*, 5> buttons = bar->Buttons();
    for (size_t i = 0; i < buttons.size(); ++i) {
        if (!buttons[i]) continue;
        RectTransform* rt = buttons[i]->gameObject()->GetComponent<RectTransform>();
        if (!rt) continue;
        rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        // Slot 2 is the centre. At scale 1 the five slots stand at -380, -190, 0, 190 and 380; at
        // 0.55 the step shrinks to 104.5, so the outer ones stand at -209 and 209. A missing
        // button leaves its place empty and the others do not move.
        rt->SetAnchoredPosition({(static_cast<float>(i) - 2) * 190 * scale, 0});
        buttons[i]->gameObject()->transform().SetLocalScale({scale, scale, 1});
    }
}


}  // namespace game
