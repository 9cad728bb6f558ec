/*
 * Both zooms go through one helper that tweens the orthographic size of the Camera component on
 * the same object; when that object has no Camera, the call quietly does nothing.
 */
#include "battle/actors/CameraZoomAnim.h"

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Tweens.h"

namespace game {

void CameraZoomAnim::ZoomIn() { ZoomTo(zoomInSize); }
void CameraZoomAnim::ZoomBack() { ZoomTo(defaultZoomSize); }

void CameraZoomAnim::ZoomTo(float size) {
    engine::Camera* camera = gameObject()->GetComponent<engine::Camera>();
    if (!camera) return;
    engine::Tweens::ToMember(camera, &engine::Camera::orthographicSize, &engine::Camera::SetOrthographicSize, size,
                             durationToZoom)
        .SetEase(ease);
}

}  // namespace game
