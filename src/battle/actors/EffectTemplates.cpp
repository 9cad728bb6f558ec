/*
 * Builds the battle effects in code: each template pairs a name with a builder that fills an empty
 * root object with pictures, particles and the behaviour that runs them. Two helpers, AddPicture
 * and AddBurst, make the visible parts, and CellMark and CellBurst wrap them into the two common
 * cell effects. The templates leave by three routes: rows of the cell table, pairs for the pool,
 * and names registered with Prefab. Apart from the sword gauge, the builders end by switching the
 * root off, so a copy stays hidden until something activates it.
 */
#include "battle/actors/EffectTemplates.h"

#include <memory>
#include <string>

#include "battle/actors/EffectEnemyGhost.h"
#include "battle/actors/EffectLight.h"
#include "battle/actors/EffectParticalController.h"
#include "battle/actors/EffectStatic.h"
#include "battle/actors/EffectTextTween.h"
#include "battle/actors/EffectTimeHideController.h"
#include "battle/actors/FaildController.h"
#include "battle/actors/FaildControllerAnim.h"
#include "battle/actors/HomanaCtrlSword.h"
#include "battle/actors/PlantingUnit.h"
#include "data/EnumText.h"
#include "engine/Animator.h"
#include "engine/AnimatorController.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ParticleSystem.h"
#include "engine/SpriteLibrary.h"
#include "engine/SpriteRenderer.h"
#include "engine/WorldText.h"

namespace game {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Prefab;

// Effects draw above the units (orders 0..2) and their frames.
constexpr int kOrderMark = 10;
// The gaps between these orders are used: the sword's blade draws at kOrderMark + 1 = 11 and the
// lightning bolt at kOrderBurst + 1 = 13.
constexpr int kOrderBurst = 12;
// Highest of the three, so a mana number stays readable over marks and bursts on the same cell.
constexpr int kOrderText = 20;

// A picture of "Battle/Effect[key]", `size` world units wide at scale 1.
engine::SpriteRenderer* AddPicture(GameObject& parent, const char* name, const char* key, float size, Color tint,
                                   engine::Vector3 at, int order) {
    // The picture gets its own child object, so its offset and rotation stay independent of the
    // root, which behaviours are free to move, turn or scale.
    GameObject* o = GameObject::Create(name, &parent.transform());
    o->transform().SetLocalPosition(at);
    auto* r = o->AddComponent<engine::SpriteRenderer>();
    std::string address = std::string("Battle/Effect[") + key + "]";
    // Works on a copy because the next line changes the scale: the same key is drawn at several
    // sizes ("Glow" at 0.4, 0.45, 0.7, 0.9 and 1.0), and writing to the resolved sprite would let
    // one use resize another.
    auto sprite = std::make_shared<engine::Sprite>(*engine::SpriteLibrary::Resolve(address));
    // A picture 64 pixels wide at size 0.4 gets 160 pixels per unit, and 64 / 160 is 0.4 units
    // again. Height follows the same ratio, so the shape is kept. A sprite without a width keeps
    // its own scale.
    if (sprite->width > 0) sprite->pixelsPerUnit = static_cast<float>(sprite->width) / size;
    r->SetSprite(sprite);
    r->SetColor(tint);
    r->SetSortingOrder(order);
    return r;
}

// Settings of one burst, filled by designated initializers: fields left out keep the defaults
// below, and those given must follow the declaration order, so moving a field here breaks the
// callers. A change to a default alters each look that leaves that field out.
struct BurstLook {
    Color start;
    Color end;
    int count = 14;
    float speedMin = 0.6f, speedMax = 1.6f;
    float lifetime = 0.45f;
    float startSize = 0.14f, endSize = 0.04f;
    float gravity = 0;
    float radius = 0.1f;
    bool playOnAwake = false;
};

// One burst of `look.count` particles at the start of a short cycle; the system then stops.
engine::ParticleSystem* AddBurst(GameObject& o, const BurstLook& look) {
    // The system goes on the object passed in, not on a child, because EffectParticalController
    // looks for it on its own object.
    auto* ps = o.AddComponent<engine::ParticleSystem>();
    engine::ParticleSystem::Config& c = ps->config();
    // The cycle need only cover the burst at time 0. What is seen lasts as long as the particles
    // do, so look.lifetime sets the visible length of the effect.
    c.duration = 0.1f;
    c.looping = false;
    c.playOnAwake = look.playOnAwake;
    c.startLifetime = look.lifetime;
    c.startSpeedMin = look.speedMin;
    c.startSpeedMax = look.speedMax;
    c.startSize = look.startSize;
    c.endSize = look.endSize;
    c.startColor = look.start;
    c.endColor = look.end;
    c.gravity = look.gravity;
    c.shapeRadius = look.radius;
    c.bursts = {{0, look.count}};
    // The cap equals the burst size, so the whole burst fits and a larger count needs no second
    // edit.
    c.maxParticles = look.count;
    ps->SetSortingOrder(kOrderBurst);
    return ps;
}

// A one-off cell effect: a burst that hides the effect when its particles are gone.
Prefab CellBurst(EffectOnCell kind, BurstLook look) {
    // The look is captured by value because the builder is kept in the Prefab and runs after this
    // call has returned.
    return Prefab("Effect_" + EnumText::Name(kind), [look](GameObject& root) {
        AddBurst(root, look);
        // Supplies both ends of the effect: its Init plays the burst, which the default look does
        // not start by itself, and its stopped callback hides the object.
        root.AddComponent<EffectParticalController>();
        root.SetActive(false);
    });
}

// A cell mark shown while a state lasts (or, with `seconds` above 0, for that long).
Prefab CellMark(EffectOnCell kind, const char* key, float size, Color tint, float offsetY, float seconds = 0) {
    // key is captured as a bare pointer, so it must outlive the Prefab; the callers pass string
    // literals, which do.
    return Prefab("Effect_" + EnumText::Name(kind), [key, size, tint, offsetY, seconds](GameObject& root) {
        // The behaviour decides how the mark ends. EffectStatic has no timer and waits to be
        // switched off; the timed one hides itself, as with the 0.8 s of SentryDmgInc.
        if (seconds > 0)
            root.AddComponent<EffectTimeHideController>(seconds);
        else
            root.AddComponent<EffectStatic>();
        // offsetY moves only the child, so the root can sit exactly on the cell while a mark such
        // as Sleep floats 0.42 above it.
        AddPicture(root, "Picture", key, size, tint, {0, offsetY, 0}, kOrderMark);
        root.SetActive(false);
    });
}

// Gives a template shared, read-only ownership, the form in which DecorationPairs hands its
// templates over.
std::shared_ptr<const Prefab> Shared(Prefab p) { return std::make_shared<const Prefab>(std::move(p)); }

}  // namespace

