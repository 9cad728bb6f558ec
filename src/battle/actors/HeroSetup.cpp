/*
 * Builds the heroes' scene objects in code and wires them together. Build first makes sure of the
 * hero table, then creates what both sides draw on (the canvas, two rains, two pivots and the
 * arrow prefab), and then runs a loop once per side for the portrait with its Hero, the trap and
 * the two skill components. The skill components receive the objects of both sides, while a Hero
 * receives just its own trap. Rains, traps and the glow start idle. The finished heroes go to the
 * two controllers last.
 */
#include "battle/actors/HeroSetup.h"

#include <memory>
#include <string>

#include "battle/GameCTRL.h"
#include "battle/OppCTRL.h"
#include "battle/actors/Bullet.h"
#include "battle/actors/EffectTemplates.h"
#include "battle/actors/Hero.h"
#include "battle/actors/HeroArash.h"
#include "battle/actors/HeroDataCTRL.h"
#include "battle/actors/HeroHadi.h"
#include "battle/actors/TrapCTRL.h"
#include "engine/GameObject.h"
#include "engine/ParticleSystem.h"
#include "engine/Scene.h"
#include "engine/SpriteLibrary.h"
#include "engine/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"

namespace game {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using engine::ui::RectTransform;

constexpr int kOrderTrap = 4;   // under the walking enemies
constexpr int kOrderShot = 14;  // with the units' shots
constexpr float kPortrait = 170;
constexpr float kBarHeight = 26;
constexpr float kRainHeight = 3.2f;

// A world picture of "Battle/Hero[key]", `size` world units wide.
engine::SpriteRenderer* Picture(GameObject& parent, const std::string& key, float size, Color tint, int order) {
    GameObject* o = GameObject::Create("Picture", &parent.transform());
    auto* r = o->AddComponent<engine::SpriteRenderer>();
    // Works on a copy of the resolved sprite, because the next line changes its scale and other
    // users of the same picture must keep theirs.
    auto sprite = std::make_shared<engine::Sprite>(*engine::SpriteLibrary::Resolve("Battle/Hero[" + key + "]"));
    // Pixels per unit is the pixel width over the wanted world width: 180 pixels shown 1.8 units
    // wide gives 100. A sprite without a width keeps its own scale, since 0 pixels per unit would
    // be useless.
    if (sprite->width > 0) sprite->pixelsPerUnit = static_cast<float>(sprite->width) / size;
    r->SetSprite(sprite);
    r->SetColor(tint);
    r->SetSortingOrder(order);
    return r;
}

TrapCTRL* TrainerTrap(engine::Scene& scene, const char* name) {
    GameObject* o = scene.CreateObject(name);
    auto* trap = o->AddComponent<TrapCTRL>();
    trap->Area = HeroSetup::kTrapArea;
    // Area is a reach around the centre, so the picture is twice as wide: 0.9 gives 1.8 units. As
    // a child it is hidden and shown together with the trap.
    Picture(*o, "TrapTrainer", HeroSetup::kTrapArea * 2, {0.85f, 0.75f, 0.45f, 0.8f}, kOrderTrap);
    o->SetActive(false);
    return trap;
}

engine::ParticleSystem* Rain(engine::Scene& scene, const char* name, Vector2 board) {
    GameObject* o = scene.CreateObject(name);
    o->transform().SetPosition({board.x, board.y + kRainHeight, 0});
    auto* ps = o->AddComponent<engine::ParticleSystem>();
    auto& c = ps->config();
    c.duration = 1;
    // The one-second cycle repeats until somebody stops it; HeroHadi::StopRain sets the real
    // length of the rain.
    c.looping = true;
    c.playOnAwake = false;
    c.rateOverTime = 18;
    c.startLifetime = 1.1f;
    c.startSpeedMin = 0.2f;
    c.startSpeedMax = 0.6f;
    c.gravity = 6;
    c.shapeRadius = 3.4f;
    c.startSize = 0.3f;
    c.endSize = 0.3f;
    c.startColor = {0.45f, 0.45f, 0.5f, 1};
    c.endColor = {0.45f, 0.45f, 0.5f, 0.6f};
    c.sprite = engine::SpriteLibrary::Resolve("Battle/Hero[Dumbbell]");
    // At 18 particles a second living 1.1 s, about 20 are alive at once, so this cap is not
    // reached in a steady rain.
    c.maxParticles = 60;
    ps->Stop(true, engine::ParticleSystem::StopBehavior::StopEmittingAndClear);  // it rains when Hadi calls
    return ps;
}

GameObject* Point(engine::Scene& scene, const char* name, Vector2 at) {
    GameObject* o = scene.CreateObject(name);
    o->transform().SetPosition({at.x, at.y, 0});
    return o;
}

// A portrait in the corner of the screen beside its board: the portrait image, the bar beneath
// it and, for the player, the glow behind it and the tap.
Hero* Portrait(RectTransform& canvas, bool isPlayer) {
    RectTransform* root = RectTransform::Create(isPlayer ? "HeroPlayer" : "HeroOpp", &canvas);
    // The same corner serves as anchor and pivot, so the offset below is measured from that screen
    // corner inwards: the player's portrait sits 24 right of and 300 above the bottom left, the
    // opponent's 24 left of and 300 below the top right.
    const Vector2 corner = isPlayer ? Vector2{0, 0} : Vector2{1, 1};
    root->SetAnchors(corner, corner);
    root->SetPivot(corner);
    root->SetSizeDelta({kPortrait, kPortrait + kBarHeight});
    root->SetAnchoredPosition(isPlayer ? Vector2{24, 300} : Vector2{-24, -300});

    // Stays null for the opponent, so that side's Hero gets a null `fire`.
    GameObject* glow = nullptr;
    if (isPlayer) {
        RectTransform* g = RectTransform::Create(HeroSetup::kGlow, root);
        g->Stretch();
        engine::ui::Image* halo = g->gameObject()->AddComponent<engine::ui::Image>();
        halo->SetSprite(engine::SpriteLibrary::Resolve("Hero/GamePlay[Glow]"));
        halo->SetColor({1, 0.85f, 0.3f, 0.9f});
        // The glow covers the whole portrait and must not take the taps meant for the button.
        halo->SetRaycastTarget(false);
        glow = g->gameObject();
        glow->SetActive(false);
    }
    auto* portrait = root->gameObject()->AddComponent<engine::ui::Image>();
    auto* hero = root->gameObject()->AddComponent<Hero>();
    hero->imgHero = portrait;
    hero->fire = glow;
    if (isPlayer) {
        auto* tap = root->gameObject()->AddComponent<engine::ui::Button>();
        // The listener holds a Ref, not a bare pointer, so a tap that arrives after the hero is
        // gone does nothing.
        tap->onClick.AddListener([ref = engine::Ref<Hero>(hero)] {
            if (Hero* h = ref.get()) h->Click();
        });
    }

    RectTransform* bar = RectTransform::Create(HeroSetup::kBar, root);
    // Stretched between the lower corners with the pivot at its top edge, the bar hangs below the
    // root's lower edge; a width delta of 0 means exactly the portrait's width.
    bar->SetAnchors({0, 0}, {1, 0});
    bar->SetPivot({0.5f, 1});
    bar->SetSizeDelta({0, kBarHeight});
    bar->gameObject()->AddComponent<engine::ui::Image>()->SetColor({0.1f, 0.1f, 0.12f, 0.85f});
    RectTransform* fill = RectTransform::Create(HeroSetup::kFill, bar);
    fill->Stretch();
    auto* fillImage = fill->gameObject()->AddComponent<engine::ui::Image>();
    fillImage->SetColor(isPlayer ? Color{0.35f, 0.8f, 1, 1} : Color{1, 0.45f, 0.35f, 1});
    fillImage->SetType(engine::ui::Image::Type::Filled);
    fillImage->SetFillMethod(engine::ui::Image::FillMethod::Horizontal);
    // The bar starts empty; Hero reaches it through imgFil.
    fillImage->SetFillAmount(0);
    fillImage->SetRaycastTarget(false);
    hero->imgFil = fillImage;
    return hero;
}

}  // namespace

