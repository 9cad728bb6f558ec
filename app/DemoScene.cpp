/*
 * Fills a scene with a camera, a tiled ground, a walking enemy, a shooting tower and two things to
 * press. The helpers each create one object with one visible component, and Build adds colliders
 * and scripts and links them through their public fields. After that the objects run by
 * themselves: the walker enters the end point's trigger, and the tower's animator calls back into
 * its shooter. Names matter, because animation paths, event functions and tags are matched as
 * text.
 */
#include "DemoScene.h"

#include <string>

#include "DemoBell.h"
#include "DemoDraggable.h"
#include "DemoEndPoint.h"
#include "DemoShooter.h"
#include "DemoWalker.h"
#include "engine/Animator.h"
#include "engine/AnimatorController.h"
#include "engine/AudioClipLibrary.h"
#include "engine/AudioSource.h"
#include "engine/BoxCollider2D.h"
#include "engine/Camera.h"
#include "engine/CircleCollider2D.h"
#include "engine/Json.h"
#include "engine/LineRenderer.h"
#include "engine/Log.h"
#include "engine/ParticleSystem.h"
#include "engine/Rigidbody2D.h"
#include "engine/Scene.h"
#include "engine/SortingLayer.h"
#include "engine/SpriteLibrary.h"
#include "engine/SpriteRenderer.h"
#include "engine/WorldText.h"

namespace game {

using namespace engine;

// The texts here must match the code: "Body" is the tower's child sprite, "attack" is the trigger
// DemoShooter sets, and "Fire" is the method it registers. The attack state lasts 0.6 seconds with
// its event at 0.3, halfway through, and exitTime 1 returns to idle once the clip has played to
// its end. The speed parameter is tied to idle alone, so changing it leaves the attack's timing as
// it is.
const char* const DemoScene::kTowerAnimator = R"({
  "name": "DemoTower",
  "defaultState": "idle",
  "parameters": [{"name": "attack", "type": "Trigger"}, {"name": "speed", "type": "Float", "default": 1}],
  "states": [
    {"name": "idle", "length": 1.2, "loop": true, "speedParameter": "speed",
     "tracks": [{"path": "Body", "property": "scale.y", "curve": {"keys": [[0, 1], [0.6, 1.05], [1.2, 1]]}}]},
    {"name": "attack", "length": 0.6,
     "events": [{"time": 0.3, "function": "Fire"}],
     "tracks": [{"path": "Body", "property": "rotation", "curve": {"keys": [[0, 0], [0.15, -8], [0.3, 6], [0.6, 0]]}},
                {"path": "Body", "property": "scale", "curve": {"keys": [[0, 1], [0.3, 1.12], [0.6, 1]]}}]}
  ],
  "transitions": [
    {"from": "idle", "to": "attack", "conditions": [{"parameter": "attack", "mode": "If"}]},
    {"from": "attack", "to": "idle", "exitTime": 1}
  ]
})";

namespace {
// The position is local, so with a parent it is measured from that parent and grows with its
// scale; without one it is a world position.
SpriteRenderer* AddSprite(Scene& scene, const std::string& name, const std::string& address, Vector3 at,
                          const std::string& layer = "Units", Transform* parent = nullptr) {
    GameObject* o = scene.CreateObject(name, parent);
    o->transform().SetLocalPosition(at);
    auto* r = o->AddComponent<SpriteRenderer>();
    r->SetSprite(SpriteLibrary::Resolve(address));
    r->SetSortingLayerName(layer);
    return r;
}

WorldText* AddText(Scene& scene, const std::string& name, const std::string& text, Vector3 at, float size, Color color) {
    GameObject* o = scene.CreateObject(name);
    o->transform().SetLocalPosition(at);
    auto* t = o->AddComponent<WorldText>();
    t->SetText(text);
    t->SetFontSize(size);
    t->SetColor(color);
    t->SetSortingLayerName("Effects");
    return t;
}

// Nothing shows until someone calls Play, since playOnAwake is off. Each play sends out 24
// particles at once at time 0, which live 0.6 seconds while shrinking from 0.35 to 0.1 and passing
// from the first colour to the second. Callers give the second colour alpha 0, so the particles
// fade out.
ParticleSystem* AddBurst(Scene& scene, const std::string& name, Transform* parent, Vector3 at, Color from, Color to) {
    GameObject* o = scene.CreateObject(name, parent);
    o->transform().SetLocalPosition(at);
    auto* p = o->AddComponent<ParticleSystem>();
    auto& c = p->config();
    c.playOnAwake = false;
    c.duration = 0.2f;
    c.startLifetime = 0.6f;
    c.startSpeedMin = 1.5f;
    c.startSpeedMax = 3.5f;
    c.startSize = 0.35f;
    c.endSize = 0.1f;
    c.startColor = from;
    c.endColor = to;
    c.gravity = 2;
    c.bursts = {{0, 24}};
    p->SetSortingLayerName("Effects");
    return p;
}
}  // namespace

