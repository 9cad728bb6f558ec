/*
 * Moves its object with the pointer between press and release. The press stores an offset that
 * each drag step adds back, and the release undoes the lift.
 */
#include "DemoDraggable.h"

#include "engine/AudioClipLibrary.h"
#include "engine/AudioSource.h"
#include "engine/GameObject.h"
#include "engine/SpriteRenderer.h"

namespace game {

void DemoDraggable::OnPointerDown(const engine::WorldPointer& p) {
    dragging_ = true;
    // Keeps the grabbed spot under the pointer: centre x 2.0 pressed at 2.3 stores -0.3, so a drag
    // to 5.3 gives 5.0.
    grab_ = transform().position() - p.world;
    transform().SetLocalScale({1.15f, 1.15f, 1});
    for (auto* r : gameObject()->GetComponentsInChildren<engine::SpriteRenderer>()) r->SetSortingOrder(r->sortingOrder() + 10);
}

void DemoDraggable::OnDrag(const engine::WorldPointer& p) {
    if (dragging_) transform().SetPosition(p.world + grab_);
}

void DemoDraggable::OnPointerUp(const engine::WorldPointer& /*p*/) {
    // Without this check, a release with no press would lower the sorting orders by 10.
    if (!dragging_) return;
    dragging_ = false;
    transform().SetLocalScale({1, 1, 1});
    for (auto* r : gameObject()->GetComponentsInChildren<engine::SpriteRenderer>()) r->SetSortingOrder(r->sortingOrder() - 10);
    if (auto* a = player.get()) a->PlayOneShot(engine::AudioClipLibrary::Get("DragUnit"));
}

}  // namespace game
