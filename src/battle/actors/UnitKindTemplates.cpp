/*
 * Assembles unit templates in code: AddUnit attaches the class that belongs to a kind, and Dress
 * then gives that component the marks, sprites, labels and bullet templates its class has fields
 * for. The marks are child objects that start hidden, and a handler on the root lists for each
 * visual mode which of them are on. Dress goes by the component's actual class and uses the kind
 * to name sprites, so it has to follow AddUnit on the same object.
 */
#include "battle/actors/UnitKindTemplates.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "battle/UnitVisualHandler.h"
#include "battle/actors/Alchemist.h"
#include "battle/actors/Archer.h"
#include "battle/actors/AttackTemplates.h"
#include "battle/actors/Bruiser.h"
#include "battle/actors/Catapult.h"
#include "battle/actors/Chemist.h"
#include "battle/actors/ColdMage.h"
#include "battle/actors/Daryad.h"
#include "battle/actors/Demonologist.h"
#include "battle/actors/Drum.h"
#include "battle/actors/EffectTemplates.h"
#include "battle/actors/Engineer.h"
#include "battle/actors/Executioner.h"
#include "battle/actors/FireMage.h"
#include "battle/actors/Hex.h"
#include "battle/actors/HomanaCtrlSword.h"
#include "battle/actors/Hunter.h"
#include "battle/actors/Joker.h"
#include "battle/actors/Kurd.h"
#include "battle/actors/LightningMage.h"
#include "battle/actors/MagicCauldron.h"
#include "battle/actors/Mime.h"
#include "battle/actors/Monk.h"
#include "battle/actors/Ninja.h"
#include "battle/actors/Piestess.h"
#include "battle/actors/PlagueDoctor.h"
#include "battle/actors/Poisoner.h"
#include "battle/actors/PortalKeeper.h"
#include "battle/actors/Pyrotechnic.h"
#include "battle/actors/Reaper.h"
#include "battle/actors/Rogue.h"
#include "battle/actors/Sentry.h"
#include "battle/actors/Shaman.h"
#include "battle/actors/Stasis.h"
#include "battle/actors/Tesla.h"
#include "battle/actors/Thrower.h"
#include "battle/actors/Thunderer.h"
#include "battle/actors/Trapper.h"
#include "battle/actors/Vampire.h"
#include "battle/actors/Zealot.h"
#include "data/EnumText.h"
#include "engine/GameObject.h"
#include "engine/SpriteLibrary.h"
#include "engine/SpriteRenderer.h"
#include "engine/WorldText.h"

