/*
 * Build runs in one pass: it creates each object in the scene, fills in its component's fields,
 * then hands references to the caller through Built and to the controllers that drive them later.
 * Pieces shown on cue (flashes, roulette, boss icons, banner) are left inactive here and wait for
 * their own component or the match to switch them on. The MapGame and staticGamePlay slots are
 * filled only when empty, while the other links are overwritten. The two public template methods
 * supply the cloud system and can be used without Build.
 */
#include "battle/actors/PresentationSetup.h"

#include <string>

#include "battle/GameCTRL.h"
#include "battle/GamePlay.h"
#include "battle/OppCTRL.h"
#include "battle/actors/CameraZoomAnim.h"
#include "battle/actors/CloudMove.h"
#include "battle/actors/CloudSystem.h"
#include "battle/actors/CloudSystemData.h"
#include "battle/actors/HitScren.h"
#include "battle/actors/MapController.h"
#include "battle/actors/ShakeController.h"
#include "battle/actors/StartGamePlay.h"
#include "battle/actors/StaticGameplayAnim.h"
#include "battle/actors/StaticGameplayAnimCTRL.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/ParticleSystem.h"
#include "engine/Scene.h"
#include "engine/SpriteLibrary.h"
#include "engine/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "shell/UiCtrl.h"

