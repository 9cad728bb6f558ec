#include "cards/UnitCardContentController.h"

#include "cards/UnitCard.h"
#include "engine/Transform.h"

namespace game {

int32_t UnitCardContentController::GetCountCardCanUpdate() const {
    int32_t count = 0;
    for (const engine::Ref<engine::GameObject>& row : insFindUnit) {
        if (!row) continue;
        const engine::Transform& t = row->transform();
        for (int i = 0; i < t.childCount(); ++i)
            if (UnitCard* card = t.GetChild(i)->gameObject()->GetComponent<UnitCard>(); card && card->CanUpgrade())
                ++count;
    }
    return count;
}

}  // namespace game