namespace game {

namespace {

using engine::Color;
using engine::GameObject;

constexpr int kOrderLook = 4;    // above the body (2) and its frame
constexpr float kBadge = 0.26f;  // world width of a look's badge
constexpr float kBodyWidth = 0.67f;
constexpr float kWeaponWidth = 0.3f;

// A copy of a placeholder-or-art sprite scaled to `width` world units.
engine::SpritePtr Sized(const std::string& address, float width) {
    // The scale is changed on a copy, so the sprite held by the library keeps its own size for its
    // other users.
    auto s = std::make_shared<engine::Sprite>(*engine::SpriteLibrary::Resolve(address));
    // World width is pixels divided by pixels per unit, so a sprite 130 pixels wide asked to cover
    // 0.26 units gets 130 / 0.26 = 500. A sprite without width keeps its scale, since the division
    // would give zero pixels per unit.
    if (s->width > 0) s->pixelsPerUnit = static_cast<float>(s->width) / width;
    return s;
}

GameObject* Mark(GameObject& parent, const char* name, const std::string& key, engine::Vector3 at, float width,
                 Color tint) {
    GameObject* o = GameObject::Create(name, &parent.transform());
    o->transform().SetLocalPosition(at);
    auto* r = o->AddComponent<engine::SpriteRenderer>();
    r->SetSprite(Sized("Unit/Look[" + key + "]", width));
    r->SetColor(tint);
    r->SetSortingOrder(kOrderLook);
    // A mark starts hidden and waits for a mode of the handler to switch it on, so a new template
    // shows the plain look.
    o->SetActive(false);
    return o;
}

// The looks of a kind: each mode shows its own marks and hides the others; the plain look first,
// so a mode without an entry falls back to it.
struct Look {
    VisualMode mode;
    std::vector<GameObject*> shown;
};

engine::Ref<UnitVisualHandler> Looks(GameObject& root, const std::vector<GameObject*>& marks,
                                     const std::vector<Look>& looks) {
    // Each call adds another handler to the root, so a template should pass through here once,
    // with its marks gathered in one list.
    auto* handler = root.AddComponent<UnitVisualHandler>();
    auto add = [&](VisualMode mode, const std::vector<GameObject*>& shown) {
        VisualHandler h;
        // Every mode gets an entry for every mark, on or off, so a switch does not depend on the
        // mode before it. With the marks rage and tired, a mode showing rage stores on and off,
        // and the plain look stores off and off.
        for (GameObject* m : marks) {
            VisualObjectHandler o;
            o.obj = m;
            // Marks are matched by pointer. One that a look shows but that is missing from the
            // marks list would get no entry and stay hidden, so the list must contain each mark
            // the looks use.
            o.IsActive = std::find(shown.begin(), shown.end(), m) != shown.end();
            h.VisualObjectHandlerCollection.push_back(o);
        }
        handler->VisualModeHandler.visualMode.emplace_back(mode, h);
    };
    add(VisualMode::Defult, {});
    for (const Look& l : looks) add(l.mode, l.shown);
    return handler;
}

GameObject* AbilityMark(GameObject& visual, UnitName kind) {
    // The sprite key is the kind's name followed by "Ability", so a kind gets its own badge by
    // having a sprite under that key.
    return Mark(visual, UnitKindTemplates::kLookAbility, EnumText::Name(kind) + "Ability", {0.24f, 0.24f, 0}, kBadge,
                {1, 0.85f, 0.3f, 1});
}

// The ability look alone (on while the flag holds).
engine::Ref<UnitVisualHandler> AbilityLooks(GameObject& root, GameObject& visual, UnitName kind) {
    // The mark hangs on the visual object while the handler sits on the root, beside the unit that
    // refers to it.
    GameObject* on = AbilityMark(visual, kind);
    return Looks(root, {on}, {{VisualMode::AbilityMode, {on}}});
}

void DressBruiser(Bruiser& u, GameObject& root, GameObject& visual) {
    GameObject* rage = AbilityMark(visual, UnitName::Bruiser);
    // Placed on the same spot as the rage badge, which works because no mode below shows both at
    // once.
    GameObject* tired =
        Mark(visual, UnitKindTemplates::kLookOff, "BruiserTired", {0.24f, 0.24f, 0}, kBadge, {0.45f, 0.5f, 0.6f, 1});
    u.UnitVisualHandler =
        Looks(root, {rage, tired}, {{VisualMode::AbilityMode, {rage}}, {VisualMode::OffMode, {tired}}});
    u.BulletExplosion = AttackTemplates::ExplosionBullet("Bruiser");
}

void DressPyrotechnic(Pyrotechnic& u, GameObject& root, GameObject& visual, GameObject& body) {
    // The weapon mark is a child of the body and so moves with it, while the head mark hangs on
    // the visual object. One mode switches the two on together.
    GameObject* weapon = Mark(body, "onWeapon", "PyrotechnicWeapon", {0.28f, -0.12f, 0}, 0.18f, {1, 0.5f, 0.2f, 1});
    GameObject* head = Mark(visual, "onHead", "PyrotechnicHead", {0, 0.3f, 0}, 0.2f, {1, 0.35f, 0.15f, 1});
    u.onWeapon = weapon;
    u.onHead = head;
    u.UnitVisualHandler = Looks(root, {weapon, head}, {{VisualMode::AbilityMode, {weapon, head}}});
    u.BulletExplosion = AttackTemplates::ExplosionBullet("Pyrotechnic");
}

void DressTesla(Tesla& u, GameObject& root, GameObject& visual) {
    u.UnitVisualHandler = AbilityLooks(root, visual, UnitName::Tesla);
    u.BulletContinuous = AttackTemplates::ContinuousBullet();
    GameObject* label = GameObject::Create(UnitKindTemplates::kCharges, &visual.transform());
    // The label takes the upper left corner, mirrored from the ability badge at x = 0.24, so the
    // two do not sit on each other. No text is set here; the unit gets the component to write to.
    label->transform().SetLocalPosition({-0.24f, 0.24f, 0});
    auto* text = label->AddComponent<engine::WorldText>();
    text->SetFontSize(0.22f);
    text->SetColor({0.7f, 0.9f, 1, 1});
    // One above the marks, which makes 5, so the digits are not covered by a badge.
    text->SetSortingOrder(kOrderLook + 1);
    u.txtCountEnergy = text;
}

void DressZealot(Zealot& u, GameObject& visual) {
    // The gauge is a live copy under the visual object, so each copy of the unit template brings
    // its own gauge along.
    GameObject* gauge = EffectTemplates::HomanaSword().Instantiate(&visual.transform());
    gauge->transform().SetLocalPosition({0, -0.32f, 0});
    u.homanaCtrlSword = gauge->GetComponentInChildren<HomanaCtrlSword>(true);
    // Twice the damage once the side holds the mana of a full gauge.
    u.animationCurve = engine::AnimationCurve::Linear(0, 1, Zealot::kFullGaugeMana, 2);
}

void DressEngineer(Engineer& u, GameObject& body) {
    // A body without a renderer leaves this null, and the first body sprite is then taken from the
    // library in the loop below.
    u.spriteBody = body.GetComponent<engine::SpriteRenderer>();
    GameObject* weapon = GameObject::Create(UnitKindTemplates::kWeapon, &body.transform());
    weapon->transform().SetLocalPosition({0.22f, -0.14f, 0});
    auto* r = weapon->AddComponent<engine::SpriteRenderer>();
    // One below the marks, which makes 3: the weapon is drawn over the body at 2 and under the
    // badges at 4.
    r->SetSortingOrder(kOrderLook - 1);
    u.spriteWeapon = r;
    // Pointers to the numbered fields let one loop fill them; index 0 stands for body1 and
    // weapon1, hence the i + 1 in the sprite names.
    engine::SpritePtr* bodies[4] = {&u.body1, &u.body2, &u.body3, &u.body4};
    engine::SpritePtr* weapons[4] = {&u.weapon1, &u.weapon2, &u.weapon3, &u.weapon4};
    // The first body keeps the sprite its renderer already shows, so the starting look does not
    // change. The other three come from the library as engineer2 to engineer4, scaled to the
    // common body width.
    for (int i = 0; i < 4; ++i) {
        const std::string n = std::to_string(i + 1);
        *bodies[i] =
            i == 0 && u.spriteBody ? u.spriteBody->sprite() : Sized("Unit/Body[engineer" + n + "]", kBodyWidth);
        *weapons[i] = Sized("Unit/Weapon[engineer" + n + "]", kWeaponWidth);
    }
    // Has to follow the loop, which is what fills weapon1.
    r->SetSprite(u.weapon1);
}

void DressMonk(Monk& u, GameObject& root, GameObject& visual) {
    GameObject* cross = AbilityMark(visual, UnitName::Monk);
    // The row mark is a wide strip below the unit and the column mark a narrow one to its left, so
    // both can be seen together with the badge in the corner. The ability mode shows all three,
    // and each connect mode shows just the strip of its direction.
    GameObject* row =
        Mark(visual, UnitKindTemplates::kLookRow, "MonkRow", {0, -0.34f, 0}, 0.6f, {0.95f, 0.8f, 0.4f, 1});
    GameObject* column =
        Mark(visual, UnitKindTemplates::kLookColumn, "MonkColumn", {-0.34f, 0, 0}, 0.12f, {0.95f, 0.8f, 0.4f, 1});
    u.UnitVisualHandler = Looks(root, {cross, row, column},
                                {{VisualMode::AbilityMode, {cross, row, column}},
                                 {VisualMode::ConnectHorizontal, {row}},
                                 {VisualMode::ConnectVertical, {column}}});
    u.BulletExplosion = AttackTemplates::ExplosionBullet("Monk");
    // The three variants differ in suffix, size argument and tint, and each goes to its own field,
    // so the unit can choose a template per shot.
    u.bolletHorizontal = AttackTemplates::VariantBullet(UnitName::Monk, "Row", 0.22f, {1, 0.85f, 0.45f, 1});
    u.bolletVertical = AttackTemplates::VariantBullet(UnitName::Monk, "Column", 0.22f, {0.6f, 0.95f, 0.7f, 1});
    u.bolletActive = AttackTemplates::VariantBullet(UnitName::Monk, "Cross", 0.28f, {1, 0.6f, 0.9f, 1});
}

}  // namespace

// Attaches the component for a kind and returns it as Unit, the base that attackers and buffers
// have in common. Each call adds a component, so it is meant for a root that has no unit yet. A
// new kind needs its own case here; without one it gets the plain attacker at the end.
Unit* UnitKindTemplates::AddUnit(GameObject& root, UnitName kind) {
    // There is no default label, so a compiler that warns about unhandled enumerators can point
    // out a kind that was forgotten.
    switch (kind) {
        case UnitName::archer:
            return root.AddComponent<Archer>();
        case UnitName::coldMage:
            return root.AddComponent<ColdMage>();
        case UnitName::fireMage:
            return root.AddComponent<FireMage>();
        case UnitName::poisoner:
            return root.AddComponent<Poisoner>();
        case UnitName::engineer:
            return root.AddComponent<Engineer>();
        case UnitName::reaper:
            return root.AddComponent<Reaper>();
        case UnitName::portalKeeper:
            return root.AddComponent<PortalKeeper>();
        case UnitName::drum:
            return root.AddComponent<Drum>();
        case UnitName::magicCauldron:
            return root.AddComponent<MagicCauldron>();
        case UnitName::alchemist:
            return root.AddComponent<Alchemist>();
        case UnitName::plagueDoctor:
            return root.AddComponent<PlagueDoctor>();
        case UnitName::lightningMage:
            return root.AddComponent<LightningMage>();
        case UnitName::hunter:
            return root.AddComponent<Hunter>();
        case UnitName::chemist:
            return root.AddComponent<Chemist>();
        case UnitName::Rogue:
            return root.AddComponent<Rogue>();
        case UnitName::Tesla:
            return root.AddComponent<Tesla>();
        case UnitName::Hex:
            return root.AddComponent<Hex>();
        case UnitName::Executioner:
            return root.AddComponent<Executioner>();
        case UnitName::Sentry:
            return root.AddComponent<Sentry>();
        case UnitName::Zealot:
            return root.AddComponent<Zealot>();
        case UnitName::Joker:
            return root.AddComponent<Joker>();
        case UnitName::Thrower:
            return root.AddComponent<Thrower>();
        case UnitName::Mime:
            return root.AddComponent<Mime>();
        case UnitName::Catapult:
            return root.AddComponent<Catapult>();
        case UnitName::Piestess:
            return root.AddComponent<Piestess>();
        case UnitName::Thunderer:
            return root.AddComponent<Thunderer>();
        case UnitName::Daryad:
            return root.AddComponent<Daryad>();
        case UnitName::Shaman:
            return root.AddComponent<Shaman>();
        case UnitName::Stasis:
            return root.AddComponent<Stasis>();
        case UnitName::Kurd:
            return root.AddComponent<Kurd>();
        case UnitName::Ninja:
            return root.AddComponent<Ninja>();
        case UnitName::Demonologist:
            return root.AddComponent<Demonologist>();
        case UnitName::Vampire:
            return root.AddComponent<Vampire>();
        case UnitName::Pyrotechnic:
            return root.AddComponent<Pyrotechnic>();
        case UnitName::Bruiser:
            return root.AddComponent<Bruiser>();
        case UnitName::Trapper:
            return root.AddComponent<Trapper>();
        case UnitName::Monk:
            return root.AddComponent<Monk>();
        // Leaves the switch for the plain attacker below, as does a value outside the enumeration.
        case UnitName::None:
            break;
    }
    // The caller thus gets a working unit even for an unknown kind: it aims by its card's rule and
    // fires the standard bullet, without an ability of its own.
    return root.AddComponent<UnitAttack>();
}

// Fills in the parts that a unit's class needs beyond the standard ones. It should run once per
// template, because a second run would add the marks and the handler again.
void UnitKindTemplates::Dress(Unit& unit, UnitName kind, GameObject& body) {
    // The unit must already be attached to an object, since the pointer is dereferenced without a
    // test.
    GameObject& root = *unit.gameObject();
    // Without a separate visual parent the marks hang on the body itself.
    GameObject& visual = unit.parentVisual ? *unit.parentVisual : body;
    // Each kind's parts go on its own class only: a template of another class is left as it is.
    if (auto* u = dynamic_cast<Bruiser*>(&unit)) DressBruiser(*u, root, visual);
    // The tests are separate and not an else chain, so a class derived from another one listed
    // here would receive the parts of both.
    if (auto* u = dynamic_cast<Catapult*>(&unit)) u->BulletExplosionCatapult = AttackTemplates::CatapultStone();
    if (auto* u = dynamic_cast<Executioner*>(&unit)) u->bulletKillHitPercent = AttackTemplates::KillHitPercentBullet();
    if (auto* u = dynamic_cast<FireMage*>(&unit)) u->bulletExplosion = AttackTemplates::ExplosionBullet("fireMage");
    // The cast decides whether the look is added, while the kind only chooses the name of its
    // sprite.
    if (auto* u = dynamic_cast<Joker*>(&unit)) u->UnitVisualHandler = AbilityLooks(root, visual, kind);
    // This class needs both a look and a second bullet template, which its ability state and its
    // shots use independently of each other in this setup.
    if (auto* u = dynamic_cast<Kurd*>(&unit)) {
        u->UnitVisualHandler = AbilityLooks(root, visual, kind);
        u->BulletExplosion = AttackTemplates::ExplosionBullet("Kurd");
    }
    if (auto* u = dynamic_cast<LightningMage*>(&unit)) u->BulletLightningMage = AttackTemplates::LightningMageBullet();
    if (auto* u = dynamic_cast<Ninja*>(&unit)) u->UnitVisualHandler = AbilityLooks(root, visual, kind);
    if (auto* u = dynamic_cast<Pyrotechnic*>(&unit)) DressPyrotechnic(*u, root, visual, body);
    if (auto* u = dynamic_cast<Sentry*>(&unit)) u->UnitVisualHandler = AbilityLooks(root, visual, kind);
    if (auto* u = dynamic_cast<Tesla*>(&unit)) DressTesla(*u, root, visual);
    if (auto* u = dynamic_cast<Thunderer*>(&unit)) u->BulletContinuousThunderer = AttackTemplates::ThundererBullet();
    if (auto* u = dynamic_cast<Zealot*>(&unit)) DressZealot(*u, visual);
    // The three trap kinds get only a bullet template; they have no marks and no handler from
    // here.
    if (auto* u = dynamic_cast<Alchemist*>(&unit)) u->BulletTrapDamag = AttackTemplates::TrapDamagBullet();
    if (auto* u = dynamic_cast<Stasis*>(&unit)) u->BulletTrapKeep = AttackTemplates::TrapKeepBullet();
    if (auto* u = dynamic_cast<Trapper*>(&unit)) u->BulletTrapTrapper = AttackTemplates::TrapTrapperBullet();
    // Takes the body and not the visual object, because its renderer supplies the first sprite and
    // the weapon is attached to it.
    if (auto* u = dynamic_cast<Engineer*>(&unit)) DressEngineer(*u, body);
    if (auto* u = dynamic_cast<Monk*>(&unit)) DressMonk(*u, root, visual);
}

}  // namespace game
