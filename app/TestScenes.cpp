/*
 * Builds small test worlds in code, each wired around one component, and finds them by name in a
 * single table. Build() looks the name up in kScenes and calls the matching function, which fills
 * the scene through the shared Add helpers; Names() walks the same table, so the listing and the
 * lookup cannot drift apart. The scene functions only create and wire objects, and what moves or
 * changes afterwards comes from tweens, components and callbacks. Those callbacks hold a Ref to
 * their component and test it before use, because they run after the builder has returned.
 */
#include "TestScenes.h"

#include <functional>
#include <string>

#include "battle/ObjectPooler.h"
#include "battle/actors/Enemy.h"
#include "engine/Animator.h"
#include "engine/AnimatorController.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Prefab.h"
#include "engine/Scene.h"
#include "engine/SpriteLibrary.h"
#include "engine/SpriteRenderer.h"
#include "engine/TweenTransform.h"
#include "engine/WorldText.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "shell/LogTest.h"
#include "shell/ShowImageTest.h"
#include "shell/T_Explosion.h"
#include "shell/TestChangeSaze.h"
#include "shell/TestMana.h"
#include "shell/Test_AnimationText.h"
#include "shell/Test_ChanceV2.h"
#include "shell/TesterScene.h"
#include "shell/UnitTestAttack.h"

namespace game {

namespace {

using namespace engine;
using namespace engine::ui;

const Color kText{0.95f, 0.95f, 0.85f, 1};

// Shows a text made every frame (only written when it changes).
class Watch : public Behaviour {
public:
    // Both fields are filled in by AddWatch() after the component is added, so an update with
    // either one unset does nothing. The text is built every frame, but SetText() is reached only
    // when the result differs from what the label already holds.
    void Update() override {
        if (!text || !out) return;
        std::string now = text();
        if (now != out->text()) out->SetText(std::move(now));
    }
    std::function<std::string()> text;
    Ref<WorldText> out;
};

// The attacking unit's clip: idle at the animator's "speed", a shot half-way through each loop.
constexpr const char* kAttackAnimator = R"({
  "name": "UnitTestAttack",
  "defaultState": "idle",
  "parameters": [{"name": "speed", "type": "Float", "default": 1}],
  "states": [
    {"name": "idle", "length": 1.0, "loop": true, "speedParameter": "speed",
     "events": [{"time": 0.5, "function": "ShootBullets"}],
     "tracks": [{"path": "Body", "property": "scale", "curve": {"keys": [[0, 1], [0.5, 1.15], [1.0, 1]]}}]}
  ]
})";

// Each scene function starts with this. The camera stands at z -10, back from the sprites and
// texts placed at z 0, and `size` is the one setting that varies: 4 for the explosion, 11 for the
// zoom and 6 for the others.
Camera* AddCamera(Scene& scene, float size) {
    GameObject* o = scene.CreateObject("Main Camera");
    o->setTag("MainCamera");
    o->transform().SetLocalPosition({0, 0, -10});
    auto* cam = o->AddComponent<Camera>();
    cam->SetOrthographicSize(size);
    cam->SetBackgroundColor({0.14f, 0.16f, 0.2f, 1});
    return cam;
}

// `at` is a local position: with a parent it is an offset from that parent, without one it is a
// place in the scene. The renderer is returned so that callers can scale it, tween it or hand it
// to the component under test.
SpriteRenderer* AddSprite(Scene& scene, const std::string& name, const std::string& address, Vector3 at,
                          Transform* parent = nullptr) {
    GameObject* o = scene.CreateObject(name, parent);
    o->transform().SetLocalPosition(at);
    auto* r = o->AddComponent<SpriteRenderer>();
    r->SetSprite(SpriteLibrary::Resolve(address));
    return r;
}

WorldText* AddText(Scene& scene, const std::string& name, const std::string& text, Vector3 at, float size = 0.4f) {
    GameObject* o = scene.CreateObject(name);
    o->transform().SetLocalPosition(at);
    auto* t = o->AddComponent<WorldText>();
    t->SetText(text);
    t->SetFontSize(size);
    t->SetColor({0.95f, 0.95f, 0.85f, 1});
    return t;
}

// The label starts empty and gets its first text when Watch first updates. Watch sits on the
// label's own object, so the two are created and destroyed together. `text` is kept for the life
// of the watch, so it must not capture locals of the scene function by reference.
void AddWatch(Scene& scene, const std::string& name, Vector3 at, std::function<std::string()> text) {
    WorldText* out = AddText(scene, name, "", at);
    auto* watch = out->gameObject()->AddComponent<Watch>();
    watch->text = std::move(text);
    watch->out = out;
}

