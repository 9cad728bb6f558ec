/*
 * Builds enemies and their effects in code, as prefabs whose builder functions add the components.
 * An enemy gets a physics root, a body picture, a health label and a set of mostly hidden state
 * children, wired into the Enemy or Boss fields. Small helpers make the children, pictures and
 * particle systems, and one animator controller per attack event is shared. Effects that are not
 * children of the enemy are handed over as separate prefabs, which start hidden.
 */
#include "battle/actors/EnemyTemplates.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "battle/actors/Boss.h"
#include "battle/actors/Clock.h"
#include "battle/actors/DelTxtHit.h"
#include "battle/actors/EffectEnemyGhost.h"
#include "battle/actors/EffectLight.h"
#include "battle/actors/EffectTextTween.h"
#include "battle/actors/Enemy.h"
#include "battle/actors/FaildController.h"
#include "battle/actors/TrapPoisonPlague.h"
#include "battle/actors/TxtHealthEnemy.h"
#include "data/EnumText.h"
#include "engine/Animator.h"
#include "engine/AnimatorController.h"
#include "engine/CircleCollider2D.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/ParticleSystem.h"
#include "engine/Rigidbody2D.h"
#include "engine/SpriteLibrary.h"
#include "engine/SpriteRenderer.h"
#include "engine/WorldText.h"

namespace game {

namespace {

// The walk of every enemy (its pace follows the cold slow through "speed") and, for a boss, the
// attack and jump clips whose events call the skill effects.
std::string AnimatorJson(const char* attackEvent) {
    // Every track moves the child at path "Body" and not the root, so the clips leave the root's
    // own position alone. BuildEnemy() makes that child under EnemyTemplates::kBody, and the two
    // names must agree for the clips to find it.
    std::string json = R"({"name": "Enemy", "defaultState": "walk",
      "parameters": [{"name": "speed", "type": "Float", "default": 1},
                     {"name": "attack", "type": "Trigger"}, {"name": "Jump", "type": "Trigger"}],
      "states": [
        {"name": "walk", "length": 0.6, "loop": true, "speedParameter": "speed",
         "tracks": [{"path": "Body", "property": "scale.y", "curve": {"keys": [[0, 1], [0.3, 0.94], [0.6, 1]]}}]},
        {"name": "attack", "length": 1.0,)";
    // The text before this ends in a comma and so does the inserted piece, so the JSON stays well
    // formed with or without events; a null event gives an attack clip that calls nothing.
    if (attackEvent) json += std::string(R"( "events": [{"time": 0.5, "function": ")") + attackEvent + R"("}],)";
    // Attack and jump both return to walk at exit time 1, when the clip has played through once.
    // The jump clip keeps its own event for every kind.
    json += R"(
         "tracks": [{"path": "Body", "property": "scale", "curve": {"keys": [[0, 1], [0.5, 1.2], [1, 1]]}}]},
        {"name": "Jump", "length": 0.3, "events": [{"time": 0.05, "function": "Jump"}],
         "tracks": [{"path": "Body", "property": "position.y", "curve": {"keys": [[0, 0], [0.15, 0.25], [0.3, 0]]}}]}],
      "transitions": [
        {"from": "", "to": "attack", "conditions": [{"parameter": "attack", "mode": "If"}]},
        {"from": "", "to": "Jump", "conditions": [{"parameter": "Jump", "mode": "If"}]},
        {"from": "attack", "to": "walk", "exitTime": 1},
        {"from": "Jump", "to": "walk", "exitTime": 1}]})";
    return json;
}

std::shared_ptr<const engine::AnimatorController> ReadController(const char* attackEvent) {
    std::string error;
    auto json = engine::Json::Parse(AnimatorJson(attackEvent), &error);
    auto controller = json ? engine::AnimatorController::FromJson(*json, &error) : nullptr;
    if (!controller) engine::Log::Error("enemy animator: " + error);
    return controller;
}