// ---- Cell effects ---------------------------------------------------------------------------------

NodeParticleObject EffectTemplates::EffectTable() {
    // Each mark and burst row names its kind twice: the first keys the row, the second only makes
    // the template name, such as "Effect_Sleep". Change both together, or the name no longer
    // matches the key.
    NodeParticleObject table;
    // Appends without looking for an earlier row of the same kind, so keeping one row per kind is
    // up to the list below.
    auto row = [&table](EffectOnCell kind, Prefab p) { table.effectCollectio.emplace_back(kind, std::move(p)); };
    // States: a mark that stays while the state lasts.
    row(EffectOnCell::HexInSide, CellMark(EffectOnCell::HexInSide, "Ring", 0.95f, {0.75f, 0.4f, 1, 0.8f}, 0));
    // The three ring marks share one picture and one sorting order; their sizes of 0.95, 0.8 and
    // 0.9 and their tints tell them apart.
    row(EffectOnCell::AttackSpeedReduction,
        CellMark(EffectOnCell::AttackSpeedReduction, "Ring", 0.8f, {0.45f, 0.75f, 1, 0.85f}, -0.05f));
    row(EffectOnCell::AttackSpeedInc, CellMark(EffectOnCell::AttackSpeedInc, "Ring", 0.9f, {1, 0.85f, 0.3f, 0.85f}, 0));
    row(EffectOnCell::ShamanPetOnUnit,
        CellMark(EffectOnCell::ShamanPetOnUnit, "Glow", 0.45f, {0.6f, 0.2f, 0.9f, 0.9f}, 0.38f));
    // Stun and sleep marks both sit at 0.42 with the same order, so they overlap if a cell shows
    // both.
    row(EffectOnCell::StunUnit, CellMark(EffectOnCell::StunUnit, "Stars", 0.4f, {1, 0.95f, 0.4f, 1}, 0.42f));
    row(EffectOnCell::Sleep, CellMark(EffectOnCell::Sleep, "Sleep", 0.34f, {0.7f, 0.85f, 1, 1}, 0.42f));
    row(EffectOnCell::MonkManaUp, CellMark(EffectOnCell::MonkManaUp, "Glow", 1.0f, {0.3f, 0.8f, 1, 0.6f}, -0.1f));
    // The Sentry's damage step: a red glow that fades by itself.
    row(EffectOnCell::SentryDmgInc,
        CellMark(EffectOnCell::SentryDmgInc, "Glow", 0.9f, {1, 0.35f, 0.2f, 0.7f}, 0, 0.8f));

    // Events: a burst of particles.
    row(EffectOnCell::ManaPowerUp, CellBurst(EffectOnCell::ManaPowerUp, {.start = {0.4f, 0.85f, 1, 1},
                                                                        .end = {0.2f, 0.4f, 1, 0},
                                                                        .count = 18,
                                                                        .speedMin = 0.3f,
                                                                        .speedMax = 0.9f,
                                                                        .lifetime = 0.7f,
                                                                        .gravity = -1.5f,
                                                                        .radius = 0.3f}));
    // Without gravity a particle covers speed times lifetime: 0.8 x 0.5 = 0.4 to 2.0 x 0.5 = 1.0
    // units from where it starts.
    row(EffectOnCell::DestroyUnit, CellBurst(EffectOnCell::DestroyUnit, {.start = {0.85f, 0.2f, 0.15f, 1},
                                                                        .end = {0.2f, 0.05f, 0.05f, 0},
                                                                        .count = 22,
                                                                        .speedMin = 0.8f,
                                                                        .speedMax = 2.0f,
                                                                        .lifetime = 0.5f,
                                                                        .startSize = 0.18f}));
    // Leaves the speeds at their defaults, so particles travel 0.3 to 0.8 units in their 0.5 s.
    row(EffectOnCell::DecUnitWithShaman, CellBurst(EffectOnCell::DecUnitWithShaman, {.start = {0.7f, 0.3f, 1, 1},
                                                                                    .end = {0.3f, 0.1f, 0.5f, 0},
                                                                                    .count = 18,
                                                                                    .lifetime = 0.5f}));
    // Gravity has the opposite sign to ManaPowerUp's -1.5, so the two bursts bend in opposite
    // directions. EffectTemplates::Planting repeats most of these values for the named template;
    // change both to keep them alike.
    row(EffectOnCell::PlantingUnit, CellBurst(EffectOnCell::PlantingUnit, {.start = {0.55f, 0.45f, 0.3f, 0.9f},
                                                                          .end = {0.4f, 0.55f, 0.25f, 0},
                                                                          .count = 12,
                                                                          .speedMin = 0.4f,
                                                                          .speedMax = 1.0f,
                                                                          .lifetime = 0.35f,
                                                                          .gravity = 2.5f,
                                                                          .radius = 0.25f}));
    // The narrow speed range and small radius keep the particles close to one expanding ring:
    // after 0.3 s they have travelled between 0.3 and 0.42 units.
    row(EffectOnCell::SpawnUnit, CellBurst(EffectOnCell::SpawnUnit, {.start = {1, 1, 0.85f, 1},
                                                                    .end = {1, 0.9f, 0.5f, 0},
                                                                    .count = 14,
                                                                    .speedMin = 1.0f,
                                                                    .speedMax = 1.4f,
                                                                    .lifetime = 0.3f,
                                                                    .startSize = 0.1f,
                                                                    .radius = 0.05f}));
    // The largest burst in the table, with 28 particles reaching up to 2.2 x 0.55 = 1.21 units.
    row(EffectOnCell::Merge, CellBurst(EffectOnCell::Merge, {.start = {1, 0.85f, 0.3f, 1},
                                                            .end = {1, 0.5f, 0.1f, 0},
                                                            .count = 28,
                                                            .speedMin = 0.8f,
                                                            .speedMax = 2.2f,
                                                            .lifetime = 0.55f,
                                                            .startSize = 0.16f}));
    // The one row that is neither a mark nor a burst. Its literal name follows the "Effect_"
    // pattern the helpers build.
    row(EffectOnCell::IncMana, ManaText("Effect_IncMana"));
    return table;
}

