/*
 * Fills the unit hint page: name and description are written at once, while the picture arrives
 * later through the loader. All texts and the picture address are built from the unit's enum name,
 * so renaming a member breaks its lookups.
 */
#include "shop/InfoOffer.h"

#include "data/DataController.h"
#include "data/EnumText.h"
#include "data/NodeDescriptionUnitData.h"
#include "engine/PictureLoader.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "shell/Language.h"

namespace game {

void InfoOffer::Init(UnitName unit) {
    Page::Init();
    unitName = unit;
    const std::string member = EnumText::Name(unit);
    if (unitCharecter)
        if (engine::PictureLoader* loader = engine::PictureLoader::Current())
            loader->LoadSprite("UIUnit[" + member + "]", [target = unitCharecter](engine::SpritePtr sprite) {
                // The page may be gone when the picture arrives, so the captured Ref is resolved
                // here and a null one drops the sprite.
                if (engine::ui::Image* image = target.get()) image->SetSprite(std::move(sprite));
            });
    const std::string name = Language::GetValue("NameUnit" + member);
    if (title) title->SetText(name);
    const std::string key = "InfoOffer_" + member;
    std::string text = Language::GetValue(key);
    // A text equal to its own key is taken as missing.
    if (text == key) {
        // No hint of its own: the unit's description.
        const DataController* data = DataController::instance;
        text = data && data->nodeDescriptionUnitData ? data->nodeDescriptionUnitData->GetData(unit)
                                                     : std::string(NodeDescriptionUnitData::kComingSoon);
    }
    if (description) description->SetText(text);
}

}  // namespace game
