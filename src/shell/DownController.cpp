/*
 * Restyles the whole tab bar for one selected index, walking the image and rectangle lists in
 * parallel and animating size changes with tweens. Unselected tabs are handled first, the selected
 * one last.
 */
#include "shell/DownController.h"

#include <algorithm>

#include "engine/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace game {

namespace {

void Resize(engine::ui::RectTransform* rect, engine::Vector2 size, float seconds) {
    engine::Tweens::ToMember(rect, &engine::ui::RectTransform::sizeDelta, &engine::ui::RectTransform::SetSizeDelta, size,
                             seconds);
}

}  // namespace

void DownController::ChangeTab(int n) {
    // The longer list sets the range, so a tab present in only one list is still updated.
    const size_t count = std::max(buttonCollection.size(), uiButtonCollection.size());
    for (size_t i = 0; i < count; ++i) {
        engine::ui::RectTransform* rect = i < buttonCollection.size() ? buttonCollection[i].get() : nullptr;
        engine::ui::Image* image = i < uiButtonCollection.size() ? uiButtonCollection[i].get() : nullptr;
        if (static_cast<int>(i) == n) continue;
        if (image) image->SetSprite(unselect);
        // A grow still running (a tab left within `duration` of its selection) is stopped too.
        if (rect && (rect->sizeDelta() != defultSize || engine::Tweens::IsTweening(engine::TweenTarget(rect)))) {
            // The running tween is halted first, so the grow and the shrink don't both drive the
            // size.
            engine::Tweens::Pause(engine::TweenTarget(rect));
            Resize(rect, defultSize, duration);
        }
    }
    // With an index outside the lists, the loop has already given every tab the unselected look.
    if (n < 0 || static_cast<size_t>(n) >= count) return;
    if (engine::ui::Image* image = static_cast<size_t>(n) < uiButtonCollection.size() ? uiButtonCollection[n].get() : nullptr)
        image->SetSprite(select);
    // The target is built from defultSize, not the current size, so repeated selection doesn't
    // accumulate: 200x150 plus 40x20 is always 240x170.
    if (engine::ui::RectTransform* rect = static_cast<size_t>(n) < buttonCollection.size() ? buttonCollection[n].get() : nullptr)
        Resize(rect, defultSize + engine::Vector2{sizeX, sizeY}, duration);
}

}  // namespace game
