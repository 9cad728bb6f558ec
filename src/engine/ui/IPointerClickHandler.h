#pragma once
// A UI component that wants to know when the pointer pressed and released on it without a drag. The event goes to the nearest
// object, from the one hit upwards, that has such a component.
#include "engine/ui/PointerEventData.h"

namespace engine::ui {

class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& data) = 0;
};

}  // namespace engine::ui
