#pragma once
// A hero's card: the hero's picture ("UIHero[<hero>]") and name, unlocked or locked.
#include "battle/actors/HeroData.h"
#include "engine/Behaviour.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Image;
class Label;
}  // namespace engine::ui

namespace game {

class AnimationPupup;

class HeroUnitCard : public engine::Behaviour {
public:
    // Shows the hero of the record; a locked card shows its lock.
    void Init(const HeroData& record, bool isUnlocked);
    // Starts the card's pop-in, when it has the widget.
    void AnimPopUp();

    HeroType hero = HeroType::None;
    engine::Ref<engine::ui::Image> imgHero;
    engine::Ref<engine::ui::Label> txtName;
    engine::Ref<engine::GameObject> objLock;
    engine::Ref<engine::GameObject> selectInfo;  // the selected look's info group
    engine::Ref<AnimationPupup> popUp;
};

}  // namespace game