// The controllers are read once per attack event and shared by every enemy (they never change),
// so filling a pool mid-match reads no text.
std::shared_ptr<const engine::AnimatorController> Controller(const char* attackEvent) {
    // std::less<> lets find() take a string_view without building a string. A failed read is
    // stored as null too, so it is logged once and not again for each enemy.
    static std::map<std::string, std::shared_ptr<const engine::AnimatorController>, std::less<>> read;
    const std::string_view key = attackEvent ? attackEvent : "";  // kinds without an attack event
    auto it = read.find(key);
    // The map key replaces null, but ReadController() still gets the original pointer, because
    // null is what leaves the events out.
    if (it == read.end()) it = read.emplace(std::string(key), ReadController(attackEvent)).first;
    return it->second;
}

engine::GameObject* Child(engine::GameObject& parent, const char* name, engine::Vector3 at = {}, bool active = false) {
    engine::GameObject* o = engine::GameObject::Create(name, &parent.transform());
    o->transform().SetLocalPosition(at);
    if (!active) o->SetActive(false);
    return o;
}

engine::SpriteRenderer* Picture(engine::GameObject& o, const std::string& address, int order, float pixelsPerUnit,
                                engine::Color color = engine::Color::white()) {
    auto* r = o.AddComponent<engine::SpriteRenderer>();
    // Works on a copy of the sprite, because changing pixelsPerUnit on the library's own would
    // resize it for others sharing it. A higher value draws smaller: 120 pixels at 400 give 0.3
    // units, at 600 give 0.2.
    auto sprite = std::make_shared<engine::Sprite>(*engine::SpriteLibrary::Resolve(address));
    sprite->pixelsPerUnit = pixelsPerUnit;
    r->SetSprite(sprite);
    r->SetSortingOrder(order);
    r->SetColor(color);
    return r;
}

// Nothing plays by itself unless the caller turns playOnAwake back on. A looping system emits 12
// particles a second that live 0.5 s, so about 6 are alive at once; a burst emits 16 at time 0 and
// is over after about half a second, as duration and lifetime are equal. Both stay below the cap
// of 60.
engine::ParticleSystem* Particles(engine::GameObject& o, engine::Color from, engine::Color to, bool looping,
                                  engine::ParticleSystem::StopAction stop = engine::ParticleSystem::StopAction::None) {
    auto* ps = o.AddComponent<engine::ParticleSystem>();
    auto& c = ps->config();
    c.looping = looping;
    c.playOnAwake = false;
    c.duration = looping ? 1.0f : 0.5f;
    c.startLifetime = 0.5f;
    c.startSpeedMin = 0.3f;
    c.startSpeedMax = 1.2f;
    c.startSize = 0.12f;
    c.endSize = 0.03f;
    c.startColor = from;
    c.endColor = to;
    c.shapeRadius = 0.15f;
    c.maxParticles = 60;
    if (looping)
        c.rateOverTime = 12;
    else
        c.bursts = {{0, 16}};
    c.stopAction = stop;
    return ps;
}

float BodyScale(EnemyType type) {
    switch (type) {
        case EnemyType::faster: return 0.75f;
        case EnemyType::miniBoss: return 1.15f;
        case EnemyType::BossDiv:
        case EnemyType::BossTribunal: return 1.5f;
        default: return 0.9f;
    }
}

// Which skill effect a boss kind's attack clip calls.
const char* AttackEvent(EnemyType type) {
    switch (type) {
        case EnemyType::BossDiv: return "AttackClock";
        case EnemyType::BossTribunal: return "DestroyUnit";
        default: return nullptr;
    }
}

