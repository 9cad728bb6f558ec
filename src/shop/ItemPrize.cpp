/*
 * Picture loading shared by prize tiles, plus the taken tick. LoadPicture returns a request number
 * that the caller keeps and hands to CancelPicture before loading again; 0 means nothing is
 * pending.
 */
#include "shop/ItemPrize.h"

#include "engine/GameObject.h"
#include "engine/PictureLoader.h"
#include "engine/SpriteLibrary.h"
#include "engine/ui/Image.h"

namespace game {

void ItemPrize::Taked(bool taken) {
    if (engine::GameObject* tick = tikeIsTaked.get())
        if (tick->activeSelf() != taken) tick->SetActive(taken);
}

void ItemPrize::CancelPicture(uint64_t& request) {
    if (request != 0)
        if (engine::PictureLoader* loader = engine::PictureLoader::Current()) loader->Cancel(request);
    // Reset through the reference, so cancelling twice is harmless.
    request = 0;
}

uint64_t ItemPrize::LoadPicture(engine::ui::Image* image, const std::string& address) {
    if (!image) return 0;
    if (address.empty()) {
        // An empty address clears the old picture but leaves the image's visibility alone.
        image->SetSprite(nullptr);
        return 0;
    }
    engine::Ref<engine::ui::Image> target(image);
    auto show = [target](engine::SpritePtr sprite) {
        engine::ui::Image* img = target.get();
        if (!img) return;
        img->SetSprite(std::move(sprite));
        if (!img->gameObject()->activeSelf()) img->gameObject()->SetActive(true);
    };
    if (engine::PictureLoader* loader = engine::PictureLoader::Current()) return loader->LoadSprite(address, std::move(show));
    // With no loader the sprite is resolved on the spot, leaving nothing to cancel.
    show(engine::SpriteLibrary::Resolve(address));
    return 0;
}

}  // namespace game
