#pragma once
// The chest of the opening screen: its open and closed pictures by chest kind, and its animator,
// whose opening state "open" calls AnimShowPrize (an event of the clip) to reveal a prize.
#include <string>
#include <utility>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "shop/ChestType.h"

namespace engine {
class Animator;
}
namespace engine::ui {
class Image;
}

namespace game {

class AnimOpenChestController;

class SetOpeningChast : public engine::Behaviour {
public:
    static constexpr const char* kShowPrizeEvent = "AnimShowPrize";

    // Routes the clip's reveal event to the opening screen.
    void Awake() override;

    // Restarts the animator (off, then on) and takes the pictures of every pair of that kind.
    void Init(ChestType type);
    // Plays the animator state on its only layer from that point (0 its start, 1 its end).
    void PlayAnim(const std::string& state, float normalizedTime);
    // Switches the animator on or off (only when it differs).
    void ActiveAnim(bool on);

    // Chest kind -> [0] the open picture, [1] the closed one.
    std::vector<std::pair<ChestType, std::vector<std::string>>> chestSpriteCollection;
    engine::Ref<engine::ui::Image> open;
    engine::Ref<engine::ui::Image> close;
    engine::Ref<engine::Animator> animator;
    engine::Ref<AnimOpenChestController> controller;
};

}  // namespace game