void BuildEnemy(engine::GameObject& root, EnemyType type) {
    // miniBoss is not a boss here: it gets the plain Enemy component and the "Enemy" tag, and only
    // its body is larger.
    const bool boss = type == EnemyType::BossDiv || type == EnemyType::BossTribunal;
    const std::string key = EnumText::Name(type);
    root.setTag(boss ? "Boss" : "Enemy");
    root.AddComponent<engine::Rigidbody2D>();
    root.AddComponent<engine::CircleCollider2D>(EnemyTemplates::kColliderRadius);
    Enemy* enemy = boss ? root.AddComponent<Boss>() : root.AddComponent<Enemy>();
    enemy->animator = root.AddComponent<engine::Animator>(Controller(AttackEvent(type)));

    engine::GameObject* body = Child(root, EnemyTemplates::kBody, {}, true);
    const float scale = BodyScale(type);
    body->transform().SetLocalScale({scale, scale, 1});
    Picture(*body, "Battle/Enemy[" + key + "]", 20, 300);
    enemy->objBody = body;

    // The label sits above the body and rises with its size: a scale of 0.9 puts it at 0.32 * 0.9
    // + 0.15 = 0.438, a boss at 1.5 puts it at 0.63.
    engine::GameObject* health = Child(root, EnemyTemplates::kHealth, {0, 0.32f * scale + 0.15f, 0}, true);
    auto* label = health->AddComponent<engine::WorldText>();
    label->SetFontSize(0.22f);
    label->SetSortingOrder(40);
    enemy->healthUi = health->AddComponent<TxtHealthEnemy>();

    engine::GameObject* ice = Child(root, "Ice");
    Picture(*ice, "Battle/EnemyState[Ice]", 25, 420, {0.6f, 0.85f, 1, 0.7f});
    enemy->objIce = ice;
    engine::GameObject* stun = Child(root, "Stun", {0, 0.35f, 0});
    Picture(*stun, "Battle/EnemyState[Stun]", 26, 600, {1, 0.95f, 0.4f, 1});
    enemy->objStun = stun;
    engine::GameObject* dashParent = Child(root, "DashParent", {}, true);
    enemy->ParentRotate = dashParent;
    engine::GameObject* dash = Child(*dashParent, "Dash", {-0.3f, 0, 0});
    Picture(*dash, "Battle/EnemyState[Dash]", 19, 400, {1, 1, 1, 0.6f});
    enemy->DashJump = dash;

    engine::GameObject* venom = Child(root, "Venom");
    Picture(*venom, "Battle/EnemyState[Venom]", 24, 420, {0.4f, 1, 0.3f, 0.6f});
    enemy->objVenom = venom;
    // These two objects are active but show nothing, because Particles() leaves playOnAwake off.
    // GiveMana further down is hidden as well, so its object has to be activated before the burst
    // can be seen.
    enemy->PS_Venom = Particles(*Child(root, "VenomParticles", {}, true), {0.3f, 0.9f, 0.2f, 1}, {0.2f, 0.6f, 0.1f, 0}, true);
    enemy->PS_EndmatchDie = Particles(*Child(root, "EndMatchDie", {}, true), {1, 1, 1, 1}, {0.5f, 0.5f, 1, 0}, false);
    engine::GameObject* shield = Child(root, "BreakShield");
    Picture(*shield, "Battle/EnemyState[BreakShield]", 27, 500, {0.8f, 0.8f, 0.8f, 1});
    enemy->breakShield = shield;
    engine::GameObject* takeMana = Child(root, "TakeMana");
    Picture(*takeMana, "Battle/EnemyState[TakeMana]", 27, 500, {0.7f, 0.2f, 0.9f, 1});
    enemy->objTakeMana = takeMana;
    engine::GameObject* manaOnHead = Child(root, "ManaOnHead", {0, 0.5f, 0});
    Picture(*manaOnHead, "Battle/EnemyState[Mana]", 27, 700, {0.4f, 0.6f, 1, 1});
    enemy->manaOnHead = manaOnHead;
    enemy->particleGiveMana = Particles(*Child(root, "GiveMana"), {0.4f, 0.6f, 1, 1}, {0.4f, 0.6f, 1, 0}, false);

    engine::GameObject* lightning = Child(root, "Lightning");
    auto* light = lightning->AddComponent<EffectLight>();
    light->Background = Picture(*lightning, "Battle/EnemyState[Lightning]", 28, 380, {0.7f, 0.85f, 1, 0.9f});
    enemy->lightningEffect = light;

    // Prefabs, not children: no effect object is made here, only the recipe for one.
    enemy->txtHit = EnemyTemplates::HitText();
    enemy->faildController = EnemyTemplates::DeathBurst();
    enemy->InstanceKill = EnemyTemplates::InstantKill();
    enemy->objIncPoison = EnemyTemplates::PoisonCloud();
    if (boss) {
        auto* b = static_cast<Boss*>(enemy);
        b->clock = EnemyTemplates::SleepClock();
        b->stone = EnemyTemplates::LockStone();
        b->positionStartedAttack = Child(root, "AttackPoint", {0, 0.4f, 0}, true);
    }
}

}  // namespace

