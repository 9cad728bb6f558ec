// The scroll-to-item helpers of ExtensionMethods: tween a scroll content so that an item shows.
#include "data/ExtensionMethodsUi.h"
#include "engine/Math.h"
#include "engine/Transform.h"
#include "engine/TweenTransform.h"
#include "engine/ui/RectTransform.h"

namespace game {
namespace {

// In seconds; the overloads that take no duration pass it on.
constexpr float kDefaultScrollDuration = 0.5f;
// A content this close to its goal is left where it is.
constexpr float kCloseEnough = 10.0f;

}  // namespace

void ExtensionMethods::ScrollerVertical(engine::ui::RectTransform* content, engine::ui::RectTransform* target) {
    ScrollerVertical(content, target, kDefaultScrollDuration);
}

void ExtensionMethods::ScrollerVertical(engine::ui::RectTransform* content, engine::ui::RectTransform* target,
                                        float duration) {
    // The target is read on the next line, so it is checked here; content goes on unchecked
    // because Scroller tests it itself.
    if (!target) return;
    Scroller(TypeScroller::Vertical, content, target->transform().localPosition().y, target->sizeDelta().y, duration);
}

void ExtensionMethods::ScrollerHorizintal(engine::ui::RectTransform* content, engine::ui::RectTransform* target) {
    ScrollerHorizintal(content, target, kDefaultScrollDuration);
}

void ExtensionMethods::ScrollerHorizintal(engine::ui::RectTransform* content, engine::ui::RectTransform* target,
                                          float duration) {
    if (!target) return;
    Scroller(TypeScroller::Horizontal, content, target->transform().localPosition().x, target->sizeDelta().x,
             duration);
}

void ExtensionMethods::Scroller(TypeScroller axis, engine::ui::RectTransform* content, float position, float size,
                                float duration) {
    Scroller(axis, content, position, size, engine::Ease::OutBack, duration);
}

// The other scroll helpers end here. Position 300 with size 100 gives t = 350, negated to -350; a
// frame of 800 around a content of 1000 gives a range of -200, so t is raised to -200.
void ExtensionMethods::Scroller(TypeScroller axis, engine::ui::RectTransform* content, float position, float size,
                                engine::Ease ease, float duration) {
    // An enum can hold a value that is no member; without this check anything but Horizontal would
    // be handled as vertical.
    if (axis != TypeScroller::Horizontal && axis != TypeScroller::Vertical) return;
    if (!content) return;
    engine::ui::RectTransform* parent = content->parentRect();
    // The visible size is taken from the grandparent, so a content whose parent has no rectangle
    // above it is not moved.
    engine::ui::RectTransform* frame = parent ? parent->parentRect() : nullptr;
    if (!frame) return;  // no view to scroll within

    const bool horizontal = axis == TypeScroller::Horizontal;
    float t = position + size / 2;
    if (t > 0) t = -t;
    const float range = horizontal ? frame->rect().width - content->rect().width
                                   : frame->rect().height - content->rect().height;
    if (t < range) t = range;

    engine::Transform& tr = content->transform();
    const float current = horizontal ? tr.localPosition().x : tr.localPosition().y;
    const float difference = current - t;
    // With t = -200, a content already at -195 differs by 5 and stays; one at 0 differs by 200 and
    // moves.
    if (difference >= -kCloseEnough && difference <= kCloseEnough) return;
    if (horizontal) engine::DOLocalMoveX(tr, t, duration).SetEase(ease);
    else engine::DOLocalMoveY(tr, t, duration).SetEase(ease);
}

}  // namespace game
