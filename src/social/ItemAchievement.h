#pragma once
// A badge view: the picture of one league placement badge.
#include <memory>

#include "backend/Achievement.h"
#include "engine/Behaviour.h"
#include "engine/Object.h"

namespace engine::ui {
class Image;
}

namespace game {

class DSOUi;

class ItemAchievement : public engine::Behaviour {
public:
    // Shows the view with the badge's picture (none for a badge without one).
    void Init(Achievement achievement);

    engine::Ref<engine::ui::Image> imgIcon;
    std::shared_ptr<game::DSOUi> DSOUi;  // the interface designer data, taken from the data hub on first use
    Achievement shown = Achievement::None;
};

}  // namespace game
