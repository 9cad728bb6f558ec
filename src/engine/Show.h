#pragma once
// Shows or hides the object a link points at: a game object, or the object of a component;
// nothing when the link is empty. Setting an object to the state it has already changes nothing.
#include <type_traits>

#include "engine/GameObject.h"
#include "engine/Object.h"

namespace engine {

inline void Show(GameObject* o, bool on) {
    if (o) o->SetActive(on);
}

template <class T>
void Show(const Ref<T>& part, bool on) {
    if constexpr (std::is_same_v<T, GameObject>) Show(part.get(), on);
    else if (T* p = part.get()) Show(p->gameObject(), on);
}

}  // namespace engine
