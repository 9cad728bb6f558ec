/*
 * Brings the panel to the front while it is shown and returns it to its original sibling place
 * when hidden.
 */
#include "cards/DetailSwordPopup.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"

namespace game {

void DetailSwordPopup::Awake() { defaultIndex = transform().GetSiblingIndex(); }

void DetailSwordPopup::Init() {
    if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
    transform().SetAsLastSibling();
}

void DetailSwordPopup::DeActive() {
    if (gameObject()->activeSelf()) gameObject()->SetActive(false);
    // Uses the place stored by Awake, so the siblings' drawing order is restored.
    transform().SetSiblingIndex(defaultIndex);
}

}  // namespace game