namespace game {

namespace {

using engine::Vector2;
using engine::Vector3;
using engine::ui::Image;
using engine::ui::RectTransform;
using engine::ui::UiFactory;

// The background picture is drawn this many times its size (its pictures are small).
constexpr float kMapScale = 5;
// The roulette: its window, the pictures' spacing along the strip and their size.
constexpr Vector2 kRouletteWindow{220, 170};
// The step exceeds the picture size by 10, which leaves a gap between neighbours on the strip. The
// stops in ShakeController have to be multiples of this step, or the roulette would halt between
// two pictures.
constexpr float kPictureStep = 150;
constexpr float kPictureSize = 140;
// The clouds: how many, their speed factor and delays, where they start and how far they drift.
constexpr int kClouds = 4;
constexpr float kCloudSpeed = 0.5f;
constexpr Vector2 kCloudDelay{1.5f, 4.0f};
// Also fixes the clouds' pivot, which Build puts half this distance to the left of the middle.
constexpr float kCloudReturn = 13;
// The decorations rise this far beyond the boards, overshoot by kOvershoot and settle.
constexpr float kDecorationAway = 9;
constexpr float kDecorationGap = 2.9f;
constexpr float kOvershoot = 0.35f;

engine::SpritePtr Picture(const char* address) { return engine::SpriteLibrary::Resolve(address); }

engine::GameObject* Point(engine::Scene& scene, engine::GameObject& parent, const char* name, Vector3 at) {
    engine::GameObject* o = scene.CreateObject(name, &parent.transform());
    o->transform().SetPosition(at);
    return o;
}

// A one-shot effect: playOnAwake is off, so it stays silent until ShakeController calls Play. All
// particles come in a single burst at time 0, and the end colour keeps the start's red, green and
// blue with alpha 0, so they fade without changing hue.
engine::ParticleSystem* Burst(engine::Scene& scene, engine::GameObject& parent, const char* name, int count,
                              engine::Color colour) {
    engine::GameObject* o = scene.CreateObject(name, &parent.transform());
    auto* p = o->AddComponent<engine::ParticleSystem>();
    auto& c = p->config();
    c.playOnAwake = false;
    c.duration = 0.3f;
    c.startLifetime = 0.8f;
    c.startSpeedMin = 1;
    c.startSpeedMax = 3;
    c.startSize = 0.18f;
    c.endSize = 0.02f;
    c.startColor = colour;
    c.endColor = {colour.r, colour.g, colour.b, 0};
    c.bursts = {{0, count}};
    c.sprite = Picture("Battle/Effect[Stars]");
    return p;
}

// One decoration under the holder: made at `away`, entering to `first` and settling at `rest`.
StaticGameplayAnim* Decoration(engine::Scene& scene, engine::GameObject& holder, const char* name, const char* picture,
                               Vector3 away, Vector3 first, Vector3 rest) {
    engine::GameObject* o = scene.CreateObject(name, &holder.transform());
    o->transform().SetPosition(away);
    auto* r = o->AddComponent<engine::SpriteRenderer>();
    r->SetSprite(Picture(picture));
    r->SetSortingOrder(-5);
    // The two stops hang under a sibling object, not under the decoration itself. As children of
    // the moving picture they would travel with it, and the animation would chase its own targets.
    engine::GameObject* stops = scene.CreateObject(std::string(name) + "Stops", &holder.transform());
    auto* anim = o->AddComponent<StaticGameplayAnim>();
    anim->pos1 = Point(scene, *stops, "pos1", first);
    anim->pos2 = Point(scene, *stops, "pos2", rest);
    anim->ease1 = engine::Ease::OutCubic;
    anim->ease2 = engine::Ease::OutBack;
    return anim;
}

// A full-canvas red panel that starts with alpha 0 and inactive, so it neither tints the screen
// nor shows before HitScren is used.
HitScren* Flash(RectTransform& canvas, const char* name) {
    Image* image = UiFactory::CreatePanel(name, &canvas, {1, 0, 0, 0});
    image->rectTransform()->Stretch();
    auto* flash = image->gameObject()->AddComponent<HitScren>();
    image->gameObject()->SetActive(false);
    return flash;
}

}  // namespace

// The template sets no picture: the sprites travel separately in CloudSystemData. The renderer is
// handed to CloudMove here, so the mover does not have to look it up.
engine::Prefab PresentationSetup::CloudTemplate() {
    return engine::Prefab("Cloud", [](engine::GameObject& root) {
        auto* r = root.AddComponent<engine::SpriteRenderer>();
        r->SetSortingOrder(kCloudOrder);
        r->SetColor({1, 1, 1, 0.85f});
        root.AddComponent<CloudMove>()->spriteRenderer = r;
    });
}

// Each call makes a new data object, so a change to one caller's clouds does not reach another's.
std::shared_ptr<CloudSystemData> PresentationSetup::Clouds() {
    auto data = std::make_shared<CloudSystemData>();
    data->CloudSprites = {Picture("Battle/Cloud[Cloud1]"), Picture("Battle/Cloud[Cloud2]"), Picture("Battle/Cloud[Cloud3]")};
    data->CloudObject = CloudTemplate();
    return data;
}

PresentationSetup::Built PresentationSetup::Build(engine::Scene& scene, GameCTRL& match, OppCTRL& opp,
                                                  Vector3 playerBoard, Vector3 oppBoard) {
    Built out;
    // The point halfway between the boards; boards at y -4 and 4 give 0. The background, the
    // clouds and the roulette's effects are placed around it, so they follow wherever the two
    // boards are put.
    const Vector3 middle = (playerBoard + oppBoard) * 0.5f;

    // The background and the clouds over it.
    engine::GameObject* mapObject = scene.CreateObject("MapGame");
    mapObject->transform().SetPosition({middle.x, middle.y, 0});
    mapObject->transform().SetLocalScale({kMapScale, kMapScale, 1});
    auto* mapRenderer = mapObject->AddComponent<engine::SpriteRenderer>();
    mapRenderer->SetSortingOrder(kMapOrder);
    auto* map = mapObject->AddComponent<MapController>();
    map->map = mapRenderer;
    // Both cell controllers are read now, so match and opp must already have theirs when Build is
    // called; a later replacement would not reach the map.
    map->PlayerCellCTRl = match._CellCTRL;
    map->OppCellCTRl = opp._CellCTRL;
    out.map = map;
    match.mapController = map;
    // A map object assigned beforehand is kept; only the controller link above is replaced.
    if (!match.MapGame) match.MapGame = mapObject;

    engine::GameObject* cloudObject = scene.CreateObject("CloudSystem");
    auto* clouds = cloudObject->AddComponent<CloudSystem>();
    // With the middle at x 0 the pivot stands at -6.5, so a drift of 13 units to the right would
    // end at 6.5 and span both sides of the boards evenly.
    clouds->pivot = Point(scene, *cloudObject, "Pivot", {middle.x - kCloudReturn / 2, middle.y + 1.5f, 0});
    clouds->cloudCount = kClouds;
    clouds->cloudSpeed = kCloudSpeed;
    clouds->spawnDelay = kCloudDelay;
    clouds->distanceToReturn = kCloudReturn;
    clouds->cloudSystemData = Clouds();
    map->CloudSystem = clouds;
    out.clouds = clouds;

    // The board decorations: a banner rises under the player's board and one comes down above the
    // opponent's.
    engine::GameObject* holderObject = scene.CreateObject("StaticGamePlay");
    auto* holder = holderObject->AddComponent<StaticGameplayAnimCTRL>();
    // Resting places, from which the other stops are derived. A player's board at y -4 gives a
    // rest at -6.9, a start at -15.9 and a first stop at -6.55, slightly past the rest. The
    // opponent's side mirrors this with opposite signs: a board at 4 rests at 6.9, starts at 15.9
    // and first stops at 6.55.
    const Vector3 mine{playerBoard.x, playerBoard.y - kDecorationGap, 0};
    const Vector3 theirs{oppBoard.x, oppBoard.y + kDecorationGap, 0};
    holder->ListAnims.emplace_back(Decoration(scene, *holderObject, "BannerPlayer", "Battle/Decoration[BannerPlayer]",
                                              mine + Vector3{0, -kDecorationAway, 0}, mine + Vector3{0, kOvershoot, 0},
                                              mine));
    holder->ListAnims.emplace_back(Decoration(scene, *holderObject, "BannerOpp", "Battle/Decoration[BannerOpp]",
                                              theirs + Vector3{0, kDecorationAway, 0},
                                              theirs + Vector3{0, -kOvershoot, 0}, theirs));
    out.decorations = holder;
    if (!match.staticGamePlay) match.staticGamePlay = holderObject;
    // The hub is optional: a scene without one still gets its decorations, reachable through Built
    // and the match.
    if (UiCtrl* hub = UiCtrl::ins) hub->StaticGameplayAnim_ = holder;

    // The canvas: the flashes at the back, the roulette and the banner in front of them.
    engine::ui::Canvas* canvas = UiFactory::CreateCanvas("MatchPresentation", kSortingOrder);
    RectTransform* root = canvas->rectTransform();
    // Both flashes are made before anything else on the canvas, and that creation order is what
    // keeps them behind the roulette and the banner.
    out.oppFlash = Flash(*root, "HitScrenOpp");
    out.playerFlash = Flash(*root, "HitScrenPlayer");
    match.hitScren = out.playerFlash;
    opp.hitScren = out.oppFlash;

    // The roulette: a window onto the strip of boss pictures, and the boss icon it leaves shown.
    RectTransform* panelRect = RectTransform::Create("ShakeController", root);
    panelRect->SetAnchoredPosition({0, 120});
    panelRect->SetSizeDelta(kRouletteWindow);
    UiFactory::AddImage(panelRect, nullptr, {0.08f, 0.06f, 0.12f, 0.85f});
    panelRect->gameObject()->AddComponent<engine::ui::RectMask>();
    // The strip must stay the panel's first child: ShakeController::Init falls back to child 0
    // when objectShaked is not set.
    RectTransform* strip = RectTransform::Create("Strip", panelRect);
    strip->SetSizeDelta({kPictureSize, kPictureSize});
    auto* roulette = panelRect->gameObject()->AddComponent<ShakeController>();
    roulette->objectShaked = strip->gameObject();
    // Every second picture the other boss; the tribunal's stands 450 and the div's 900 down the strip.
    for (int k = 0; k <= 6; ++k) {
        // Even places hold the div and odd ones the tribunal. Place 3 is a tribunal at -450 and
        // place 6, the last, a div at -900, so the loop has to include 6. The pictures start with
        // alpha 0 and ShakeController::AnimColor fades them in.
        const bool div = k % 2 == 0;
        Image* picture = UiFactory::CreateImage(div ? "BossDiv" : "BossTribunal", strip,
                                                Picture(div ? "Battle/Boss[BossDiv]" : "Battle/Boss[BossTribunal]"),
                                                {1, 1, 1, 0});
        picture->rectTransform()->SetAnchoredPosition({0, -kPictureStep * static_cast<float>(k)});
        picture->rectTransform()->SetSizeDelta({kPictureSize, kPictureSize});
        roulette->imgAllBoss.emplace_back(picture);
    }
    // Every spin starts again from this point, where the first picture fills the window.
    roulette->from = {0, 0};
    roulette->DurationFinal = 0.9f;
    roulette->endEase = engine::Ease::OutBack;
    engine::GameObject* effects = scene.CreateObject("RouletteEffects");
    effects->transform().SetPosition({middle.x, middle.y + 1, 0});
    roulette->particleStartRandom = Burst(scene, *effects, "particleStartRandom", 20, {0.8f, 0.6f, 1, 1});
    roulette->particleStartSearch = Burst(scene, *effects, "particleStartSearch", 12, {1, 1, 1, 1});
    roulette->particleFinishChoosedBoss = Burst(scene, *effects, "particleFinishChoosedBoss", 40, {1, 0.85f, 0.3f, 1});
    // Hidden once it is fully linked; ShakeController::Init activates it again when the roulette
    // starts.
    panelRect->gameObject()->SetActive(false);
    out.roulette = roulette;
    match.shakeController = panelRect->gameObject();

    RectTransform* iconRect = RectTransform::Create("BossVectorIcon", root);
    iconRect->SetAnchoredPosition({420, 760});
    iconRect->SetSizeDelta({110, 110});
    // The order matters: ShakeController::Init takes child 0 as the div's icon and child 1 as the
    // tribunal's. The letter at index 4 tells the names apart, 'D' in BossDiv and 'T' in
    // BossTribunal.
    for (const char* kind : {"BossDiv", "BossTribunal"}) {
        Image* icon = UiFactory::CreateImage(kind, iconRect, Picture(kind[4] == 'D' ? "Battle/Boss[BossDiv]" : "Battle/Boss[BossTribunal]"));
        icon->rectTransform()->SetSizeDelta({110, 110});
        icon->gameObject()->SetActive(false);
    }
    iconRect->gameObject()->SetActive(false);
    // The icon hangs on the canvas root, not on the roulette panel, so it keeps its size when the
    // panel shrinks to zero at the end.
    roulette->bossVectorIcon = iconRect->gameObject();
    out.bossIcon = iconRect->gameObject();

    // The start banner.
    Image* bannerImage = UiFactory::CreateImage("StartGamePlay", root, Picture("Battle/Banner[Start]"));
    bannerImage->rectTransform()->SetSizeDelta({600, 180});
    auto* banner = bannerImage->gameObject()->AddComponent<StartGamePlay>();
    banner->Image = bannerImage;
    bannerImage->gameObject()->SetActive(false);
    out.banner = banner;

    // The pre-match screens may be absent; the banner and the boss icon then remain reachable
    // through Built alone.
    if (GamePlay* screens = match.gamePlay.get()) {
        screens->startGamePlay = banner;
        screens->iconBoss = out.bossIcon;
        if (!screens->staticGamePlay) screens->staticGamePlay = holderObject;
    }

    // The zoom of the main camera: from the size it has now to a little closer.
    if (engine::Camera* camera = engine::Camera::main()) {
        auto* zoom = camera->gameObject()->AddComponent<CameraZoomAnim>();
        // Both sizes come from the camera as it is at this moment, so its size has to be set
        // before Build runs. A size of 10 zooms to 9, and the smaller orthographic size shows less
        // of the scene.
        zoom->defaultZoomSize = camera->orthographicSize();
        zoom->zoomInSize = camera->orthographicSize() * 0.9f;
        zoom->durationToZoom = 2;
        zoom->ease = engine::Ease::InOutSine;
        out.zoom = zoom;
    }
    return out;
}

}  // namespace game
