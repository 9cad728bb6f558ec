/*
 * Defers a layout rebuild to the end of the frame through a single coroutine, whose handle in
 * pending_ lets FixedSize ignore repeated requests.
 */
#include "shell/ForceUpdateContentSize.h"

#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutGroup.h"

namespace game {

void ForceUpdateContentSize::Start() {
    if (IsOnce) FixedSize();
}

void ForceUpdateContentSize::OnEnable() {
    if (!IsOnce) FixedSize();
}

void ForceUpdateContentSize::FixedSize() {
    // A refresh stopped by the object's deactivation no longer counts as pending.
    if (IsRunning(pending_) || !gameObject()->activeInHierarchy()) return;
    pending_ = StartCoroutine(Refresh());
}

engine::Routine ForceUpdateContentSize::Refresh() {
    // Waiting first also lets FixedSize store the handle before the last line of this routine
    // clears it.
    co_await engine::WaitForEndOfFrame();
    engine::ui::Canvas::ForceUpdateCanvases();
    // The flag keeps an object without a layout group from being searched on every refresh.
    if (!layoutGroupLooked_) {
        layoutGroupLooked_ = true;
        if (!LayoutGroup) LayoutGroup = gameObject()->GetComponent<engine::ui::LayoutGroup>();
    }
    if (engine::ui::LayoutGroup* group = LayoutGroup.get()) {
        group->setEnabled(false);
        group->setEnabled(true);
    }
    // The second pass applies the group's new layout before the fitter is switched off and on.
    engine::ui::Canvas::ForceUpdateCanvases();
    if (!ContentSizeFitter) ContentSizeFitter = gameObject()->GetComponent<engine::ui::ContentSizeFitter>();
    if (engine::ui::ContentSizeFitter* fitter = ContentSizeFitter.get()) {
        fitter->setEnabled(false);
        fitter->setEnabled(true);
    }
    pending_ = {};
}

}  // namespace game