// Used twice under different names, for the cell table and for the pool, so a change here shows in
// both. The label is a child, and EffectTextTween carries it along by moving the root.
Prefab EffectTemplates::ManaText(const char* name) {
    return Prefab(name, [](GameObject& root) {
        auto* effect = root.AddComponent<EffectTextTween>();
        GameObject* label = GameObject::Create("Text", &root.transform());
        auto* text = label->AddComponent<engine::WorldText>();
        text->SetFontSize(0.28f);
        text->SetColor({0.55f, 0.9f, 1, 1});
        text->SetSortingOrder(kOrderText);
        // Linking the label here spares EffectTextTween::Init its search through the children.
        effect->txtMana = text;
        root.SetActive(false);
    });
}

// ---- Pool front -----------------------------------------------------------------------------------

std::vector<ObjectGamePlayController::Pair> EffectTemplates::DecorationPairs() {
    // Pool versions are separate templates from the cell table's, even where they look alike. The
    // destroy and sleep objects carry no behaviour that hides them, so whoever takes one from the
    // pool must also switch it off.
    return {
        {TypeObject::EffectDestroyUnit, Shared(DestroyMarker())},
        {TypeObject::IncMana, Shared(ManaText("IncMana"))},
        {TypeObject::EffectSleep, Shared(SleepMark())},
        {TypeObject::EffectEnemyGhost, Shared(Ghost())},
    };
}

