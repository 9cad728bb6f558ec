#pragma once
// The client's screens, popups and list rows by name: templates registered once (each subsystem's
// Register, and ClientScreens::RegisterAll for all of them) and built on demand, any number of
// times. The page stack builds pages from here; lists build rows; pools copy rows as object
// templates. Every registered template is built by the test of every screen.
#include <string>
#include <string_view>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Prefab.h"
#include "engine/ui/ScreenTemplate.h"

namespace engine {
class Scene;
}

namespace engine::ui {

class RectTransform;

// One built screen: its root and what went wrong while it was built (already logged).
struct ScreenInstance {
    Ref<GameObject> root;
    std::vector<std::string> errors;

    bool ok() const { return root && errors.empty(); }
    // A component of the root (the controller).
    template <class T>
    T* Get() const {
        GameObject* r = root.get();
        return r ? r->GetComponent<T>() : nullptr;
    }
};

class ScreenRegistry {
public:
    // Adds the template, replacing one of the same name.
    static void Register(ScreenTemplate screen);
    static const ScreenTemplate* Find(std::string_view name);
    // Every registered name, sorted.
    static std::vector<std::string> Names();
    // Forgets every template (tests).
    static void Clear();

    // A new instance in the current scene under `parent` (a root object when null); every problem
    // is logged as an error and kept in the instance. The root is null only for an unknown name
    // or without a scene.
    static ScreenInstance Build(std::string_view name, RectTransform* parent = nullptr);
    // The template as an object template, for code that copies it (pools, lists): each copy is
    // built from the template registered under the name at that time. Invalid (logged) for an
    // unknown name.
    static Prefab AsPrefab(std::string_view name);

    // Fills the scene with the screen alone, as a reviewer looks at it: the template's stage, then
    // the page pushed (a row: built in the middle of a canvas of its own, and shown). False
    // (logged) for an unknown name.
    static bool Preview(Scene& scene, std::string_view name);
};

}  // namespace engine::ui
