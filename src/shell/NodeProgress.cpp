/*
 * Looks up the object's own RectTransform on first use and keeps it, trying again while none is
 * found.
 */
#include "shell/NodeProgress.h"

#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace game {

engine::ui::RectTransform* NodeProgress::GetRectTransform() {
    if (!rectTransform) rectTransform = engine::ui::RectTransform::Of(gameObject());
    return rectTransform.get();
}

}  // namespace game
