/*
 * Registers the collider with the scene's Physics2D while enabled, and places its centre through
 * the object's full transform.
 */
#include "engine/Collider2D.h"

#include "engine/GameObject.h"
#include "engine/Physics2D.h"
#include "engine/Rigidbody2D.h"
#include "engine/Scene.h"

namespace engine {

Vector2 Collider2D::WorldCenter() const { return transform().TransformPoint(Vector3(offset_)); }

Rigidbody2D* Collider2D::attachedRigidbody() const { return gameObject() ? gameObject()->GetComponentInParent<Rigidbody2D>() : nullptr; }

void Collider2D::OnEnable() {
    if (Scene* s = gameObject()->scene()) s->GetSystem<Physics2D>().Add(this);
}

void Collider2D::OnDisable() {
    if (Scene* s = gameObject()->scene()) s->GetSystem<Physics2D>().Remove(this);
}

// The qualified name runs just this class's removal and not a subclass's override.
void Collider2D::OnDestroy() { Collider2D::OnDisable(); }

}  // namespace engine
