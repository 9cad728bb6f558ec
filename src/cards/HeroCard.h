#pragma once
// A hero's picture card ("Hero[<hero>]", loaded asynchronously), as the arena road shows what an
// arena unlocks.
#include "battle/actors/HeroType.h"
#include "engine/Behaviour.h"
#include "engine/Object.h"

namespace engine::ui {
class Image;
}

namespace game {

class HeroCard : public engine::Behaviour {
public:
    // Shows the card and loads the hero's picture into it.
    void Init(HeroType hero);

    HeroType hero{};
    engine::Ref<engine::ui::Image> imgHero;  // the picture; the card's own image when unset
};

}  // namespace game
