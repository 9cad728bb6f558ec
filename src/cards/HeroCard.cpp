/*
 * Turns a hero into a picture address and puts that sprite on the card's image, through the
 * picture loader when there is one, else straight from the sprite library.
 */
#include "cards/HeroCard.h"

#include <string>

#include "data/EnumText.h"
#include "engine/GameObject.h"
#include "engine/PictureLoader.h"
#include "engine/SpriteLibrary.h"
#include "engine/ui/Image.h"

namespace game {

void HeroCard::Init(HeroType _hero) {
    hero = _hero;
    engine::ui::Image* image = imgHero ? imgHero.get() : gameObject()->GetComponent<engine::ui::Image>();
    const std::string address = "Hero[" + EnumText::Name(hero) + "]";
    if (engine::PictureLoader* loader = engine::PictureLoader::Current(); loader && image) {
        // Captures a Ref instead of the raw pointer, since the image may be gone when the sprite
        // arrives; a null sprite leaves the old picture.
        loader->LoadSprite(address, [target = engine::Ref<engine::ui::Image>(image)](engine::SpritePtr sprite) {
            if (engine::ui::Image* i = target.get(); i && sprite) i->SetSprite(sprite);
        });
    } else if (image) {
        image->SetSprite(engine::SpriteLibrary::Resolve(address));
    }
    if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
}

}  // namespace game