// The picture is drawn with its head up: turning it -90 degrees about z takes its up direction (0,
// 1) to (1, 0). The turn is on the child, so rotating the root to aim the ghost does not undo it.
Prefab EffectTemplates::Ghost() {
    return Prefab("EffectEnemyGhost", [](GameObject& root) {
        root.AddComponent<EffectEnemyGhost>();
        // The ghost turns its x axis toward its target: the picture's head points along x.
        AddPicture(root, "Picture", "Ghost", 0.45f, {1, 1, 1, 0.75f}, {0, 0, 0}, kOrderBurst)
            ->transform().SetLocalEulerAngles({0, 0, -90});
        root.SetActive(false);
    });
}

Prefab EffectTemplates::DestroyMarker() {
    return Prefab("EffectDestroyUnit", [](GameObject& root) {
        AddPicture(root, "Picture", "Glow", 0.4f, {0.65f, 0.25f, 1, 1}, {0, 0, 0}, kOrderBurst);
        auto* trail = root.AddComponent<engine::ParticleSystem>();
        engine::ParticleSystem::Config& c = trail->config();
        c.looping = true;
        // No behaviour here calls Play, so the trail has to start by itself when the object is
        // shown.
        c.playOnAwake = true;
        c.rateOverTime = 25;
        c.startLifetime = 0.35f;
        c.startSpeedMin = 0.05f;
        c.startSpeedMax = 0.2f;
        c.startSize = 0.12f;
        c.endSize = 0.02f;
        c.startColor = {0.7f, 0.35f, 1, 0.9f};
        c.endColor = {0.3f, 0.1f, 0.5f, 0};
        // 25 particles a second living 0.35 s make about 9 alive at once, so the cap of 16 does
        // not thin the trail. Raise it along with the rate or lifetime.
        c.maxParticles = 16;
        trail->SetSortingOrder(kOrderBurst);
        root.SetActive(false);
    });
}

// Same picture, size and tint as the table's Sleep row, but with no offset: the height above the
// unit must come from whoever places it.
Prefab EffectTemplates::SleepMark() {
    return Prefab("EffectSleep", [](GameObject& root) {
        AddPicture(root, "Picture", "Sleep", 0.34f, {0.7f, 0.85f, 1, 1}, {0, 0, 0}, kOrderMark);
        root.SetActive(false);
    });
}

// ---- Named templates ------------------------------------------------------------------------------

void EffectTemplates::Register() {
    // Elements of a braced list are const and cannot be moved from, so the loop copies each one
    // and moves the copy. A new named template must be added to this list to be found by name.
    for (Prefab p : {Faild(), DieEnemy(), ShieldBreak(), Light(), HomanaSword(), Planting()})
        Prefab::Register(std::move(p));
}

// The burst does not play on awake, so activating a copy is not enough; something must also start
// the system.
Prefab EffectTemplates::Faild() {
    return Prefab(kFaild, [](GameObject& root) {
        AddBurst(root, {.start = {0.85f, 0.85f, 0.8f, 0.9f},
                        .end = {0.6f, 0.6f, 0.6f, 0},
                        .count = 8,
                        .speedMin = 0.3f,
                        .speedMax = 0.8f,
                        .lifetime = 0.35f,
                        .startSize = 0.1f});
        root.AddComponent<FaildController>();
        root.SetActive(false);
    });
}

