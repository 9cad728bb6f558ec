/*
 * Builds one battle prefab per unit kind and registers it under the kind's name. A prefab here is
 * a recipe that adds the unit component and touch circle to the root, then hangs the merge frame
 * and body under a visual child. The rig and the kind's own dressing come last because both work
 * on the finished body. The effect table and deck buttons are passed on from the classes that
 * declare them.
 */
#include "battle/actors/BoardTemplates.h"

#include <memory>

#include "battle/BattleScreens.h"
#include "battle/actors/AttackTemplates.h"
#include "battle/actors/EffectTemplates.h"
#include "battle/actors/UnitAttack.h"
#include "battle/actors/UnitKindTemplates.h"
#include "data/EnumText.h"
#include "data/NodeUnitData.h"
#include "engine/CircleCollider2D.h"
#include "engine/GameObject.h"
#include "engine/SpriteLibrary.h"
#include "engine/SpriteRenderer.h"

namespace game {

namespace {
constexpr float kBodyPixelsPerUnit = 190;  // a placeholder body about 0.67 units wide
constexpr float kTouchRadius = 0.48f;

// A copy of a sprite with another scale, so placeholder pictures fit a cell.
engine::SpritePtr Scaled(engine::SpritePtr s, float pixelsPerUnit) {
    // Copied first, because the sprite is held by a shared pointer and a new scale set on it would
    // reach its other holders.
    auto copy = std::make_shared<engine::Sprite>(*s);
    copy->pixelsPerUnit = pixelsPerUnit;
    return copy;
}

engine::SpriteRenderer* AddRenderer(engine::GameObject& parent, const char* name, int order) {
    engine::GameObject* o = engine::GameObject::Create(name, &parent.transform());
    auto* r = o->AddComponent<engine::SpriteRenderer>();
    r->SetSortingOrder(order);
    return r;
}

}  // namespace

engine::Prefab BoardTemplates::UnitTemplate(const std::string& name) {
    // The name is captured by value, since the recipe can run long after this call has returned.
    return engine::Prefab(name, [name](engine::GameObject& root) {
        UnitName kind = EnumText::TryParse<UnitName>(name).value_or(UnitName::None);
        Unit* unit = UnitKindTemplates::AddUnit(root, kind);
        root.AddComponent<engine::CircleCollider2D>(kTouchRadius);
        engine::GameObject* visual = engine::GameObject::Create(kVisual, &root.transform());
        unit->parentVisual = visual;
        // The sorting orders stack the frame: background 0, border 1, body 2 on top.
        unit->spMrgBG = AddRenderer(*visual, kMergeBG, 0);
        unit->spMrgBorder = AddRenderer(*visual, kMergeBorder, 1);
        engine::SpriteRenderer* body = AddRenderer(*visual, kBody, 2);
        body->SetSprite(Scaled(engine::SpriteLibrary::Resolve("Unit/Body[" + name + "]"), kBodyPixelsPerUnit));
        unit->myBody = body->gameObject();
        // Kinds whose component is no UnitAttack get no rig.
        if (auto* attacker = dynamic_cast<UnitAttack*>(unit)) AttackTemplates::AddAttackRig(*attacker, kind, *unit->myBody);
        UnitKindTemplates::Dress(*unit, kind, *unit->myBody);
    });
}

void BoardTemplates::RegisterUnitTemplates(const NodeUnitData& table) {
    for (const std::string& name : table.unitTemplates) {
        if (!EnumText::TryParse<UnitName>(name)) continue;
        engine::Prefab::Register(UnitTemplate(name));
    }
}

NodeParticleObject BoardTemplates::EffectTable() { return EffectTemplates::EffectTable(); }

engine::Prefab BoardTemplates::ManaLevelButton() { return BattleScreens::ManaLevelButton(); }
engine::Prefab BoardTemplates::ManaPowerButton() { return BattleScreens::ManaPowerButton(); }

}  // namespace game
