#include "battle/actors/BoardTemplates.h"

#include <memory>
#include <type_traits>

#include "battle/BattleScreens.h"
#include "battle/actors/Drum.h"
#include "battle/actors/EffectStatic.h"
#include "battle/actors/EffectTimeHideController.h"
#include "battle/actors/Engineer.h"
#include "battle/actors/Hex.h"
#include "battle/actors/UnitAttack.h"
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

Unit* AddUnitFor(engine::GameObject& root, UnitName kind) {
    switch (kind) {
        case UnitName::engineer: return root.AddComponent<Engineer>();
        case UnitName::drum: return root.AddComponent<Drum>();
        case UnitName::Hex: return root.AddComponent<Hex>();
        default: return root.AddComponent<UnitAttack>();
    }
}

template <class Effect>
engine::Prefab EffectTemplate(EffectOnCell kind, float seconds, float offsetY, float scale) {
    std::string key = EnumText::Name(kind);
    return engine::Prefab("Effect_" + key, [kind, key, seconds, offsetY, scale](engine::GameObject& root) {
        if constexpr (std::is_same_v<Effect, EffectTimeHideController>)
            root.AddComponent<EffectTimeHideController>(seconds);
        else
            root.AddComponent<Effect>();
        engine::GameObject* pic = engine::GameObject::Create("Picture", &root.transform());
        pic->transform().SetLocalPosition({0, offsetY, 0});
        pic->transform().SetLocalScale({scale, scale, 1});
        auto* r = pic->AddComponent<engine::SpriteRenderer>();
        r->SetSortingOrder(10);
        r->SetSprite(Scaled(engine::SpriteLibrary::Resolve("Battle/CellEffect[" + key + "]"), 400));
        r->SetColor({1, 1, 1, 0.85f});
        root.SetActive(false);
        (void)kind;
    });
}

}  // namespace

engine::Prefab BoardTemplates::UnitTemplate(const std::string& name) {
    return engine::Prefab(name, [name](engine::GameObject& root) {
        UnitName kind = EnumText::TryParse<UnitName>(name).value_or(UnitName::None);
        Unit* unit = AddUnitFor(root, kind);
        root.AddComponent<engine::CircleCollider2D>(kTouchRadius);
        engine::GameObject* visual = engine::GameObject::Create(kVisual, &root.transform());
        unit->parentVisual = visual;
        unit->spMrgBG = AddRenderer(*visual, kMergeBG, 0);
        unit->spMrgBorder = AddRenderer(*visual, kMergeBorder, 1);
        engine::SpriteRenderer* body = AddRenderer(*visual, kBody, 2);
        body->SetSprite(Scaled(engine::SpriteLibrary::Resolve("Unit/Body[" + name + "]"), kBodyPixelsPerUnit));
        unit->myBody = body->gameObject();
    });
}

void BoardTemplates::RegisterUnitTemplates(const NodeUnitData& table) {
    for (const std::string& name : table.unitTemplates) {
        if (!EnumText::TryParse<UnitName>(name)) continue;
        engine::Prefab::Register(UnitTemplate(name));
    }
}

NodeParticleObject BoardTemplates::EffectTable() {
    NodeParticleObject table;
    // States: shown while they last, a small mark above the unit.
    for (EffectOnCell k : {EffectOnCell::SentryDmgInc, EffectOnCell::HexInSide, EffectOnCell::AttackSpeedReduction,
                           EffectOnCell::AttackSpeedInc, EffectOnCell::ShamanPetOnUnit, EffectOnCell::StunUnit,
                           EffectOnCell::Sleep, EffectOnCell::MonkManaUp})
        table.effectCollectio.emplace_back(k, EffectTemplate<EffectStatic>(k, 0, 0.42f, 1));
    // Events: a short flash over the cell.
    for (EffectOnCell k : {EffectOnCell::ManaPowerUp, EffectOnCell::DestroyUnit, EffectOnCell::DecUnitWithShaman,
                           EffectOnCell::IncMana, EffectOnCell::PlantingUnit, EffectOnCell::SpawnUnit,
                           EffectOnCell::Merge})
        table.effectCollectio.emplace_back(k, EffectTemplate<EffectTimeHideController>(k, 0.45f, 0, 2.2f));
    return table;
}

engine::Prefab BoardTemplates::ManaLevelButton() { return BattleScreens::ManaLevelButton(); }
engine::Prefab BoardTemplates::ManaPowerButton() { return BattleScreens::ManaPowerButton(); }

}  // namespace game
