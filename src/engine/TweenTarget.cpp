/*
 * Fills in the key, the weak life link and the log owner of a tween's target; a null pointer
 * leaves the target empty.
 */
#include "engine/TweenTarget.h"

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"

namespace engine {

TweenTarget::TweenTarget(const Object* object) {
    if (!object) return;
    key = object;
    life = object->LifeToken();
    // Log lines name a component by its game object.
    const auto* component = dynamic_cast<const Behaviour*>(object);
    owner = component && component->gameObject() ? component->gameObject() : object;
    hasTarget = true;
}

TweenTarget::TweenTarget(const Transform& transform) {
    // Without a game object only the key is set: hasTarget stays false, so Expired() never answers
    // true.
    key = &transform;
    if (const GameObject* o = transform.gameObject()) {
        life = o->LifeToken();
        owner = o;
        hasTarget = true;
    }
}

TweenTarget::TweenTarget(const Transform* transform) {
    if (transform) *this = TweenTarget(*transform);
}

}  // namespace engine
