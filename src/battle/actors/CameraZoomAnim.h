#pragma once
// The battle camera's zoom: in when the first wave starts, back out when the match ends. Lives on
// the camera's object.
#include "engine/Behaviour.h"
#include "engine/Ease.h"
#include "engine/Instance.h"

namespace game {

class CameraZoomAnim : public engine::Behaviour {
public:
    static inline CameraZoomAnim* Instance = nullptr;

    void Awake() override { engine::RegisterInstance(Instance, this); }
    void OnDestroy() override { engine::ClearInstance(Instance, this); }

    // Tweens the orthographic size to zoomInSize, or back to defaultZoomSize, over durationToZoom
    // with `ease`; neither stops a zoom that still runs.
    void ZoomIn();
    void ZoomBack();

    float defaultZoomSize = 9;
    float zoomInSize = 8;
    float durationToZoom = 2;
    engine::Ease ease = engine::Ease::InOutSine;

private:
    void ZoomTo(float size);
};

}  // namespace game
