#include "cards/HeroCard.h"

#include <string>

#include "data/EnumText.h"
#include "engine/GameObject.h"
#include "engine/SpriteLibrary.h"
#include "engine/ui/Image.h"

namespace game {

void HeroCard::Init(HeroType _hero) {
    hero = _hero;
    engine::ui::Image* image = imgHero ? imgHero.get() : gameObject()->GetComponent<engine::ui::Image>();
    if (image) image->SetSprite(engine::SpriteLibrary::Resolve("UIHero[" + std::string(EnumText::Name(hero)) + "]"));
    if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
}

}  // namespace game
