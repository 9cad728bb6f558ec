/*
 * Maps between pixels and world units by one scale for both axes, taken from the orthographic size
 * and the screen height, with the screen's middle at the camera's position. The camera's rotation
 * plays no part. Enabling and disabling keep the scene's CameraRegistry up to date, which main()
 * then asks.
 */
#include "engine/Camera.h"

#include <algorithm>

#include "engine/CameraRegistry.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Screen.h"

namespace engine {

// The lower bound keeps the scale above zero, as WorldToScreenPoint divides by it.
void Camera::SetOrthographicSize(float size) { orthographicSize_ = std::max(size, 0.01f); }

float Camera::aspect() const { return static_cast<float>(Screen::width()) / static_cast<float>(Screen::height()); }

// With size 5 and a height of 1000 pixels this is 0.01, so pixel row 750 lies 2.5 units above the
// camera.
float Camera::WorldUnitsPerPixel() const { return 2 * orthographicSize_ / static_cast<float>(Screen::height()); }

Rect Camera::ViewRect() const {
    Vector3 p = transform().position();
    float halfH = orthographicSize_, halfW = orthographicSize_ * aspect();
    return {p.x - halfW, p.y - halfH, 2 * halfW, 2 * halfH};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    Vector3 p = transform().position();
    float unit = WorldUnitsPerPixel();
    return {p.x + (screen.x - Screen::width() * 0.5f) * unit, p.y + (screen.y - Screen::height() * 0.5f) * unit,
            p.z + screen.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    Vector3 p = transform().position();
    float perUnit = 1.0f / WorldUnitsPerPixel();
    return {(world.x - p.x) * perUnit + Screen::width() * 0.5f, (world.y - p.y) * perUnit + Screen::height() * 0.5f,
            world.z - p.z};
}

Camera* Camera::main() {
    Scene* s = Scene::Current();
    return s ? s->GetSystem<CameraRegistry>().Main() : nullptr;
}

void Camera::OnEnable() {
    if (Scene* s = gameObject()->scene()) s->GetSystem<CameraRegistry>().Add(this);
}

void Camera::OnDisable() {
    if (Scene* s = gameObject()->scene()) s->GetSystem<CameraRegistry>().Remove(this);
}

void Camera::OnDestroy() { OnDisable(); }

}  // namespace engine
