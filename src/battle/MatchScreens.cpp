/*
 * Builds the match's user interface under one canvas and wires it to the match controller. Small
 * helpers make boxes, labels and player cards; Build uses them for the battle display, then the
 * search and versus windows, then the result screen. Links run both ways: the controller receives
 * the hearts, name text and screens, while the two buttons call back through references. Windows
 * that appear later are built complete and then switched off, so showing one only means activating
 * it.
 */
#include "battle/MatchScreens.h"

#include <string>

#include "battle/EndGamePlay.h"
#include "battle/EndItemReward.h"
#include "battle/EndMatchAnim.h"
#include "battle/GameCTRL.h"
#include "battle/GamePlay.h"
#include "battle/PreMatch.h"
#include "battle/Reward.h"
#include "battle/SearchPlayer.h"
#include "battle/WindowStartDetail.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "shell/TextCTRL.h"

namespace game {

namespace {

using engine::ui::Image;
using engine::ui::Label;
using engine::ui::RectTransform;
using engine::ui::UiFactory;

// The parent may be null, in which case the object is created without one. Position and size are
// set on the new RectTransform, so `at` is relative to the parent's anchor and not a scene
// position.
RectTransform* Box(engine::Scene& scene, const char* name, RectTransform* parent, engine::Vector2 at, engine::Vector2 size) {
    engine::GameObject* o = scene.CreateObject(name, parent ? &parent->transform() : nullptr);
    RectTransform* rect = o->AddComponent<RectTransform>();
    rect->SetAnchoredPosition(at);
    rect->SetSizeDelta(size);
    return rect;
}

Label* Text(const char* name, RectTransform* parent, engine::Vector2 at, float size = 36, engine::Color color = engine::Color::white()) {
    // Labels start empty: the fixed texts are set right after the call, and the others wait for
    // the component that is handed the label.
    Label* label = UiFactory::CreateLabel(name, parent, "", size, color);
    label->rectTransform()->SetAnchoredPosition(at);
    label->rectTransform()->SetSizeDelta({500, 60});
    return label;
}

// Both players' cards come from here, so they have the same layout and differ only in name and
// position. The text rows are 60 apart, from 120 down to -120, inside a box 360 high.
WindowStartDetail* Card(engine::Scene& scene, const char* name, RectTransform* parent, engine::Vector2 at) {
    RectTransform* rect = Box(scene, name, parent, at, {600, 360});
    UiFactory::CreatePanel("bg", rect, {0.15f, 0.2f, 0.35f, 0.9f});
    auto* card = rect->gameObject()->AddComponent<WindowStartDetail>();
    card->lblName = Text("lblName", rect, {0, 120}, 44);
    card->lblLvl = Text("lblLvl", rect, {0, 60});
    card->lblCup = Text("lblCup", rect, {0, 0});
    card->lblCritDmg = Text("lblCritDmg", rect, {0, -60});
    card->lblWinRate = Text("lblWinRate", rect, {0, -120});
    return card;
}

}  // namespace

MatchScreens::Built MatchScreens::Build(engine::Scene& scene, GameCTRL& match) {
    Built out;
    engine::ui::Canvas* canvas = UiFactory::CreateCanvas("MatchScreens", kSortingOrder);
    RectTransform* root = canvas->rectTransform();

    // The battle screen: hearts, the opponent's name, the leave button.
    RectTransform* hud = Box(scene, "BattleHud", root, {0, 0}, {1080, 1920});
    for (int i = 0; i < 3; ++i) {
        Image* icon = UiFactory::CreateImage("heart" + std::to_string(i + 1), hud, nullptr, engine::Color::white());
        // The hearts stand 70 apart from the left: x is -440, -370 and -300. They enter imgHeart
        // in that order, so index 0 is the leftmost.
        icon->rectTransform()->SetAnchoredPosition({-440.0f + 70.0f * static_cast<float>(i), -880});
        icon->rectTransform()->SetSizeDelta({56, 56});
        match.imgHeart.emplace_back(icon);
    }
    Label* oppName = Text("txtOppName", hud, {0, 880}, 40);
    // The controller gets a TextCTRL placed on the label's own object, not the label itself, so
    // the opponent's name is set through that component.
    match.textCtrl = oppName->gameObject()->AddComponent<TextCTRL>();
    out.leave = UiFactory::CreateButton("btnLeave", hud, "خروج");
    out.leave->gameObject()->GetComponent<RectTransform>()->SetAnchoredPosition({440, 880});
    // The handler holds a Ref and not the `match` parameter, so a press after the controller is
    // gone finds null and does nothing.
    out.leave->onClick.AddListener([m = engine::Ref<GameCTRL>(&match)] {
        if (GameCTRL* c = m.get()) c->LeaveGame();
    });

    // The search screen and the versus window under the clouds.
    RectTransform* screensRect = Box(scene, "GamePlay", root, {0, 0}, {1080, 1920});
    GamePlay* screens = screensRect->gameObject()->AddComponent<GamePlay>();
    RectTransform* searchRect = Box(scene, "SearchPlayer", screensRect, {0, 0}, {1080, 1920});
    UiFactory::CreatePanel("bg", searchRect, {0.05f, 0.05f, 0.1f, 0.95f});
    SearchPlayer* search = searchRect->gameObject()->AddComponent<SearchPlayer>();
    search->lblSearch = Text("lblSearch", searchRect, {0, 0}, 48);
    search->lblSearch->SetText("در جستجوی حریف...");
    // The GamePlay object stays active; its three children, the search screen, the versus window
    // and the clouds, are each switched off on their own.
    searchRect->gameObject()->SetActive(false);
    screens->searchPlayer = search;

    RectTransform* vsRect = Box(scene, "PreMatch", screensRect, {0, 0}, {1080, 1920});
    // The backdrop starts at the window's own alpha constant and is also handed to the window, so
    // the picture and the code that uses it share one value.
    Image* back = UiFactory::CreatePanel("back", vsRect, {0, 0, 0, PreMatch::kBackAlpha});
    PreMatch* window = vsRect->gameObject()->AddComponent<PreMatch>();
    window->back = back;
    window->detailOpp = Card(scene, "detailOpp", vsRect, {0, 400});
    window->detailPlayer = Card(scene, "detailPlayer", vsRect, {0, -400});
    Label* badge = Text("Vs", vsRect, {0, 0}, 96, {1, 0.8f, 0.2f, 1});
    badge->SetText("VS");
    window->Vs = badge->gameObject();
    vsRect->gameObject()->SetActive(false);
    screens->preMatch = window;
    // Created after both windows, so it is the last child of the GamePlay object and comes after
    // them in sibling order.
    engine::GameObject* clouds = UiFactory::CreatePanel("Clouds", screensRect, {0.9f, 0.9f, 0.95f, 0.6f})->gameObject();
    clouds->SetActive(false);
    screens->Clouds = clouds;
    out.screens = screens;
    out.preMatch = window;
    match.gamePlay = screens;

    // The result screen.
    RectTransform* endRect = Box(scene, "EndGamePlay", root, {0, 0}, {1080, 1920});
    EndGamePlay* result = endRect->gameObject()->AddComponent<EndGamePlay>();
    // Each backdrop is 960 high and sits 480 from the middle. With centred anchors and pivots the
    // opponent's covers 0 to 960 and the player's -960 to 0, so they meet without overlapping.
    result->imgBgOpp = UiFactory::CreateImage("imgBgOpp", endRect, nullptr, {0, 0, 0, 0.5f});
    result->imgBgOpp->rectTransform()->SetAnchoredPosition({0, 480});
    result->imgBgOpp->rectTransform()->SetSizeDelta({1080, 960});
    result->imgBgPlayer = UiFactory::CreateImage("imgBgPlayer", endRect, nullptr, {0, 0, 0, 0.5f});
    result->imgBgPlayer->rectTransform()->SetAnchoredPosition({0, -480});
    result->imgBgPlayer->rectTransform()->SetSizeDelta({1080, 960});
    result->TxtOpp = Text("TxtOpp", endRect, {0, 700}, 60);
    result->TxtPlayer = Text("TxtPlayer", endRect, {0, -260}, 60);
    RectTransform* panelRect = Box(scene, "Reward", endRect, {0, -560}, {900, 500});
    Reward* panel = panelRect->gameObject()->AddComponent<Reward>();
    panel->txtStatusGame = Text("txtStatusGame", panelRect, {0, 200}, 48);
    RectTransform* kills = Box(scene, "CountKill", panelRect, {0, 100}, {900, 80});
    // The two kill counts and the record mark are children of this row, so the panel can show or
    // hide them together through the one object.
    panel->parentCountKill = kills->gameObject();
    panel->txtCurrentKill = Text("txtCurrentKill", kills, {-200, 0});
    panel->txtNewKill = Text("txtNewKill", kills, {200, 0});
    // The panel keeps the object and not the label, because the mark is switched on and off as a
    // whole; its text is fixed, so the label is fetched once, on the next line.
    panel->newKill = Text("newKill", kills, {380, 0}, 30, {1, 0.8f, 0.2f, 1})->gameObject();
    panel->newKill->GetComponent<Label>()->SetText("رکورد جدید");
    panel->PivotReward = Box(scene, "PivotReward", panelRect, {0, -60}, {900, 200})->gameObject();
    out.quit = UiFactory::CreateButton("btnCountinue", endRect, "ادامه");
    out.quit->gameObject()->GetComponent<RectTransform>()->SetAnchoredPosition({0, -860});
    // The screen is captured as a Ref, so a press after it has been destroyed is ignored.
    out.quit->onClick.AddListener([screen = engine::Ref<EndGamePlay>(result)] {
        if (EndGamePlay* s = screen.get()) s->ClickQuit();
    });
    result->btnCountinue = out.quit->gameObject();
    result->reward = panel;
    // The sequence runs while the screen is still hidden: it lives on the canvas.
    result->EndMatchAnim = canvas->gameObject()->AddComponent<EndMatchAnim>();
    // The reward panel has its own inactive flag beneath the hidden screen, so activating the
    // screen does not show it; it needs a separate step.
    panelRect->gameObject()->SetActive(false);
    endRect->gameObject()->SetActive(false);
    out.result = result;
    match._EndGamePlay = result;
    return out;
}

}  // namespace game