// A canvas with the scene's growing log label at the top and its buttons at the bottom.
RectTransform* AddCanvas() {
    Canvas* canvas = UiFactory::CreateCanvas("Canvas", 10);
    RectTransform* root = canvas->rectTransform();
    Label* log = UiFactory::CreateLabel("LogTest", root, "", 30, kText);
    RectTransform* at = log->rectTransform();
    // With both offsets at zero the label fills exactly the area between its anchors: 5% to 95% of
    // the canvas width and 70% to 97% of its height.
    at->SetAnchorMin({0.05f, 0.7f});
    at->SetAnchorMax({0.95f, 0.97f});
    at->SetOffsetMin({0, 0});
    at->SetOffsetMax({0, 0});
    log->gameObject()->AddComponent<LogTest>();
    return root;
}

// `x` is a fraction of the canvas width, 0.5 being the middle. Both anchors are the same point, so
// the size delta is the button's full size, 420 by 110, and the bottom pivot makes it grow upwards
// from 4% of the canvas height.
Button* AddButton(RectTransform* root, const std::string& name, const std::string& caption, float x) {
    Button* b = UiFactory::CreateButton(name, root, caption);
    RectTransform* at = b->rectTransform();
    at->SetAnchorMin({x, 0.04f});
    at->SetAnchorMax({x, 0.04f});
    at->SetPivot({0.5f, 0});
    at->SetSizeDelta({420, 110});
    return b;
}

// ---- The scenes -------------------------------------------------------------------------------

void AttackScene(Scene& scene) {
    AddCamera(scene, 6);
    scene.CreateObject("ObjectPooler")->AddComponent<ObjectPooler>();
    // Parsing and controller building share `error`, so the single log line below reports
    // whichever step failed. A failure does not stop the scene: the target, the unit and the
    // counters are still made, only without an animator.
    std::string error;
    auto json = Json::Parse(kAttackAnimator, &error);
    auto controller = json ? AnimatorController::FromJson(*json, &error) : nullptr;
    if (!controller) Log::Error("UnitTestAttack animator: " + error);

    SpriteRenderer* target = AddSprite(scene, "Target", "Enemy[Goblin]", {-3, 3, 0});
    // The target swings between x -3 and x 3, 3 seconds each way, without end.
    DOMove(target->transform(), {3, 3, 0}, 3).SetLoops(-1, LoopType::Yoyo);

    GameObject* unitObj = scene.CreateObject("UnitTestAttack");
    unitObj->transform().SetLocalPosition({0, -1.5f, 0});
    SpriteRenderer* body = AddSprite(scene, "Body", "Unit[Archer]", {0, 0, 0}, &unitObj->transform());
    auto* unit = unitObj->AddComponent<UnitTestAttack>();
    unit->myBody = body->gameObject();
    unit->targetAtk = target->gameObject();
    unit->AttackInterval = 0.8f;
    unit->SpeedAnim = 3;
    // The bullet is described by a function that dresses an empty root object, so no bullet has to
    // stand in the scene as a model.
    unit->bullet = Prefab("TestBullet", [](GameObject& root) {
        root.AddComponent<SpriteRenderer>()->SetSprite(SpriteLibrary::Resolve("Bullet[Arrow]"));
    });
    if (controller) unit->Animator = unitObj->AddComponent<Animator>(controller);
    AddText(scene, "Hint", "Space: clip speed x3", {0, -4.2f, 0});
    // The lambda returns an empty string once the unit is gone, which clears the counter line
    // instead of leaving the last numbers on show.
    AddWatch(scene, "Counts", {0, -3.4f, 0}, [ref = Ref<UnitTestAttack>(unit)] {
        const UnitTestAttack* u = ref.get();
        return u ? "attacks: " + std::to_string(u->CountAttack) + "   bullets: " + std::to_string(u->CountBullet)
                 : std::string();
    });
}

void ExplosionScene(Scene& scene) {
    AddCamera(scene, 4);
    GameObject* enemyObj = scene.CreateObject("Enemy");
    // The 0.4 scale goes on the child that holds the picture, so the enemy's own transform, which
    // the tween moves, keeps its scale.
    AddSprite(scene, "Look", "Enemy[Goblin]", {0, 0, 0}, &enemyObj->transform())->gameObject()->transform().SetLocalScale({0.4f, 0.4f, 1});
    enemyObj->transform().SetLocalPosition({-2, 0.2f, 0});
    auto* enemy = enemyObj->AddComponent<Enemy>();
    // The path runs 0.2 above the blast's centre. With the reach of 0.5 named in the hint, the
    // enemy is inside while x lies between about -0.46 and 0.46, since 0.46² + 0.2² is about 0.25.
    DOMove(enemyObj->transform(), {2, 0.2f, 0}, 4).SetLoops(-1, LoopType::Yoyo);

    GameObject* blast = scene.CreateObject("T_Explosion");
    auto* explosion = blast->AddComponent<T_Explosion>();
    SpriteRenderer* ring = AddSprite(scene, "Reach", "Effect[Explosion]", {0, 0, 0}, &blast->transform());
    ring->transform().SetLocalScale({0.5f, 0.5f, 1});
    explosion->sprite = ring;
    explosion->targetEnemy = enemy;
    AddText(scene, "Hint", "red while the enemy is within 0.5", {0, -2.5f, 0}, 0.2f);
}

