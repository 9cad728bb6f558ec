/*
 * Fills the popup's grid from the unit table or the hero table, keeping its cards between
 * openings. Both ways in call Open first, which hides the cards of earlier openings, and then take
 * card after card from CardAt, which makes a new one when the pool is too short. A shorter list
 * therefore leaves the surplus cards hidden.
 */
#include "cards/ShowCardWithRarity.h"

#include "battle/actors/HeroDataCTRL.h"
#include "cards/HeroUnitCard.h"
#include "cards/UnitCard.h"
#include "data/EnumText.h"
#include "data/UnitDataCTRL.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/ui/Label.h"
#include "shell/Authorization.h"
#include "shell/Language.h"
#include "shell/UiScaleStartByIndex.h"

namespace game {
namespace {

// Grows the pool until index i exists: with 3 cards and i = 3 it makes one more. Null means that
// the template failed or the pooled card is gone, and the callers then stop filling.
template <class Card>
Card* CardAt(std::vector<engine::Ref<Card>>& cards, size_t i, const engine::Prefab& prefab, engine::Transform* parent) {
    while (cards.size() <= i) {
        engine::GameObject* made = prefab.valid() ? prefab.Instantiate(parent) : nullptr;
        Card* card = made ? made->GetComponent<Card>() : nullptr;
        if (!card) {
            engine::Log::Error("ShowCardWithRarity: the card template makes no card");
            return nullptr;
        }
        made->SetActive(false);  // shown once its pop-in is set, so the pop-in uses it
        cards.emplace_back(card);
    }
    return cards[i].get();
}

void Hide(engine::GameObject* o) {
    if (o && o->activeSelf()) o->SetActive(false);
}

}  // namespace

void ShowCardWithRarity::Open() {
    Page::Init();
    transform().SetAsLastSibling();
    // Both pools are hidden whichever list follows, because unit and hero cards share one parent
    // and would otherwise show together.
    for (const auto& card : unitCardCollection)
        if (card) Hide(card->gameObject());
    for (const auto& card : heroCardCollection)
        if (card) Hide(card->gameObject());
}

void ShowCardWithRarity::Init(Rarity rarity) {
    Open();
    if (txtTitle) txtTitle->SetText(Language::GetValue("Title_ShowCards_" + EnumText::Name(rarity)));
    // Without the unit table the page stays open with its title and no cards.
    if (!UnitDataCTRL::ins) return;
    // With no signed-in user to ask, every unit below is drawn as not owned.
    const profile* user = Authorization::Instance ? &Authorization::Instance->user : nullptr;
    const auto records = UnitDataCTRL::ins->GetRarityCollection(rarity);
    for (size_t i = 0; i < records.size(); ++i) {
        UnitCard* card = CardAt(unitCardCollection, i, itemCardUnit, parent ? &parent->transform() : nullptr);
        if (!card) return;
        engine::GameObject* object = card->gameObject();
        if (auto* pop = object->GetComponent<UiScaleStartByIndex>()) pop->Init(true, {0, 0, 0}, 0.6f, 0.05f);
        if (!object->activeSelf()) object->SetActive(true);
        const UnitName unit = records[i]->_unit;
        const bool owned = user && user->CheckMyUnits(unit);
        card->Init(unit, false, !owned, false, true, false, false);
    }
}

void ShowCardWithRarity::InitHero() {
    Open();
    if (txtTitle) txtTitle->SetText("قهرمان ها");
    if (!HeroDataCTRL::ins) return;
    const std::vector<HeroData> heroes = HeroDataCTRL::ins->GetHeroCollection();
    for (size_t i = 0; i < heroes.size(); ++i) {
        HeroUnitCard* card = CardAt(heroCardCollection, i, itemCardHero, parent ? &parent->transform() : nullptr);
        if (!card) return;
        card->Init(heroes[i], true);
    }
}

}  // namespace game
