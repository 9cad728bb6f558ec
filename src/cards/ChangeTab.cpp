/*
 * Switches the grouping of the unit cards and repaints the strip of icons to match. Change checks
 * the index, runs the chosen button's grouping and passes the index on to ChangeStatus, which can
 * also be called alone to change just the look.
 */
#include "cards/ChangeTab.h"

#include <string>

#include "cards/TabChangeGroupingUnit.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"

namespace game {

namespace {

// The marker image on the icon's parent.
void Mark(engine::ui::Image* icon, bool on) {
    // The marker is written only when its state differs. An icon without a parent, or a parent
    // without an image, is passed over.
    engine::Transform* parent = icon ? icon->transform().parent() : nullptr;
    auto* marker = parent ? parent->gameObject()->GetComponent<engine::ui::Image>() : nullptr;
    if (marker && marker->enabled() != on) marker->setEnabled(on);
}

}  // namespace

void ChangeTab::Change(int index) {
    if (index < 0 || index >= static_cast<int>(TabChangeGroupingUnit.size())) {
        engine::Log::Error("ChangeTab: no grouping button " + std::to_string(index) + " of " +
                           std::to_string(TabChangeGroupingUnit.size()));
        return;
    }
    // The member list has the same name as the class, so the type needs its namespace here. An
    // empty entry skips the grouping, but the strip is still repainted.
    if (game::TabChangeGroupingUnit* button = TabChangeGroupingUnit[static_cast<size_t>(index)].get())
        button->ChangeGrouping();
    ChangeStatus(index);
}

void ChangeTab::ChangeStatus(int select) {
    for (size_t i = 0; i < iconCollection.size(); ++i) {
        engine::ui::Image* icon = iconCollection[i].get();
        if (!icon) continue;
        const bool chosen = static_cast<int>(i) == select;
        Mark(icon, chosen);
        // With index 2 of four, icon 2 gets alpha 1 and the others about 0.5. With index 0 all
        // four get alpha 1, yet only icon 0 is marked.
        ChangeStatusImage(icon, select == 0 || chosen);
    }
}

void ChangeTab::ChangeStatusImage(engine::ui::Image* image, bool on) {
    if (!image) return;
    // Starts from white, so any earlier tint of the icon is replaced.
    engine::Color c = engine::Color::white();
    c.a = on ? 1.0f : kDimmed;
    image->SetColor(c);
}

}  // namespace game
