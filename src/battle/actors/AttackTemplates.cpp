/*
 * Builds in code the animator controllers, projectiles and ground areas that attacking units use.
 * A prefab here is a name plus a function that fills an empty root: projectiles go through one
 * shared template, areas combine a component with a picture, particles or both, and a root is left
 * inactive when its function ends. Projectiles that leave something behind carry the area's prefab
 * in a field. Controllers are made once per kind from a timing table and shared, and AddAttackRig
 * joins controller, event receiver, gun and standard bullet on one unit.
 */
#include "battle/actors/AttackTemplates.h"

#include <map>
#include <memory>

#include "battle/actors/BulletContinuous.h"
#include "battle/actors/BulletContinuousThunderer.h"
#include "battle/actors/BulletExplosion.h"
#include "battle/actors/BulletExplosionCatapult.h"
#include "battle/actors/BulletKillHitPercent.h"
#include "battle/actors/BulletLightningMage.h"
#include "battle/actors/BulletTrapDamag.h"
#include "battle/actors/BulletTrapKeep.h"
#include "battle/actors/BulletTrapTrapper.h"
#include "battle/actors/EffectTemplates.h"
#include "battle/actors/Explosion.h"
#include "battle/actors/StunerExplosion.h"
#include "battle/actors/TrapKeeping.h"
#include "battle/actors/TrapTrapper.h"
#include "battle/actors/UnitAttack.h"
#include "battle/actors/UnitAttackCtrl.h"
#include "battle/actors/VenomTrap.h"
#include "data/EnumText.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ParticleSystem.h"
#include "engine/SpriteLibrary.h"
#include "engine/SpriteRenderer.h"

