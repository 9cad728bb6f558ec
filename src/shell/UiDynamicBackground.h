#pragma once
// An endlessly scrolling background: moves the part of its raw image's picture that is shown by
// (`Hspeed`, `Vspeed`) per real second, keeping its size (the picture repeats).
#include "engine/Behaviour.h"
#include "engine/Object.h"

namespace engine::ui {
class RawImage;
}

namespace game {

class UiDynamicBackground : public engine::Behaviour {
public:
    void Start() override;
    void Update() override;

    bool isDynamic = true;
    float Hspeed = 0.05f;
    float Vspeed = 0;
    // Its own raw image, taken at start.
    engine::Ref<engine::ui::RawImage> img;
};

}  // namespace game