void DemoScene::Build(Scene& scene) {
    // The layer names come first because the sprites, texts, bursts and route below refer to them.
    SortingLayer::SetLayers({"Background", "Default", "Units", "Effects"});

    GameObject* camObj = scene.CreateObject("Main Camera");
    camObj->setTag("MainCamera");
    camObj->transform().SetLocalPosition({0, 0, -10});
    auto* cam = camObj->AddComponent<Camera>();
    // The orthographic size is half the height of the view, so y runs from -9.6 to 9.6. The ground
    // rows are centred from -10.24 to 10.24 and so reach past both edges.
    cam->SetOrthographicSize(9.6f);
    cam->SetBackgroundColor({0.16f, 0.22f, 0.18f, 1});

    // Ground tiles from the PNG, a grid over the whole view.
    for (int y = -8; y <= 8; ++y)
        for (int x = -4; x <= 4; ++x)
            AddSprite(scene, "Ground", "Demo[Ground]", {x * 1.28f, y * 1.28f, 0}, "Background")
                ->transform()
                .SetLocalScale({1.02f, 1.02f, 1});  // a hair of overlap hides the seams

    AddText(scene, "Title", "Merge Defence", {0, 8.4f, 0}, 0.9f, Color::white());
    AddText(scene, "Hint", "drag the gem, click the bell", {0, 7.5f, 0}, 0.45f, {0.85f, 0.9f, 0.85f, 1});

    // Pictures we have no art for yet show as labelled placeholders.
    const char* missing[] = {"Unit/Card[Archer]", "Chest[Coin]", "UIHero[HeroCardRandom]", "Detail_Unit_Damage"};
    // The step of 2.4 puts the four pictures at x -3.6, -1.2, 1.2 and 3.6, evenly about the
    // centre.
    for (int i = 0; i < 4; ++i) {
        auto* r = AddSprite(scene, "Placeholder", missing[i], {-3.6f + 2.4f * static_cast<float>(i), 5.6f, 0});
        r->transform().SetLocalScale({0.9f, 0.9f, 1});
    }

    // The route with an enemy walking it into the end point's trigger area.
    std::vector<Vector3> route = {{-4.5f, 3.2f, 0}, {4.5f, 3.2f, 0}, {4.5f, -6.6f, 0}, {-4.5f, -6.6f, 0}};
    GameObject* line = scene.CreateObject("Route");
    auto* lr = line->AddComponent<LineRenderer>();
    lr->SetPositions(route);
    lr->SetWidth(0.35f, 0.2f);
    lr->SetColors({0.95f, 0.85f, 0.55f, 0.8f}, {0.9f, 0.4f, 0.3f, 0.8f});
    lr->SetSortingLayerName("Background");
    // The route shares the Background layer with the ground tiles, so it needs a higher order to
    // be drawn over them.
    lr->SetSortingOrder(1);

    GameObject* sfxObj = scene.CreateObject("Sfx");
    // One source serves the end point, the tower, the gem and the bell, so the bell's Stop acts on
    // the source they all play through.
    auto* sfx = sfxObj->AddComponent<AudioSource>();

    GameObject* end = scene.CreateObject("EndPoint");
    // Taken from the route itself, so the trigger area stays at the end of the path when the
    // points are changed.
    end->transform().SetLocalPosition(route.back());
    auto* box = end->AddComponent<BoxCollider2D>(Vector2{1, 1});
    box->SetIsTrigger(true);
    auto* endPoint = end->AddComponent<DemoEndPoint>();
    endPoint->player = sfx;
    endPoint->label = AddText(scene, "Arrivals", "arrived: 0", {-3.2f, -7.6f, 0}, 0.45f, {1, 0.8f, 0.7f, 1});

    auto* enemy = AddSprite(scene, "Enemy", "Enemy[Goblin]", route.front());
    enemy->transform().SetLocalScale({0.55f, 0.55f, 1});
    // The end point counts by tag: without this one the enemy would walk through unnoticed.
    enemy->gameObject()->setTag("Enemy");
    enemy->gameObject()->AddComponent<Rigidbody2D>();
    enemy->gameObject()->AddComponent<CircleCollider2D>(0.4f)->SetIsTrigger(true);
    // The walker gets its own copy of the points, so changing the local route after this would not
    // move its path.
    enemy->gameObject()->AddComponent<DemoWalker>()->route = route;

    // The tower: its animator's attack state fires the muzzle burst at its "Fire" event.
    std::string error;
    auto json = Json::Parse(kTowerAnimator, &error);
    // A parse failure skips the second step, and either failure leaves the controller null with
    // its reason in the same error text. The error is logged and the rest of the scene is still
    // built.
    auto controller = json ? AnimatorController::FromJson(*json, &error) : nullptr;
    if (!controller) Log::Error("demo tower animator: " + error);
    GameObject* tower = scene.CreateObject("Tower");
    tower->transform().SetLocalPosition({0, -1.2f, 0});
    AddSprite(scene, "Body", "Demo[Tower]", {0, 0, 0}, "Units", &tower->transform());
    tower->transform().SetLocalScale({1.6f, 1.6f, 1});
    // The muzzle is a child of the tower, so its offset is scaled too: 1.0 times 1.6 above the
    // tower's y of -1.2 puts the burst at y 0.4.
    auto* muzzle = AddBurst(scene, "Muzzle", &tower->transform(), {0, 1.0f, 0}, {1, 0.9f, 0.4f, 1}, {1, 0.3f, 0.1f, 0});
    auto* shooter = tower->AddComponent<DemoShooter>();
    shooter->muzzle = muzzle;
    shooter->player = sfx;
    shooter->counter = AddText(scene, "Shots", "shots: 0", {0, -2.9f, 0}, 0.45f, {1, 0.95f, 0.7f, 1});
    tower->AddComponent<Animator>(controller);

    // The gem to drag.
    auto* gem = AddSprite(scene, "Gem", "Demo[Gem]", {-2.6f, -4.2f, 0});
    gem->gameObject()->AddComponent<CircleCollider2D>(0.5f);
    gem->gameObject()->AddComponent<DemoDraggable>()->player = sfx;

    // The bell to click (no art: a placeholder).
    auto* bell = AddSprite(scene, "Bell", "Demo[Bell]", {2.6f, -4.2f, 0});
    bell->gameObject()->AddComponent<BoxCollider2D>(Vector2{1.28f, 1.28f});
    auto* bellScript = bell->gameObject()->AddComponent<DemoBell>();
    bellScript->player = sfx;
    bellScript->burst = AddBurst(scene, "Burst", &bell->transform(), {0, 0, 0}, {0.6f, 0.9f, 1, 1}, {0.3f, 0.5f, 1, 0});

    // Menu music, faded in.
    GameObject* music = scene.CreateObject("Music");
    auto* player = music->AddComponent<AudioSource>();
    player->SetClip(AudioClipLibrary::Get("backGroundMusic"));
    player->SetLoop(true);
    // Volume is zero before Play so that the music starts silent; the fade then raises it to 0.35
    // over two seconds.
    player->SetVolume(0);
    player->Play();
    player->FadeVolume(0.35f, 2);
}

}  // namespace game
