#include "battle/actors/BoardTemplates.h"

#include <memory>

#include "battle/UnitManaLevel.h"
#include "battle/UnitManaPower.h"
#include "battle/actors/AttackTemplates.h"
#include "battle/actors/EffectTemplates.h"
#include "battle/actors/UnitAttack.h"
#include "battle/actors/UnitKindTemplates.h"
#include "cards/UnitCard.h"
#include "data/EnumText.h"
#include "data/NodeUnitData.h"
#include "engine/CircleCollider2D.h"
#include "engine/GameObject.h"
#include "engine/SpriteLibrary.h"
#include "engine/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextAnchor.h"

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

engine::Prefab ButtonTemplate(const char* name, bool timedPower) {
    return engine::Prefab(name, [timedPower](engine::GameObject& root) {
        auto* rect = root.AddComponent<engine::ui::RectTransform>();
        rect->SetSizeDelta({170, 210});
        root.AddComponent<engine::ui::Image>()->SetColor(engine::Color::white());
        UnitMana* button = timedPower ? static_cast<UnitMana*>(root.AddComponent<UnitManaPower>())
                                      : static_cast<UnitMana*>(root.AddComponent<UnitManaLevel>());
        auto* card = root.AddComponent<UnitCard>();
        engine::GameObject* back = engine::GameObject::Create("Back", &root.transform());
        auto* backRect = back->AddComponent<engine::ui::RectTransform>();
        backRect->Stretch();
        backRect->SetOffsetMin({8, 8});
        backRect->SetOffsetMax({-8, -8});
        card->imgBack = back->AddComponent<engine::ui::Image>();
        engine::GameObject* pic = engine::GameObject::Create("Picture", &back->transform());
        auto* picRect = pic->AddComponent<engine::ui::RectTransform>();
        picRect->Stretch();
        picRect->SetOffsetMin({12, 40});
        picRect->SetOffsetMax({-12, -12});
        card->imgUnit = pic->AddComponent<engine::ui::Image>();
        engine::GameObject* lvl = engine::GameObject::Create("Level", &root.transform());
        auto* lvlRect = lvl->AddComponent<engine::ui::RectTransform>();
        lvlRect->SetAnchors({0, 0}, {1, 0});
        lvlRect->SetPivot({0.5f, 0});
        lvlRect->SetSizeDelta({0, 40});
        lvlRect->SetAnchoredPosition({0, 6});
        auto* label = lvl->AddComponent<engine::ui::Label>();
        label->SetFontSize(26);
        label->SetText(timedPower ? "" : "1");
        engine::GameObject* numberBack = engine::GameObject::Create("NumberBack", &root.transform());
        auto* numberRect = numberBack->AddComponent<engine::ui::RectTransform>();
        numberRect->SetAnchors({1, 1}, {1, 1});
        numberRect->SetPivot({1, 1});
        numberRect->SetSizeDelta({56, 48});
        numberBack->AddComponent<engine::ui::Image>()->SetColor({0.1f, 0.1f, 0.12f, 0.85f});
        engine::GameObject* number = engine::GameObject::Create("Number", &numberBack->transform());
        number->AddComponent<engine::ui::RectTransform>()->Stretch();
        auto* numberLabel = number->AddComponent<engine::ui::Label>();
        numberLabel->SetFontSize(30);
        numberLabel->SetColor(engine::Color::white());
        numberLabel->SetAlignment(engine::ui::TextAnchor::MiddleCenter);
        numberLabel->SetText("0");
        numberBack->SetActive(false);
        button->UnitCard = card;
        button->backTxtNumber = numberBack;
        button->txtNumber = numberLabel;
    });
}
}  // namespace

engine::Prefab BoardTemplates::UnitTemplate(const std::string& name) {
    return engine::Prefab(name, [name](engine::GameObject& root) {
        UnitName kind = EnumText::TryParse<UnitName>(name).value_or(UnitName::None);
        Unit* unit = UnitKindTemplates::AddUnit(root, kind);
        root.AddComponent<engine::CircleCollider2D>(kTouchRadius);
        engine::GameObject* visual = engine::GameObject::Create(kVisual, &root.transform());
        unit->parentVisual = visual;
        unit->spMrgBG = AddRenderer(*visual, kMergeBG, 0);
        unit->spMrgBorder = AddRenderer(*visual, kMergeBorder, 1);
        engine::SpriteRenderer* body = AddRenderer(*visual, kBody, 2);
        body->SetSprite(Scaled(engine::SpriteLibrary::Resolve("Unit/Body[" + name + "]"), kBodyPixelsPerUnit));
        unit->myBody = body->gameObject();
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

engine::Prefab BoardTemplates::ManaLevelButton() { return ButtonTemplate("UnitManaLevel", false); }
engine::Prefab BoardTemplates::ManaPowerButton() { return ButtonTemplate("UnitManaPower", true); }

}  // namespace game
