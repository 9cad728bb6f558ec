/*
 * Takes a snapshot of a rectangle's active flag, position, rotation, scale and size on
 * construction and writes it back on Reset. Reset leaves the snapshot unchanged, so it can be
 * repeated.
 */
#include "shell/ObjectDefult.h"

#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace game {

// Position and size are two-dimensional but kept in three-component vectors with z at 0; Reset
// drops the z again. A rectangle without an object counts as inactive.
ObjectDefult::ObjectDefult(engine::ui::RectTransform& rect)
    : RectTransform(&rect),
      defultActive(rect.gameObject() && rect.gameObject()->activeSelf()),
      defultAnchoredPosition(rect.anchoredPosition().x, rect.anchoredPosition().y, 0),
      defultRotation(rect.transform().localEulerAngles()),
      defultLocalScale(rect.transform().localScale()),
      defultSizeDelta(rect.sizeDelta().x, rect.sizeDelta().y, 0),
      IsRect(true) {}

void ObjectDefult::Reset() const {
    engine::ui::RectTransform* rect = RectTransform.get();
    // Nothing is restored once the rectangle is gone.
    if (!rect || !IsRect) return;
    // Here and below a value is written only when it differs, so resetting an unchanged object
    // calls no setters.
    if (engine::GameObject* o = rect->gameObject(); o && o->activeSelf() != defultActive) o->SetActive(defultActive);
    const engine::Vector2 position{defultAnchoredPosition.x, defultAnchoredPosition.y};
    if (rect->anchoredPosition() != position) rect->SetAnchoredPosition(position);
    const engine::Vector3 euler = rect->transform().localEulerAngles();
    if (euler.x != defultRotation.x || euler.y != defultRotation.y || euler.z != defultRotation.z)
        rect->transform().SetLocalEulerAngles(defultRotation);
    if (rect->transform().localScale() != defultLocalScale) rect->transform().SetLocalScale(defultLocalScale);
    const engine::Vector2 size{defultSizeDelta.x, defultSizeDelta.y};
    if (rect->sizeDelta() != size) rect->SetSizeDelta(size);
}

}  // namespace game