namespace game {

namespace {

using engine::AnimatorController;
using engine::AnimatorState;
using engine::Color;
using engine::GameObject;
using engine::Prefab;

constexpr int kOrderShot = 14;  // above the units and their cell marks
constexpr int kOrderArea = 5;   // traps lie under the walking enemies
// Local x offset of the gun object from the unit's body.
constexpr float kGunAhead = 0.3f;

// A picture of "Battle/Attack[key]", `size` world units wide.
engine::SpriteRenderer* Picture(GameObject& parent, const std::string& key, float size, Color tint, int order) {
    GameObject* o = GameObject::Create("Picture", &parent.transform());
    auto* r = o->AddComponent<engine::SpriteRenderer>();
    // Works on a copy, because the scale set below depends on this picture's size and must not
    // change the sprite the library hands out.
    auto sprite = std::make_shared<engine::Sprite>(*engine::SpriteLibrary::Resolve("Battle/Attack[" + key + "]"));
    // A sprite 90 pixels wide with size 0.18 gets 500 pixels per unit, which makes it 0.18 units
    // wide; the height follows the same scale. A zero width is skipped, as it would give a scale
    // of 0.
    if (sprite->width > 0) sprite->pixelsPerUnit = static_cast<float>(sprite->width) / size;
    r->SetSprite(sprite);
    r->SetColor(tint);
    r->SetSortingOrder(order);
    return r;
}

// The defaults describe a short burst. Callers override single fields by designated initializers,
// which C++ requires in declaration order, so moving a field here can break them.
struct ParticleLook {
    Color start;
    Color end;
    // A number of particles for Blast, but a rate per second for Haze.
    int count = 18;
    float lifetime = 0.4f;
    float radius = 0.2f;
    // The upper limit of the start speed; Blast takes 40% of it as the lower limit, Haze a fixed
    // 0.05.
    float speed = 1.5f;
    float size = 0.16f;
};

// A one-off burst that plays when its object turns active and deactivates it when it has faded.
void Blast(GameObject& o, const ParticleLook& look) {
    auto* ps = o.AddComponent<engine::ParticleSystem>();
    auto& c = ps->config();
    c.duration = 0.1f;
    c.looping = false;
    c.playOnAwake = true;
    c.startLifetime = look.lifetime;
    // With the default speed of 1.5, particles leave at 0.6 to 1.5, and a size of 0.16 shrinks to
    // 0.04.
    c.startSpeedMin = look.speed * 0.4f;
    c.startSpeedMax = look.speed;
    c.startSize = look.size;
    c.endSize = look.size * 0.25f;
    c.startColor = look.start;
    c.endColor = look.end;
    c.shapeRadius = look.radius;
    // The whole burst is emitted at time 0, so the particle limit has to be at least the same
    // count.
    c.bursts = {{0, look.count}};
    c.maxParticles = look.count;
    c.stopAction = engine::ParticleSystem::StopAction::Disable;
    ps->SetSortingOrder(kOrderShot);
}

// A soft emission that lasts while the trap does.
void Haze(GameObject& o, const ParticleLook& look) {
    auto* ps = o.AddComponent<engine::ParticleSystem>();
    auto& c = ps->config();
    c.duration = 1;
    c.looping = true;
    c.playOnAwake = true;
    c.startLifetime = look.lifetime;
    c.startSpeedMin = 0.05f;
    c.startSpeedMax = look.speed;
    c.startSize = look.size;
    c.endSize = look.size * 0.5f;
    c.startColor = look.start;
    c.endColor = look.end;
    c.shapeRadius = look.radius;
    c.rateOverTime = static_cast<float>(look.count);
    // Twice the rate leaves room for lifetimes up to 2 s. The venom pool emits 10 per second
    // living 0.8 s, about 8 at once against a limit of 20.
    c.maxParticles = look.count * 2;
    // One step above the area pictures, so the haze shows over its pool and still under the shots.
    ps->SetSortingOrder(kOrderArea + 1);
}

// The common part of every projectile: its picture, its miss burst, inactive in its pool.
template <class T>
T* Projectile(GameObject& root, const std::string& key, float size, Color tint) {
    // T must have a FaildController field. The component is returned so that callers can attach an
    // area prefab to it.
    T* b = root.AddComponent<T>();
    Picture(root, key, size, tint, kOrderShot);
    b->FaildController = EffectTemplates::Faild();
    root.SetActive(false);
    return b;
}

// Used for standard bullets only; the other projectiles pass their own colour. A kind not listed
// gets the pale default.
Color ShotTint(UnitName kind) {
    switch (kind) {
        case UnitName::coldMage: return {0.55f, 0.85f, 1, 1};
        case UnitName::fireMage:
        case UnitName::Pyrotechnic: return {1, 0.5f, 0.2f, 1};
        case UnitName::poisoner:
        case UnitName::plagueDoctor:
        case UnitName::alchemist: return {0.45f, 0.95f, 0.3f, 1};
        case UnitName::lightningMage:
        case UnitName::Tesla:
        case UnitName::Thunderer: return {0.75f, 0.85f, 1, 1};
        case UnitName::Vampire:
        case UnitName::Demonologist: return {0.75f, 0.15f, 0.3f, 1};
        case UnitName::Mime:
        case UnitName::Joker: return {0.9f, 0.5f, 0.95f, 1};
        default: return {0.95f, 0.9f, 0.75f, 1};
    }
}

// Both times are in seconds at normal speed. A release of 0.3 turns the unit at 0.15 and fires at
// 0.3, when the scale peaks at 1.12. The release must lie between 0 and the length, because all
// three are key times of one curve.
AnimatorState AttackClip(const char* name, float length, float release) {
    AnimatorState s;
    s.name = name;
    s.length = length;
    s.speedParameter = "speed";
    s.events = {{release * 0.5f, UnitAttackCtrl::kRotate}, {release, UnitAttackCtrl::kAttack}};
    s.tracks = {{"", AnimatorState::Property::Scale,
                 engine::AnimationCurve({{0, 1}, {release, 1.12f}, {length, 1}})}};
    return s;
}

// Builds the states first and the transitions after, since the transition loop goes over the
// finished state list.
std::shared_ptr<const AnimatorController> BuildController(UnitName kind) {
    const AttackTemplates::Timing t = AttackTemplates::TimingOf(kind);
    auto c = std::make_shared<AnimatorController>();
    c->name = "Unit_" + EnumText::Name(kind);
    c->defaultState = AttackTemplates::kIdle;
    // The speed starts at 1, so clips run at their table length until something changes it.
    c->parameters = {{"speed", AnimatorController::ParameterType::Float, 1, false},
                     {"isTired", AnimatorController::ParameterType::Bool, 0, false},
                     {"IdleActive", AnimatorController::ParameterType::Bool, 0, false}};
    AnimatorState idle;
    idle.name = AttackTemplates::kIdle;
    idle.loop = true;
    c->states.push_back(idle);
    // Four names share one clip shape and timing, so a unit can ask for any of them and get the
    // same release moment.
    for (const char* name : {"attack", "attackSecond", "attackIsActive", AttackTemplates::kEnrageAttack})
        c->states.push_back(AttackClip(name, t.attackLength, t.attackRelease));
    AnimatorState activation;
    activation.name = "activation";
    activation.length = t.activationLength;
    activation.speedParameter = "speed";
    // Only one event, with no turn: a unit that needs to face its target does so before starting
    // the clip, as Alchemist::Action does.
    activation.events = {{t.activationRelease, UnitAttackCtrl::kActivation}};
    activation.tracks = {{"", AnimatorState::Property::Scale,
                          engine::AnimationCurve({{0, 1}, {t.activationRelease, 1.2f}, {t.activationLength, 1}})}};
    c->states.push_back(activation);
    AnimatorState tired;
    tired.name = AttackTemplates::kTired;
    tired.loop = true;
    tired.length = 1.2f;
    // Squashes the height to 0.9 at 0.6 s and back to 1 at 1.2 s, so the loop joins without a
    // jump.
    tired.tracks = {{"", AnimatorState::Property::ScaleY, engine::AnimationCurve({{0, 1}, {0.6f, 0.9f}, {1.2f, 1}})}};
    c->states.push_back(tired);
    // Transitions only lead back to idle; attacks, activation and tired have to be started by
    // name. One-time clips return when they end, while tired loops and so waits until isTired is
    // false.
    for (const AnimatorState& s : c->states) {
        if (s.name == AttackTemplates::kIdle) continue;
        AnimatorController::Transition back{s.name, AttackTemplates::kIdle, {}, true, 1};
        if (s.name == AttackTemplates::kTired) back = {s.name, AttackTemplates::kIdle,
                                                        {{"isTired", AnimatorController::ConditionMode::IfNot, 0}}, false, 1};
        c->transitions.push_back(back);
    }
    std::string error;
    // A failed check is only logged; the controller is still returned and cached, so the message
    // appears once per kind.
    if (!c->Validate(&error)) engine::Log::Error("unit animator " + c->name + ": " + error);
    return c;
}

}  // namespace

// ---- Units ---------------------------------------------------------------------------------------

AttackTemplates::Timing AttackTemplates::TimingOf(UnitName kind) {
    // Rows hold attack length, attack release, activation length and activation release, in
    // seconds. In each row the release comes before its length, which AttackClip and the
    // activation curve need. A kind in the third group fires at 0.3 s of a 0.5 s attack.
    switch (kind) {
        case UnitName::Thrower: return {0.45f, 0.25f, 0.8f, 0.45f};
        case UnitName::Ninja: return {0.4f, 0.2f, 0.6f, 0.3f};
        case UnitName::archer:
        case UnitName::Rogue:
        case UnitName::Zealot:
        case UnitName::engineer:
        case UnitName::Joker:
        case UnitName::Monk:
        case UnitName::Tesla: return {0.5f, 0.3f, 0.8f, 0.45f};
        case UnitName::Sentry: return {0.5f, 0.3f, 0.6f, 0.3f};
        case UnitName::reaper:
        case UnitName::Executioner:
        case UnitName::Bruiser:
        case UnitName::Kurd:
        case UnitName::Pyrotechnic:
        case UnitName::hunter: return {0.7f, 0.4f, 0.8f, 0.45f};
        case UnitName::Catapult: return {0.6f, 0.35f, 0.9f, 0.55f};
        case UnitName::magicCauldron: return {0.6f, 0.35f, 1.0f, 0.6f};
        case UnitName::Vampire: return {0.6f, 0.35f, 0.7f, 0.4f};
        default: return {0.6f, 0.35f, 0.8f, 0.45f};  // the mages and the throwers of traps
    }
}

// The first request for a kind inserts an empty entry and fills it through the reference; later
// ones get the same object. Units of one kind share it, which is why it is handed out as const.
std::shared_ptr<const AnimatorController> AttackTemplates::Controller(UnitName kind) {
    static std::map<UnitName, std::shared_ptr<const AnimatorController>> built;
    auto& c = built[kind];
    if (!c) c = BuildController(kind);
    return c;
}

// The animator and the receiver of its clip events sit on the same body object, and codeUnit leads
// from those events back to the unit. The gun is a child of the body, so it turns with it.
void AttackTemplates::AddAttackRig(UnitAttack& unit, UnitName kind, GameObject& body) {
    auto* animator = body.AddComponent<engine::Animator>(Controller(kind));
    body.AddComponent<UnitAttackCtrl>()->codeUnit = &unit;
    GameObject* gun = GameObject::Create(kGun, &body.transform());
    gun->transform().SetLocalPosition({kGunAhead, 0, 0});
    unit.Animator = animator;
    unit.Gun = gun;
    // Covers the plain shot only; prefabs for special shots are not assigned here.
    unit.bullet = StandardBullet(kind);
}

// ---- Bullets -------------------------------------------------------------------------------------

Prefab AttackTemplates::StandardBullet(UnitName kind) {
    const std::string name = EnumText::Name(kind);
    // Kind and name are captured by value because the function runs later, when a bullet is built
    // and these locals are gone.
    return Prefab("Bullet_" + name, [kind, name](GameObject& root) { Projectile<Bullet>(root, name, 0.18f, ShotTint(kind)); });
}

// The picture key joins name and variant directly, while the prefab name puts an underscore
// between them; a new variant needs its picture under the joined key.
Prefab AttackTemplates::VariantBullet(UnitName kind, const std::string& variant, float size, Color tint) {
    const std::string name = EnumText::Name(kind);
    return Prefab("Bullet_" + name + "_" + variant,
                  [name, variant, size, tint](GameObject& root) { Projectile<Bullet>(root, name + variant, size, tint); });
}

// The owner's text picks the picture and also goes into the prefab name, keeping the prefabs of
// different owners apart.
Prefab AttackTemplates::ExplosionBullet(const std::string& owner) {
    return Prefab("BulletExplosion_" + owner, [owner](GameObject& root) {
        // Inside this class Explosion() calls the function below that returns a prefab; the
        // component type needs the game:: prefix there. The same holds for StunerExplosion.
        Projectile<BulletExplosion>(root, owner, 0.24f, {1, 0.55f, 0.25f, 1})->Explosion = Explosion();
    });
}

Prefab AttackTemplates::LightningMageBullet() {
    return Prefab("BulletLightningMage", [](GameObject& root) {
        Projectile<BulletLightningMage>(root, "Lightning", 0.2f, {0.75f, 0.85f, 1, 1});
    });
}

Prefab AttackTemplates::ContinuousBullet() {
    return Prefab("BulletContinuous", [](GameObject& root) {
        Projectile<BulletContinuous>(root, "Tesla", 0.2f, {0.6f, 0.9f, 1, 1});
    });
}

Prefab AttackTemplates::ThundererBullet() {
    return Prefab("BulletContinuousThunderer", [](GameObject& root) {
        Projectile<BulletContinuousThunderer>(root, "Thunder", 0.22f, {1, 0.95f, 0.55f, 1});
    });
}

Prefab AttackTemplates::CatapultStone() {
    return Prefab("BulletExplosionCatapult", [](GameObject& root) {
        // The one projectile here with two areas attached, so both fields have to be filled.
        auto* stone = Projectile<BulletExplosionCatapult>(root, "Stone", 0.3f, {0.6f, 0.55f, 0.5f, 1});
        stone->Explosion = Explosion();
        stone->StunerExplosion = StunerExplosion();
    });
}

Prefab AttackTemplates::KillHitPercentBullet() {
    return Prefab("BulletKillHitPercent", [](GameObject& root) {
        Projectile<BulletKillHitPercent>(root, "Axe", 0.22f, {0.85f, 0.2f, 0.2f, 1});
    });
}

Prefab AttackTemplates::TrapDamagBullet() {
    return Prefab("BulletTrapDamag", [](GameObject& root) {
        // The component type matters to the thrower: Alchemist::ActionWork asks CreateBullet for a
        // BulletTrapDamag and calls its Init.
        Projectile<BulletTrapDamag>(root, "Flask", 0.2f, {0.45f, 0.95f, 0.3f, 1})->VenomTrap = VenomPool();
    });
}

Prefab AttackTemplates::TrapKeepBullet() {
    return Prefab("BulletTrapKeep", [](GameObject& root) {
        Projectile<BulletTrapKeep>(root, "Stasis", 0.2f, {0.6f, 0.7f, 1, 1})->trap = KeepingTrap();
    });
}

Prefab AttackTemplates::TrapTrapperBullet() {
    return Prefab("BulletTrapTrapper", [](GameObject& root) {
        Projectile<BulletTrapTrapper>(root, "Net", 0.2f, {0.8f, 0.7f, 0.45f, 1})->TrapTrapper = TrapperNet();
    });
}

// ---- Areas ---------------------------------------------------------------------------------------

Prefab AttackTemplates::Explosion() {
    return Prefab("Explosion", [](GameObject& root) {
        root.AddComponent<game::Explosion>();
        // Lifetime, speed and size stay at their defaults: 22 particles living 0.4 s. The end
        // colour has alpha 0, so they fade out instead of vanishing.
        Blast(root, {.start = {1, 0.7f, 0.25f, 1}, .end = {0.6f, 0.15f, 0.05f, 0}, .count = 22, .radius = 0.3f});
        root.SetActive(false);
    });
}

Prefab AttackTemplates::StunerExplosion() {
    return Prefab("StunerExplosion", [](GameObject& root) {
        root.AddComponent<game::StunerExplosion>();
        Blast(root, {.start = {0.75f, 0.7f, 0.6f, 1}, .end = {1, 0.95f, 0.4f, 0}, .count = 26, .radius = 0.35f});
        // Deactivated after the particles are set up, so the burst waits for the object to be
        // switched on.
        root.SetActive(false);
    });
}

Prefab AttackTemplates::VenomPool() {
    return Prefab("VenomTrap", [](GameObject& root) {
        root.AddComponent<game::VenomTrap>();
        Picture(root, "VenomPool", 1.1f, {0.4f, 0.9f, 0.25f, 0.55f}, kOrderArea);
        // Particles start within 0.45 of the centre, inside the picture's half width of 0.55. The
        // haze loops and has no stop action, so it does not end the pool by itself.
        Haze(root, {.start = {0.5f, 1, 0.3f, 0.8f}, .end = {0.3f, 0.6f, 0.2f, 0}, .count = 10, .lifetime = 0.8f,
                    .radius = 0.45f, .speed = 0.3f, .size = 0.12f});
        root.SetActive(false);
    });
}

Prefab AttackTemplates::KeepingTrap() {
    return Prefab("TrapKeeping", [](GameObject& root) {
        root.AddComponent<game::TrapKeeping>();
        // As wide as the venom pool and on the same layer, but without particles.
        Picture(root, "StasisField", 1.1f, {0.55f, 0.7f, 1, 0.55f}, kOrderArea);
        root.SetActive(false);
    });
}

Prefab AttackTemplates::TrapperNet() {
    return Prefab("TrapTrapper", [](GameObject& root) {
        // HasExitAction is switched on for this trap alone; the venom pool and the keeping trap
        // leave it at their class's default.
        root.AddComponent<game::TrapTrapper>()->HasExitAction = true;
        Picture(root, "Net", 1.1f, {0.8f, 0.7f, 0.45f, 0.7f}, kOrderArea);
        root.SetActive(false);
    });
}

}  // namespace game
