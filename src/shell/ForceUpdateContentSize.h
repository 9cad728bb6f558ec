#pragma once
// Makes the layout group and the size fitter of its object recompute at the end of the frame,
// after the content changed. Requests made in one frame are merged into one refresh.
#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine::ui {
class ContentSizeFitter;
class LayoutGroup;
}  // namespace engine::ui

namespace game {

class ForceUpdateContentSize : public engine::Behaviour {
public:
    // Refreshes once when the component starts with IsOnce, and on every enable without it.
    void Start() override;
    void OnEnable() override;

    // Requests a refresh at the end of this frame (nothing more when one is pending; nothing
    // while the object is inactive).
    void FixedSize();

    bool IsOnce = true;
    engine::Ref<engine::ui::ContentSizeFitter> ContentSizeFitter;  // the object's own, taken on first use
    engine::Ref<engine::ui::LayoutGroup> LayoutGroup;              // the object's own, looked up once

private:
    engine::Routine Refresh();

    engine::Coroutine pending_;
    bool layoutGroupLooked_ = false;
};

}  // namespace game
