#pragma once
// A UI component that wants to know when the pointer starts a drag that began on it. The event goes to the nearest
// object, from the one hit upwards, that has such a component.
#include "engine/ui/PointerEventData.h"

namespace engine::ui {

class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& data) = 0;
};

}  // namespace engine::ui
