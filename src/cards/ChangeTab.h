#pragma once
// The grouping strip of the unit-cards tab: one button per grouping, each with its icon. The
// chosen button's icon is marked; with All chosen no icon is dimmed, otherwise every other icon is.
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"

namespace engine::ui {
class Image;
}

namespace game {

class TabChangeGroupingUnit;

class ChangeTab : public engine::Behaviour {
public:
    static constexpr float kDimmed = 128.0f / 255.0f;

    // Shows the grouping of the button at `index`, then marks that button (the buttons' action).
    void Change(int index);
    // The strip's look for the button at `select` (0 is All).
    void ChangeStatus(int select);
    // Alpha 1, or the dimmed alpha, on one image.
    static void ChangeStatusImage(engine::ui::Image* image, bool on);

    // One icon per button, in button order; each icon's parent carries the marker image.
    std::vector<engine::Ref<engine::ui::Image>> iconCollection;
    std::vector<engine::Ref<game::TabChangeGroupingUnit>> TabChangeGroupingUnit;
};

}  // namespace game
