#pragma once
// A UI component that wants to know when the pointer scrolls the wheel over it. The event goes to the nearest
// object, from the one hit upwards, that has such a component.
#include "engine/ui/PointerEventData.h"

namespace engine::ui {

class IScrollHandler {
public:
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(PointerEventData& data) = 0;
};

}  // namespace engine::ui
