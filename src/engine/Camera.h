#pragma once
// The orthographic 2D camera: it looks along +z from its transform's position and shows
// `orthographicSize` world units above and below its centre, as wide as the screen's aspect
// allows. Converts between screen pixels (origin bottom left, y up) and world positions.
#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Rect.h"

namespace engine {

class Camera : public Behaviour {
public:
    Camera() = default;
    Camera(const Camera& o) : Behaviour(o), orthographicSize_(o.orthographicSize_), background_(o.background_) {}

    // Half the visible height in world units (kept at 0.01 or more).
    float orthographicSize() const { return orthographicSize_; }
    void SetOrthographicSize(float size);
    Color backgroundColor() const { return background_; }
    void SetBackgroundColor(Color c) { background_ = c; }

    // Screen width over height.
    float aspect() const;
    // World units per screen pixel along either axis.
    float WorldUnitsPerPixel() const;
    // The visible world area.
    Rect ViewRect() const;

    // Screen pixels to world; `screen.z` is the distance in front of the camera.
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    // World to screen pixels; z is the distance in front of the camera.
    Vector3 WorldToScreenPoint(Vector3 world) const;

    // The enabled camera tagged "MainCamera" in the current scene, else its first enabled camera,
    // else null.
    static Camera* main();

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    float orthographicSize_ = 5;
    Color background_{0.12f, 0.14f, 0.2f, 1};
};

}  // namespace engine
