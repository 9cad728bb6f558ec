#pragma once
// A demo token that can be pressed and dragged across the board: it lifts (grows and draws on
// top) while held and plays the drop sound when released.
#include "engine/Behaviour.h"
#include "engine/IPointerDragHandler.h"
#include "engine/Object.h"

namespace engine {
class AudioSource;
}

namespace game {

class DemoDraggable : public engine::Behaviour, public engine::IPointerDragHandler {
public:
    engine::Ref<engine::AudioSource> player;

    bool dragging() const { return dragging_; }

    void OnPointerDown(const engine::WorldPointer& p) override;
    void OnDrag(const engine::WorldPointer& p) override;
    void OnPointerUp(const engine::WorldPointer& p) override;

private:
    bool dragging_ = false;
    engine::Vector3 grab_;  // pointer offset from the centre at the press
};

}  // namespace game
