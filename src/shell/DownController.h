#pragma once
// The look of the tab bar's buttons: the selected tab wears the `select` picture and grows by
// (sizeX, sizeY) over `duration`; the others wear `unselect` and shrink back to `defultSize`.
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Instance.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Sprite.h"

namespace engine::ui {
class Image;
class RectTransform;
}  // namespace engine::ui

namespace game {

class DownController : public engine::Behaviour {
public:
    static inline DownController* instance = nullptr;

    void Awake() override { engine::RegisterInstance(instance, this); }
    void OnDestroy() override { engine::ClearInstance(instance, this); }

    // The selected look for tab n, the unselected look for every other tab. A tab without a
    // rectangle or an image keeps what it lacks.
    void ChangeTab(int n);

    // The tab buttons' rectangles and images, in tab order.
    std::vector<engine::Ref<engine::ui::RectTransform>> buttonCollection;
    std::vector<engine::Ref<engine::ui::Image>> uiButtonCollection;
    engine::Vector2 defultSize{200, 150};
    float sizeX = 40;
    float sizeY = 20;
    float duration = 0.15f;
    engine::SpritePtr select;
    engine::SpritePtr unselect;
};

}  // namespace game