// Built from the same parts as Faild but larger: 20 particles instead of 8, reaching up to 1.8 x
// 0.6 = 1.08 units before gravity bends them.
Prefab EffectTemplates::DieEnemy() {
    return Prefab(kDieEnemy, [](GameObject& root) {
        AddBurst(root, {.start = {0.95f, 0.35f, 0.2f, 1},
                        .end = {0.35f, 0.1f, 0.1f, 0},
                        .count = 20,
                        .speedMin = 0.6f,
                        .speedMax = 1.8f,
                        .lifetime = 0.6f,
                        .startSize = 0.15f,
                        .gravity = 1.0f});
        root.AddComponent<FaildController>();
        root.SetActive(false);
    });
}

Prefab EffectTemplates::ShieldBreak() {
    return Prefab(kShieldBreak, [](GameObject& root) {
        // Loaded on the first build and shared by later ones. A failed load is kept too: the error
        // is logged once, and the file is not tried again.
        static const std::shared_ptr<const engine::AnimatorController> controller = [] {
            std::string error;
            auto c = engine::AnimatorController::Load("data/ShieldBreak.json", &error);
            if (!c) engine::Log::Error("ShieldBreak animator: " + error);
            return c;
        }();
        // Starts at alpha 0, so the shield stays invisible until something raises its alpha; the
        // shards do not depend on that.
        AddPicture(root, "Shield", "Shield", 0.5f, {0.75f, 0.85f, 1, 0}, {0, 0.1f, 0}, kOrderBurst);
        // The shards have their own object and play on awake, so they burst when the effect is
        // shown, without a Play call.
        GameObject* shards = GameObject::Create("Shards", &root.transform());
        AddBurst(*shards, {.start = {0.8f, 0.9f, 1, 1},
                           .end = {0.5f, 0.6f, 0.8f, 0},
                           .count = 12,
                           .speedMin = 1.0f,
                           .speedMax = 2.0f,
                           .lifetime = 0.5f,
                           .startSize = 0.08f,
                           .gravity = 2.0f,
                           .playOnAwake = true});
        // If the load failed, the template goes without an Animator but keeps the rest of its
        // parts.
        if (controller) root.AddComponent<engine::Animator>(controller);
        root.AddComponent<FaildControllerAnim>();
        root.SetActive(false);
    });
}

// EffectLight sits on the root, so its twist and pop move the glow and the bolt as one.
Prefab EffectTemplates::Light() {
    return Prefab(kEffectLight, [](GameObject& root) {
        auto* light = root.AddComponent<EffectLight>();
        AddPicture(root, "Glow", "Glow", 0.7f, {1, 1, 1, 0.35f}, {0, 0, 0}, kOrderBurst);
        // Background is the renderer FixColor paints, so only the bolt takes the kind's colour and
        // the glow behind it stays a faint white.
        light->Background =
            AddPicture(root, "Background", "Bolt", 0.55f, Color::white(), {0, 0.05f, 0}, kOrderBurst + 1);
        root.SetActive(false);
    });
}

// Unlike the other templates, this root is left active, so a copy shows at once.
Prefab EffectTemplates::HomanaSword() {
    return Prefab(kHomanaSword, [](GameObject& root) {
        constexpr float kTravel = 0.25f;
        // Centred half a width to the left, the sheath spans x from -0.25 to 0, its right edge on
        // the root's origin.
        AddPicture(root, "Sheath", "Blade", kTravel, {0.15f, 0.15f, 0.2f, 0.8f}, {-kTravel / 2, 0, 0}, kOrderMark);
        engine::SpriteRenderer* blade =
            AddPicture(root, "Blade", "Blade", kTravel, {0.85f, 0.9f, 1, 1}, {0, 0, 0}, kOrderMark + 1);
        // kTravel is both the picture width and the controller's max, so resizing the gauge keeps
        // the two in step. The controller is on the blade, not the root, so a search from the root
        // must include children.
        blade->gameObject()->AddComponent<HomanaCtrlSword>()->max = kTravel;
    });
}

// Repeats the table's PlantingUnit burst except for the speeds, which stay at the default 0.6 to
// 1.6 instead of 0.4 to 1.0, and has a PlantingUnit behaviour in place of
// EffectParticalController.
Prefab EffectTemplates::Planting() {
    return Prefab(kPlantingUnit, [](GameObject& root) {
        AddBurst(root, {.start = {0.55f, 0.45f, 0.3f, 0.9f},
                        .end = {0.4f, 0.55f, 0.25f, 0},
                        .count = 12,
                        .lifetime = 0.35f,
                        .gravity = 2.5f,
                        .radius = 0.25f});
        root.AddComponent<PlantingUnit>();
        root.SetActive(false);
    });
}

}  // namespace game
