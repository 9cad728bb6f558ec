/*
 * Holds weak entries for cameras that have registered and filters them by their present state on
 * each query. A camera that is disabled and enabled again moves to the end, which can change the
 * fallback for Main.
 */
#include "engine/CameraRegistry.h"

#include <algorithm>

#include "engine/Camera.h"
#include "engine/GameObject.h"

namespace engine {

void CameraRegistry::Add(Camera* camera) {
    if (!camera) return;
    for (const auto& c : cameras_)
        if (c.get() == camera) return;
    cameras_.emplace_back(camera);
}

void CameraRegistry::Remove(const Camera* camera) {
    // Entries whose camera is gone are dropped in the same pass.
    cameras_.erase(std::remove_if(cameras_.begin(), cameras_.end(),
                                  [camera](const Ref<Camera>& c) { return !c || c.get() == camera; }),
                   cameras_.end());
}

Camera* CameraRegistry::Main() const {
    Camera* first = nullptr;
    for (const auto& r : cameras_) {
        Camera* c = r.get();
        if (!c || !c->isActiveAndEnabled()) continue;
        if (c->gameObject()->CompareTag("MainCamera")) return c;
        // Remembered while the search goes on, as a tagged camera may come later.
        if (!first) first = c;
    }
    return first;
}

std::vector<Camera*> CameraRegistry::All() const {
    std::vector<Camera*> out;
    for (const auto& r : cameras_)
        if (Camera* c = r.get(); c && c->isActiveAndEnabled()) out.push_back(c);
    return out;
}

}  // namespace engine
