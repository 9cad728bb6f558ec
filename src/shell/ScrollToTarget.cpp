/*
 * Moves the content by the gap between an item and the middle of the screen, so that the item,
 * which travels with it, lands there. The tweened moves first pass Ready, then lock the scroll
 * view, and EndScroll unlocks it on completion. ScrollInTop shares Ready but sets the position
 * directly, without a lock.
 */
#include "shell/ScrollToTarget.h"

#include "data/DSOUi.h"
#include "data/DataController.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Screen.h"
#include "engine/Transform.h"
#include "engine/Tween.h"
#include "engine/TweenTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "progression/RoadTrophy.h"

namespace game {

namespace {
float HalfScreen(int size) { return static_cast<float>(size / 2); }
}  // namespace

bool ScrollToTarget::Ready(engine::GameObject* item) {
    if (!item || !contentPanel) {
        engine::Log::Warning("ScrollToTarget on \"" + gameObject()->name() + "\": no item or no content to scroll");
        return false;
    }
    targetItem = item->GetComponent<engine::ui::RectTransform>();
    // ScrollInTop does not switch the scroll view itself, so unlocking here is what frees a view
    // that the replaced tween had locked.
    if (move_.IsActive()) {  // a new scroll replaces the running one
        move_.Kill();
        SetScrollEnabled(true);
    }
    return true;
}

void ScrollToTarget::Init(engine::GameObject* item, int incDistance) {
    if (!dataUI && DataController::instance) dataUI = DataController::instance->CoreDataUi;
    // Without the data hub, the duration comes from a default-built DSOUi.
    const float duration = dataUI ? dataUI->DurationScroll : DSOUi().DurationScroll;
    ScrollVertical(item, incDistance, duration);
}

// The number's type picks the overload: Init(item, 1) is a distance, Init(item, 1.0f) a duration.
void ScrollToTarget::Init(engine::GameObject* item, float duration) {
    if (!dataUI && DataController::instance) dataUI = DataController::instance->CoreDataUi;
    ScrollVertical(item, 0, duration);
}

void ScrollToTarget::ScrollVertical(engine::GameObject* item, int incDistance, float duration) {
    if (!Ready(item)) return;
    engine::Transform& content = contentPanel->transform();
    const float distance = content.position().y - item->transform().position().y;
    SetScrollEnabled(false);
    // With the content at y 1000, the item at 300, a screen 1080 high and incDistance 100, endY is
    // 540 + 700 - 100 = 1140. The content rises 140 and the item ends at 440, 100 below the
    // middle.
    const float endY = HalfScreen(engine::Screen::height()) + distance - static_cast<float>(incDistance);
    move_ = engine::DOMoveY(content, endY, duration);
    move_.SetEase(Ease)
        .OnUpdate([self = engine::Ref<ScrollToTarget>(this)] {
            if (self) self->CallOfPerUpdate();
        })
        .OnComplete([self = engine::Ref<ScrollToTarget>(this)] {
            if (self) self->EndScroll();
        });
}

// The type argument just selects this overload. Unlike the vertical move, this one does not notify
// the trophy road.
void ScrollToTarget::Init(engine::GameObject* item, float duration, TypeScroller /*typeScroller*/) {
    if (!Ready(item)) return;
    engine::Transform& content = contentPanel->transform();
    const float distance = content.position().x - item->transform().position().x;
    SetScrollEnabled(false);
    const float endX = HalfScreen(engine::Screen::width()) + distance;
    move_ = engine::DOMoveX(content, endX, duration);
    move_.SetEase(Ease).OnComplete([self = engine::Ref<ScrollToTarget>(this)] {
        if (self) self->EndScroll();
    });
}

void ScrollToTarget::ScrollInTop(engine::GameObject* item, int /*incDistance*/) {
    if (!Ready(item)) return;
    // Brings pending layout up to date before the positions and heights below are read.
    engine::ui::Canvas::ForceUpdateCanvases();
    engine::ui::RectTransform* itemRect = targetItem.get();
    engine::ui::RectTransform* viewport = scrollRect ? scrollRect->viewport() : nullptr;
    if (!itemRect || !viewport) {
        engine::Log::Warning("ScrollToTarget on \"" + gameObject()->name() + "\": the item or the viewport has no rectangle");
        return;
    }
    const engine::Vector3 v = viewport->transform().localPosition();
    const engine::Vector3 p = itemRect->transform().localPosition();
    const float hv = viewport->rect().height;
    const float hi = itemRect->rect().height;
    // With the viewport at y 0 and 800 high, and the item at -600 and 100 high, y becomes 50 -
    // (-600 + 400) = 250.
    contentPanel->transform().SetLocalPosition({-(v.x + p.x), hi * 0.5f - (v.y + p.y + hv * 0.5f), 0});
    contentPanel->SyncChain();
}

void ScrollToTarget::CallOfPerUpdate() {
    if (RoadTrophy) RoadTrophy->ChangeScroll();
}

void ScrollToTarget::EndScroll() { SetScrollEnabled(true); }

void ScrollToTarget::SetScrollEnabled(bool on) {
    if (scrollRect) scrollRect->setEnabled(on);
}

}  // namespace game
