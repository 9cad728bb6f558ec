/*
 * Each template method returns a prefab whose builder adds the components and wires them to each
 * other. Templates nest: the bullet carries those of the explosion, lightning and hit effect, and
 * the carrier that of the venom, so changing one also changes what its holders spawn. Build makes
 * one copy of each under a common root through Copy, which switches it off and returns the
 * component wanted.
 */
#include "battle/actors/ScenePlacedSetup.h"

#include <memory>
#include <string>

#include "battle/actors/Bullets.h"
#include "battle/actors/EffectTemplates.h"
#include "battle/actors/LightningEffect.h"
#include "battle/actors/OldTrap.h"
#include "battle/actors/ParticalController.h"
#include "battle/actors/ParticleControllerExplosion.h"
#include "battle/actors/Poison.h"
#include "battle/actors/TrapUnit.h"
#include "battle/actors/TxtAddMana.h"
#include "battle/actors/Venome.h"
#include "battle/actors/spownBullets.h"
#include "engine/Animator.h"
#include "engine/AnimatorController.h"
#include "engine/BoxCollider2D.h"
#include "engine/CircleCollider2D.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/LineRenderer.h"
#include "engine/Log.h"
#include "engine/ParticleSystem.h"
#include "engine/Scene.h"
#include "engine/SpriteLibrary.h"
#include "engine/SpriteRenderer.h"
#include "engine/WorldText.h"

namespace game {

namespace {

using engine::Color;

// The trap's looks: idle while it holds, "End" when its time is over.
const char* const kTrapAnimator = R"({
  "name": "OldTrap", "defaultState": "Idle",
  "states": [
    {"name": "Idle", "length": 1, "loop": true, "tracks": []},
    {"name": "End", "length": 0.4,
     "tracks": [{"path": "", "property": "scale", "curve": {"keys": [[0, 1], [0.4, 0]]}}]}
  ],
  "transitions": []
})";

// The text is parsed on the first call only and the result is shared by every trap. A failure is
// logged once and the null result is kept, so later calls return null without trying again.
std::shared_ptr<const engine::AnimatorController> TrapController() {
    static std::shared_ptr<const engine::AnimatorController> controller = [] {
        std::string error;
        std::optional<engine::Json> json = engine::Json::Parse(kTrapAnimator, &error);
        auto c = json ? engine::AnimatorController::FromJson(*json, &error) : nullptr;
        if (!c) engine::Log::Error("ScenePlacedSetup: the trap's animator: " + error);
        return c;
    }();
    return controller;
}

engine::CircleCollider2D* Trigger(engine::GameObject& root, float radius) {
    auto* area = root.AddComponent<engine::CircleCollider2D>(radius);
    area->SetIsTrigger(true);
    return area;
}

// Serves two kinds of effect. The explosion passes no loop, a burst of 30 and rate 0, so all
// particles appear at once. The poison passes a loop, no burst and a rate of 30, which with a
// lifetime of 0.6 seconds keeps about 18 alive. Nothing plays until it is started, because
// playOnAwake is off.
engine::ParticleSystem* Particles(engine::GameObject& root, Color colour, bool looping, int burst, float rate) {
    auto* p = root.AddComponent<engine::ParticleSystem>();
    auto& c = p->config();
    c.playOnAwake = false;
    c.looping = looping;
    c.duration = looping ? 1.0f : 0.3f;
    c.startLifetime = 0.6f;
    c.startSpeedMin = 0.3f;
    c.startSpeedMax = 1.2f;
    c.startSize = 0.25f;
    c.endSize = 0.05f;
    c.startColor = colour;
    c.endColor = {colour.r, colour.g, colour.b, 0};
    c.rateOverTime = rate;
    // With a burst of 0 the list is left as the component made it.
    if (burst > 0) c.bursts = {{0, burst}};
    c.shapeRadius = 0.3f;
    c.sprite = engine::SpriteLibrary::Resolve("Battle/Effect[Glow]");
    return p;
}

void Sprite(engine::GameObject& root, const char* address, Color tint) {
    auto* r = root.AddComponent<engine::SpriteRenderer>();
    r->SetSprite(engine::SpriteLibrary::Resolve(address));
    r->SetColor(tint);
}

// T has to sit on the template's root object, as only that object is searched. The result is null
// when the prefab gives no object, and Build then stores an empty reference.
template <class T>
T* Copy(const engine::Prefab& prefab, engine::GameObject& root, engine::Vector3 at) {
    engine::GameObject* o = prefab.Instantiate(at, &root.transform());
    if (!o) return nullptr;
    // Switched off right after creation, so the sample stays idle on the stand until someone
    // activates it.
    o->SetActive(false);
    return o->GetComponent<T>();
}

}  // namespace

engine::Prefab ScenePlacedSetup::BulletTemplate() {
    return engine::Prefab("Bullets", [](engine::GameObject& root) {
        Sprite(root, "Battle/Effect[Bolt]", {1, 0.9f, 0.5f, 1});
        Trigger(root, kBulletRadius);
        auto* bullet = root.AddComponent<Bullets>();
        // The bullet holds templates, not live objects. None of them refers back to the bullet,
        // which keeps the nesting finite.
        bullet->obj = ExplosionTemplate();
        bullet->lightningEffect = LightningTemplate();
        bullet->faildController = EffectTemplates::Faild();
        bullet->effectCollision = HitEffectTemplate();
    });
}

