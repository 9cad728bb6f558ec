#pragma once
// A UI component that wants to know when the pointer pressed on it. The event goes to the nearest
// object, from the one hit upwards, that has such a component.
#include "engine/ui/PointerEventData.h"

namespace engine::ui {

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& data) = 0;
};

}  // namespace engine::ui
