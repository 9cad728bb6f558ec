#pragma once
// The scene's enabled cameras, in the order they were enabled; answers the main camera.
#include <vector>

#include "engine/Object.h"
#include "engine/SceneSystem.h"

namespace engine {

class Camera;

class CameraRegistry : public SceneSystem {
public:
    void Add(Camera* camera);
    void Remove(const Camera* camera);
    // Tagged "MainCamera" first, else the first enabled one; null when there is none.
    Camera* Main() const;
    std::vector<Camera*> All() const;
    void OnSceneCleared() override { cameras_.clear(); }

private:
    std::vector<Ref<Camera>> cameras_;
};

}  // namespace engine
