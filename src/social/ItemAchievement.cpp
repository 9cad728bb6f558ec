/*
 * Makes the badge view visible and gives its image the badge's picture, which the picture loader
 * hands over in a callback.
 */
#include "social/ItemAchievement.h"

#include "data/DSOUi.h"
#include "data/DataController.h"
#include "engine/GameObject.h"
#include "engine/PictureLoader.h"
#include "engine/ui/Image.h"

namespace game {

void ItemAchievement::Init(Achievement achievement) {
    shown = achievement;
    if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
    if (!DSOUi && DataController::instance) DSOUi = DataController::instance->CoreDataUi;
    const std::string picture = DSOUi ? DSOUi->GetSpriteAchievement(achievement) : std::string();
    engine::PictureLoader* loader = engine::PictureLoader::Current();
    // The image keeps its earlier sprite on this path.
    if (picture.empty() || !imgIcon || !loader) return;
    loader->LoadSprite(picture, [self = engine::Ref<ItemAchievement>(this), achievement](engine::SpritePtr sprite) {
        // The view may be gone or already showing another badge by now, in which case the picture
        // is dropped.
        ItemAchievement* view = self.get();
        if (view && view->shown == achievement && view->imgIcon) view->imgIcon->SetSprite(std::move(sprite));
    });
}

}  // namespace game
