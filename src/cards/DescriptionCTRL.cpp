/*
 * Fills and shows the description popup for a unit or a hero. Both Init overloads call Open first,
 * which fetches the shared data, moves the popup in front and activates it; the picture, name and
 * text are then written from that data.
 */
#include "cards/DescriptionCTRL.h"

#include <optional>
#include <string>

#include "battle/actors/HeroDataCTRL.h"
#include "battle/actors/NodeHeroData.h"
#include "data/DataController.h"
#include "data/EnumText.h"
#include "data/NodeDescriptionUnitData.h"
#include "data/NodeUnitData.h"
#include "data/UnitDataCTRL.h"
#include "engine/GameObject.h"
#include "engine/SpriteLibrary.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "shell/Language.h"

namespace game {

namespace {

void Write(const engine::Ref<engine::ui::Label>& label, const std::string& text) {
    if (engine::ui::Label* l = label.get()) l->SetText(text);
}

}  // namespace

void DescriptionCTRL::Init(UnitName unit) {
    Open();
    // Stays empty when no picture is found, and is assigned all the same, so the picture of the
    // previous unit does not remain.
    engine::SpritePtr picture;
    if (unitData)
        if (std::optional<std::string> name = unitData->GetImg(unit)) picture = engine::SpriteLibrary::Resolve(*name);
    if (imgUnit) imgUnit->SetSprite(std::move(picture));
    Write(txtNameUnit, Language::GetValue("NameUnit" + EnumText::Name(unit)));
    Write(txtDescription, descriptionUnitData ? descriptionUnitData->GetData(unit)
                                              : std::string(NodeDescriptionUnitData::kComingSoon));
}

void DescriptionCTRL::Init(HeroType hero) {
    Open();
    engine::SpritePtr picture;
    // Hero pictures come from the hero controller, which is asked anew each time and not kept like
    // the unit data.
    if (HeroDataCTRL* heroes = HeroDataCTRL::ins; heroes && heroes->heroData)
        picture = heroes->heroData->GetGamePlayImage(hero, true);
    if (imgUnit) imgUnit->SetSprite(std::move(picture));
    Write(txtNameUnit, HeroDataCTRL::GetHeroName(hero));
    Write(txtDescription, descriptionUnitData ? descriptionUnitData->GetData(hero)
                                              : std::string(NodeDescriptionUnitData::kComingSoon));
}

void DescriptionCTRL::Close() {
    if (gameObject()->activeSelf()) gameObject()->SetActive(false);
}

void DescriptionCTRL::Open() {
    // Must come before the caller reads unitData or descriptionUnitData.
    Fetch();
    transform().SetAsLastSibling();
    if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
}

// Only what is still missing is fetched, so a source that was not ready at one opening is tried
// again at the next.
void DescriptionCTRL::Fetch() {
    if (!unitData && UnitDataCTRL::ins) unitData = UnitDataCTRL::ins->NodeUnitData;
    if (!descriptionUnitData && DataController::instance)
        descriptionUnitData = DataController::instance->nodeDescriptionUnitData;
}

}  // namespace game