void ManaScene(Scene& scene) {
    AddCamera(scene, 6);
    AddCanvas();
    auto* test = scene.CreateObject("TestMana")->AddComponent<TestMana>();
    // The Mana of 250 set below falls between the second and third keys, 100 and 500, so the
    // logged line tests a value between keys and not one that sits on a key.
    test->animationCurve = AnimationCurve({Keyframe(0, 0.5f), Keyframe(100, 1), Keyframe(500, 2.5f)});
    test->Mana = 250;
    test->Dmg = 40;
    // The line is logged at the end of the frame and not while the scene is still being built. The
    // component could be gone by then, hence the check.
    scene.PostEndOfFrame([ref = Ref<TestMana>(test)] {
        if (TestMana* t = ref.get()) LogTest::Log(t->Line());
    });
}

void ImageScene(Scene& scene) {
    AddCamera(scene, 6);
    AddCanvas();
    scene.CreateObject("ShowImageTest")->AddComponent<ShowImageTest>();
    AddText(scene, "Hint", "hold S: load and show   D: destroy all", {0, 2, 0});
}

void ZoomScene(Scene& scene) {
    AddCamera(scene, 11);
    // Five marks 2.5 apart, at x -5, -2.5, 0, 2.5 and 5, give the eye something to measure the
    // zoom against.
    for (int i = -2; i <= 2; ++i) AddSprite(scene, "Mark" + std::to_string(i), "Map[Tile]", {i * 2.5f, 0, 0});
    scene.CreateObject("TestChangeSaze")->AddComponent<TestChangeSaze>();
    AddText(scene, "Hint", "orthographic size 11 -> 8 in 2 s", {0, -3, 0});
}

void ChanceScene(Scene& scene) {
    AddCamera(scene, 6);
    auto* test = scene.CreateObject("Test_ChanceV2")->AddComponent<Test_ChanceV2>();
    // The watch has three outcomes: empty when the component is gone, a waiting text until `done`
    // is set, then the counts.
    AddWatch(scene, "Results", {0, 0, 0}, [ref = Ref<Test_ChanceV2>(test)] {
        const Test_ChanceV2* t = ref.get();
        if (!t) return std::string();
        if (!t->done) return std::string("rolling 0.1 in 3 s...");
        return "of " + std::to_string(t->count) + ":  Good " + std::to_string(t->good) + "   Shet " +
               std::to_string(t->shet) + "   Dice " + std::to_string(t->dice);
    });
}

void MapScene(Scene& scene) {
    AddCamera(scene, 6);
    SpriteRenderer* map = AddSprite(scene, "baseMap", "Map[Forest]", {0, 0.5f, 0});
    map->transform().SetLocalScale({4, 4, 1});
    auto* test = scene.CreateObject("TesterScene")->AddComponent<TesterScene>();
    test->baseMap = map;
    // The forest sprite already on the map is also the first in the collection.
    for (const char* key : {"Map[Forest]", "Map[Desert]", "Map[Snow]"}) test->spriteCollection.push_back(SpriteLibrary::Resolve(key));
    RectTransform* root = AddCanvas();
    AddButton(root, "Change", "Change", 0.5f)->onClick.AddListener([ref = Ref<TesterScene>(test)] {
        if (TesterScene* t = ref.get()) t->Change();
    });
}

void CounterScene(Scene& scene) {
    AddCamera(scene, 6);
    RectTransform* root = AddCanvas();
    Label* coin = UiFactory::CreateLabel("txtCoin", root, "0", 96, kText);
    auto* test = coin->gameObject()->AddComponent<Test_AnimationText>();
    test->txtCoin = coin;
    // The step is written twice, here as a number and below in the button's "+250" caption; change
    // both together.
    test->IncCoin = 250;
    AddButton(root, "AnimationText", "+250", 0.5f)->onClick.AddListener([ref = Ref<Test_AnimationText>(test)] {
        if (Test_AnimationText* t = ref.get()) t->AnimationText();
    });
}

struct Entry {
    const char* name;
    void (*build)(Scene&);
};
// The row order is the order Names() returns. A new scene needs its function above and one row
// here; names should stay unique, because Build() stops at the first match.
constexpr Entry kScenes[] = {
    {"attack", &AttackScene}, {"explosion", &ExplosionScene}, {"mana", &ManaScene},   {"image", &ImageScene},
    {"zoom", &ZoomScene},     {"chance", &ChanceScene},       {"map", &MapScene},     {"counter", &CounterScene},
};

}  // namespace

std::vector<std::string> TestScenes::Names() {
    std::vector<std::string> out;
    for (const Entry& e : kScenes) out.emplace_back(e.name);
    return out;
}

// The match is exact, including upper and lower case. The scene is touched only after a match, so
// a false result leaves it as it was.
bool TestScenes::Build(Scene& scene, std::string_view name) {
    for (const Entry& e : kScenes)
        if (name == e.name) {
            e.build(scene);
            return true;
        }
    return false;
}

}  // namespace game
