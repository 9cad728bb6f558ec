#include "shell/MainCtrl.h"

#include "shop/PlaneChest.h"

namespace game {

engine::Transform* MainCtrl::GetPosChestIsOpen() const {
    for (const engine::Ref<PlaneChest>& slot : planeChests)
        if (PlaneChest* chest = slot.get(); chest && chest->IsOpening) return &chest->transform();
    return nullptr;
}

}  // namespace game
