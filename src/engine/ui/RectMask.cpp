/*
 * Gives the masked object a rectangle on waking if it lacks one.
 */
#include "engine/ui/RectMask.h"

#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

void RectMask::Awake() { RectTransform::Of(gameObject()); }

}  // namespace engine::ui