engine::Prefab ScenePlacedSetup::ExplosionTemplate() {
    return engine::Prefab("ParticleControllerExplosion", [](engine::GameObject& root) {
        // The trigger gives the explosion its reach; the particles are only its look, so the two
        // sizes are set separately.
        Trigger(root, kExplosionRadius);
        Particles(root, {1, 0.55f, 0.2f, 1}, false, 30, 0);
        root.AddComponent<ParticleControllerExplosion>();
    });
}

engine::Prefab ScenePlacedSetup::TrapTemplate() {
    return engine::Prefab("OldTrap", [](engine::GameObject& root) {
        Sprite(root, "Battle/Effect[Ring]", {0.8f, 0.7f, 0.5f, 1});
        auto* box = root.AddComponent<engine::BoxCollider2D>(engine::Vector2{kTrapSize, kTrapSize});
        box->SetIsTrigger(true);
        // The controller has no transitions, so nothing leads from Idle to End by itself: End has
        // to be played by name. It then shrinks the trap from full size to nothing in 0.4 seconds.
        root.AddComponent<engine::Animator>(TrapController());
        root.AddComponent<OldTrap>();
    });
}

engine::Prefab ScenePlacedSetup::VenomTemplate() {
    return engine::Prefab("Venome", [](engine::GameObject& root) {
        Sprite(root, "Battle/Effect[Ring]", {0.4f, 0.9f, 0.3f, 0.8f});
        Trigger(root, kVenomRadius);
        root.AddComponent<Venome>();
    });
}

engine::Prefab ScenePlacedSetup::PoisonTemplate() {
    return engine::Prefab("Poison", [](engine::GameObject& root) {
        // A looping stream has no end of its own, so it runs until it is stopped or its object
        // goes away.
        Particles(root, {0.5f, 0.9f, 0.3f, 0.8f}, true, 0, 30);
        root.AddComponent<Poison>();
    });
}

engine::Prefab ScenePlacedSetup::LightningTemplate() {
    return engine::Prefab("LightningEffect", [](engine::GameObject& root) {
        auto* line = root.AddComponent<engine::LineRenderer>();
        // Points are taken as world coordinates, so the line joins the places it is given whatever
        // the position of its own object.
        line->SetUseWorldSpace(true);
        line->SetWidth(0.08f);
        line->SetColor({0.7f, 0.85f, 1, 1});
        root.AddComponent<LightningEffect>()->lineRenderer = line;
    });
}

engine::Prefab ScenePlacedSetup::CarrierTemplate() {
    return engine::Prefab("spownBullets", [](engine::GameObject& root) {
        Sprite(root, "Battle/Effect[Glow]", {0.5f, 1, 0.4f, 1});
        // The carrier gets its own venom template, the same one the stand uses for its separate
        // venom copy.
        root.AddComponent<spownBullets>()->atachBullet = VenomTemplate();
    });
}

engine::Prefab ScenePlacedSetup::ManaTextTemplate() {
    return engine::Prefab("TxtAddMana", [](engine::GameObject& root) {
        auto* label = root.AddComponent<engine::WorldText>();
        // Rich text is on so that markup inside the string is applied instead of being printed.
        label->SetRichText(true);
        label->SetAlignment(engine::WorldText::Alignment::Center);
        root.AddComponent<TxtAddMana>()->myTxt = label;
    });
}

engine::Prefab ScenePlacedSetup::HitEffectTemplate() {
    return engine::Prefab("BulletsHit", [](engine::GameObject& root) {
        // One burst of 12 particles, smaller than the explosion's 30, and no collider, so the
        // effect touches nothing.
        Particles(root, {1, 1, 0.7f, 1}, false, 12, 0);
        root.AddComponent<ParticalController>();
    });
}

ScenePlacedSetup::Built ScenePlacedSetup::Build(engine::Scene& scene, engine::Vector3 at) {
    Built out;
    engine::GameObject* root = scene.CreateObject("ScenePlaced");
    // The root is moved before the copies are made under it, so they are not shifted by a later
    // move of their parent.
    root->transform().SetPosition(at);
    out.root = root;
    out.bullet = Copy<Bullets>(BulletTemplate(), *root, at);
    out.lightning = Copy<LightningEffect>(LightningTemplate(), *root, at);
    out.explosion = Copy<ParticleControllerExplosion>(ExplosionTemplate(), *root, at);
    out.trap = Copy<OldTrap>(TrapTemplate(), *root, at);
    out.venom = Copy<Venome>(VenomTemplate(), *root, at);
    out.poison = Copy<Poison>(PoisonTemplate(), *root, at);
    out.carrier = Copy<spownBullets>(CarrierTemplate(), *root, at);
    out.manaText = Copy<TxtAddMana>(ManaTextTemplate(), *root, at);
    // These two components need no template and share one plain object. Unlike the copies above,
    // it is not switched off here.
    engine::GameObject* marker = scene.CreateObject("TrapUnit", &root->transform());
    out.trapUnit = marker->AddComponent<TrapUnit>();
    out.particles = marker->AddComponent<ParticalController>();
    return out;
}

}  // namespace game