engine::Prefab HeroSetup::ArashArrow() {
    return engine::Prefab("BulletArrowArash", [](GameObject& root) {
        auto* b = root.AddComponent<Bullet>();
        b->Speed = 14;
        Picture(root, "ArrowArash", 0.32f, {0.95f, 0.85f, 0.55f, 1}, kOrderShot);
        b->FaildController = EffectTemplates::Faild();
        // The template is left inactive, so whoever takes an arrow from it has to activate that
        // arrow.
        root.SetActive(false);
    });
}

HeroSetup::Built HeroSetup::Build(engine::Scene& scene, GameCTRL& match, OppCTRL& opp, Vector2 playerBoard,
                                  Vector2 oppBoard) {
    Built out;
    out.table = HeroDataCTRL::ins;
    // A service already in the scene is reused along with its table; only without one is the
    // shipped text read and passed to the constructor.
    if (!out.table) out.table = scene.CreateObject("HeroDataCTRL")->AddComponent<HeroDataCTRL>(HeroDataCTRL::ShippedTable());
    // Pictures already set on the table are kept; the shipped ones fill an empty list only.
    if (out.table->heroData && out.table->heroData->allHeroGamePlay.empty()) out.table->heroData->SetShippedPictures();

    auto* canvas = engine::ui::UiFactory::CreateCanvas("HeroCanvas", 10);
    RectTransform* root = canvas->gameObject()->GetComponent<RectTransform>();

    engine::ParticleSystem* rainPlayer = Rain(scene, "DumbbleRainPlayer", playerBoard);
    engine::ParticleSystem* rainOpp = Rain(scene, "DumbbleRainOpp", oppBoard);
    // The two pivots mirror each other about their boards: 3 units left and 2.6 below the player's
    // centre, 3 right and 2.6 above the opponent's.
    GameObject* pivotPlayer = Point(scene, "ArashPivotPlayer", {playerBoard.x - 3.0f, playerBoard.y - 2.6f});
    GameObject* pivotOpp = Point(scene, "ArashPivotOpp", {oppBoard.x + 3.0f, oppBoard.y + 2.6f});
    const engine::Prefab arrow = ArashArrow();

    for (bool isPlayer : {true, false}) {
        Hero* hero = Portrait(*root, isPlayer);
        hero->_HeroDataCTRL = out.table;
        TrapCTRL* trap = TrainerTrap(scene, isPlayer ? "TrapTrainerPlayer" : "TrapTrainerOpp");
        // The link goes both ways: the trap knows its hero and the hero its trap.
        trap->_Hero = hero;
        hero->trap = trap;
        auto* hadi = hero->gameObject()->AddComponent<HeroHadi>();
        // Both rains go to both heroes, because HeroHadi::Init picks one by the side of the hero
        // that calls it.
        hadi->psDumbbleRainPlayer = rainPlayer;
        hadi->psDumbbleRainOpp = rainOpp;
        hadi->heroActiveTimer = kHadiActive;
        hero->heroHadi = hadi;
        auto* arash = hero->gameObject()->AddComponent<HeroArash>();
        arash->pivotPlayer = pivotPlayer;
        arash->pivotOpp = pivotOpp;
        arash->arrow = arrow;
        arash->heroActiveTimer = kArashActive;
        hero->heroArash = arash;
        (isPlayer ? out.player : out.opp) = hero;
    }
    match.myHero = out.player;
    opp.myHero = out.opp;
    return out;
}

}  // namespace game
