#pragma once
// A UI component that wants to know when the pointer released after pressing it (wherever the pointer is). The event goes to the nearest
// object, from the one hit upwards, that has such a component.
#include "engine/ui/PointerEventData.h"

namespace engine::ui {

class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& data) = 0;
};

}  // namespace engine::ui
