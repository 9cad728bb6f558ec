/*
 * Keeps templates in one process-wide map and builds them in the current scene by running the
 * builder on a new root object.
 */
#include "engine/Prefab.h"

#include <map>

#include "engine/Log.h"
#include "engine/Scene.h"

namespace engine {

namespace {
std::map<std::string, Prefab, std::less<>>& Registry() {
    static std::map<std::string, Prefab, std::less<>> r;
    return r;
}
}  // namespace

GameObject* Prefab::Instantiate(Transform* parent) const {
    Scene* s = Scene::Current();
    if (!s || !builder_) {
        Log::Error("Prefab::Instantiate: " + std::string(!s ? "no scene" : "empty template ") + name_);
        return nullptr;
    }
    Scene::ConstructionScope scope(*s);
    GameObject* root = s->CreateObject(name_, parent);
    builder_(*root);
    return root;
}

GameObject* Prefab::Instantiate(Vector3 position, Transform* parent) const {
    Scene* s = Scene::Current();
    if (!s) return nullptr;
    // This outer scope spans the nested call's own, so the position is set before construction
    // ends and Awake can rely on it.
    Scene::ConstructionScope scope(*s);
    GameObject* o = Instantiate(parent);
    if (o) o->transform().SetPosition(position);
    return o;
}

void Prefab::Register(Prefab prefab) {
    std::string key = prefab.name();
    // The key is copied before the move empties the prefab. Registering a name again replaces the
    // template in place, so pointers from Find then show the new one.
    Registry()[key] = std::move(prefab);
}

const Prefab* Prefab::Find(std::string_view name) {
    auto it = Registry().find(name);
    return it == Registry().end() ? nullptr : &it->second;
}

void Prefab::ClearRegistry() { Registry().clear(); }

}  // namespace engine