engine::Prefab EnemyTemplates::EnemyKind(EnemyType type) {
    // Captures the kind by value, as the builder can run after this call has returned.
    return engine::Prefab(EnumText::Name(type), [type](engine::GameObject& root) { BuildEnemy(root, type); });
}

std::vector<engine::Prefab> EnemyTemplates::EnemyKinds() {
    std::vector<engine::Prefab> out;
    // Walks the enum's member list, so a newly listed kind gets a template without a change here;
    // it falls back to scale 0.9, the plain Enemy component and no attack event.
    for (const auto& m : EnumInfo<EnemyType>::members) out.push_back(EnemyKind(static_cast<EnemyType>(m.value)));
    return out;
}

engine::Prefab EnemyTemplates::HitText() {
    return engine::Prefab("TxtHit", [](engine::GameObject& root) {
        auto* label = root.AddComponent<engine::WorldText>();
        label->SetFontSize(0.3f);
        root.AddComponent<DelTxtHit>()->myTxt = label;
        root.SetActive(false);
    });
}

engine::Prefab EnemyTemplates::DeathBurst() {
    return engine::Prefab("FaildEnemy", [](engine::GameObject& root) {
        auto* burst = root.AddComponent<FaildController>();
        // Uses the default stop action None, so the particle system does not hide the object when
        // the burst ends, unlike InstantKill().
        burst->particleSystem = Particles(root, {1, 0.5f, 0.3f, 1}, {0.6f, 0.1f, 0.1f, 0}, false);
        root.SetActive(false);
    });
}

engine::Prefab EnemyTemplates::InstantKill() {
    return engine::Prefab("InstanceKill", [](engine::GameObject& root) {
        // Plays when shown and hides itself when its burst is over.
        auto* ps = Particles(root, {1, 1, 1, 1}, {1, 0.2f, 0.2f, 0}, false, engine::ParticleSystem::StopAction::Disable);
        // Particles() turned this off; with the root hidden below, activating the object becomes
        // what starts the burst.
        ps->config().playOnAwake = true;
        root.SetActive(false);
    });
}

engine::Prefab EnemyTemplates::PoisonCloud() {
    return engine::Prefab("cluadPoson", [](engine::GameObject& root) {
        auto* cloud = root.AddComponent<TrapPoisonPlague>();
        engine::GameObject* particles = Child(root, "Cloud", {}, true);
        // The cloud loops, so it does not end by itself; its object is active and is shown or
        // hidden along with the root.
        cloud->particleSystem = Particles(*particles, {0.5f, 0.9f, 0.3f, 0.8f}, {0.3f, 0.6f, 0.2f, 0}, true);
        root.SetActive(false);
    });
}

engine::Prefab EnemyTemplates::Ghost() {
    return engine::Prefab("EffectEnemyGhost", [](engine::GameObject& root) {
        root.AddComponent<EffectEnemyGhost>();
        // Order 30 draws the ghost over bodies at 20 and state pictures up to 28, but under health
        // labels at 40.
        Picture(root, "Battle/EnemyState[Ghost]", 30, 400, {1, 1, 1, 0.6f});
        root.SetActive(false);
    });
}

engine::Prefab EnemyTemplates::ManaText() {
    return engine::Prefab("IncMana", [](engine::GameObject& root) {
        auto* label = root.AddComponent<engine::WorldText>();
        label->SetFontSize(0.3f);
        label->SetColor({0.5f, 0.75f, 1, 1});
        root.AddComponent<EffectTextTween>()->txtMana = label;
        root.SetActive(false);
    });
}

engine::Prefab EnemyTemplates::SleepClock() {
    return engine::Prefab("ClockBoss", [](engine::GameObject& root) {
        root.AddComponent<Clock>();
        Picture(root, "Battle/EnemyState[Clock]", 35, 500);
        root.SetActive(false);
    });
}

engine::Prefab EnemyTemplates::LockStone() {
    return engine::Prefab("StonBoss", [](engine::GameObject& root) {
        // Only a picture with no script of its own, so whoever uses the stone has to place, show
        // and remove it.
        Picture(root, "Battle/EnemyState[Stone]", 35, 400, {0.6f, 0.6f, 0.6f, 1});
        root.SetActive(false);
    });
}

}  // namespace game
