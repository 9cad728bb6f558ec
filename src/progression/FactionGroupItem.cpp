/*
 * Stores the faction of a strip picture, then asks the loader for the matching sprite.
 */
#include "progression/FactionGroupItem.h"

#include "data/EnumText.h"
#include "engine/PictureLoader.h"
#include "engine/ui/Image.h"

namespace game {

void FactionGroupItem::Init(game::Grouping grouping) {
    Grouping = grouping;
    SetSprite();
}

void FactionGroupItem::SetSprite() {
    engine::PictureLoader* loader = engine::PictureLoader::Current();
    if (!icon || !loader) return;
    // The callback keeps only a Ref to the icon, so an answer arriving after its removal is
    // dropped.
    loader->LoadSprite("Detail_Unit_" + EnumText::Name(Grouping), [target = icon](engine::SpritePtr sprite) {
        if (engine::ui::Image* image = target.get()) image->SetSprite(std::move(sprite));
    });
}

}  // namespace game
