#pragma once
// The presentation of a reward: a chest plays its opening screen and reveals its prizes one by
// one; every reward ends in the prize summary (UiCtrl::OpeningChest), which grants the prizes.
#include <vector>

#include "data/Prize.h"
#include "engine/Behaviour.h"
#include "shop/ChestType.h"

namespace game {

class AnimOpenChestController : public engine::Behaviour {
public:
    // Keeps the prizes and starts the presentation. A reward that is no chest (None) goes
    // straight to the summary. The chest opening screen (its clips, taps and sounds) is not part
    // of the scene yet, so a chest also goes to the summary, with a warning.
    void Init(ChestType chest, std::vector<Prize> _prizeCollection);
    // Leaves for the summary: the chest-finished sound, then OpenChest::Init with the prizes.
    void End();

    std::vector<Prize> prizeCollection;
    ChestType chestType = ChestType::None;
};

}  // namespace game
