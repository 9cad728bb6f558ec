#pragma once
// Object templates: named factories that build a configured object tree. Components added while
// a template builds get their Awake and OnEnable once the whole tree is configured.
#include <functional>
#include <string>
#include <string_view>

#include "engine/GameObject.h"

namespace engine {

class Prefab {
public:
    using Builder = std::function<void(GameObject& root)>;
    Prefab() = default;
    Prefab(std::string name, Builder builder) : name_(std::move(name)), builder_(std::move(builder)) {}

    const std::string& name() const { return name_; }
    bool valid() const { return static_cast<bool>(builder_); }
    GameObject* Instantiate(Transform* parent = nullptr) const;
    GameObject* Instantiate(Vector3 position, Transform* parent = nullptr) const;

    // Templates by name.
    static void Register(Prefab prefab);
    static const Prefab* Find(std::string_view name);
    static void ClearRegistry();

private:
    std::string name_;
    Builder builder_;
};

}  // namespace engine
