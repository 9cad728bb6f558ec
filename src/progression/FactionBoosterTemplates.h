#pragma once
// The object templates of the faction booster, declared screens registered by name: the
// booster preview of the cards page, the booster window with its faction and booster strips, and
// the two strip items.
#include "engine/Prefab.h"

namespace engine {
class Transform;
}

namespace game {

class UiCtrl;

class FactionBoosterTemplates {
public:
    // "FactionBlessingPreview": the preview panel (FactionBlessingPreviewController) with its lock
    // view (lock text and grey icons) and unlocked view (name, countdown, faction and booster
    // pictures).
    static engine::Prefab Preview();
    // "FactionBlessingWindow": the window over the whole screen (FactionBlessingWindowController):
    // title, countdown, the horizontally scrolling faction strip, the booster strip and a close
    // button.
    static engine::Prefab Window();
    // "FactionGroupItem", "FactionBoosterItem": one picture of each strip.
    static engine::Prefab GroupItem();
    static engine::Prefab BoosterItem();

    // Registers every template above under its name (an earlier one is replaced).
    static void Register();
    // Registers the templates, makes the preview under `previewParent` and the window (hidden)
    // under `windowParent`, links the two and hands them to the hub.
    static void Install(UiCtrl& hub, engine::Transform* previewParent, engine::Transform* windowParent);
};

}  // namespace game
