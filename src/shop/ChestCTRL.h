#pragma once
// The chest service: rolls designed prize lists into concrete lines (cards of a rarity dealt to
// units, heroes drawn) and grants rolled lines to the in-memory profile.
#include <optional>
#include <string>
#include <vector>

#include "data/Prize.h"
#include "engine/Behaviour.h"
#include "engine/Instance.h"
#include "shop/ChestType.h"

namespace game {

class ChestCTRL : public engine::Behaviour {
public:
    static inline ChestCTRL* ins = nullptr;

    void Awake() override { engine::RegisterInstance(ins, this); }
    void OnDestroy() override { engine::ClearInstance(ins, this); }

    // The roll, line by line: a "Chest" coin line gets the Steel chest's coin amount as Factor;
    // gems, crystals, stickers, pass points and None stay; a card line of a rarity becomes the
    // lines of UnitChooser (unchanged in a preview), one naming a unit a new line of that unit
    // with the resolved amount; chest lines are dropped; a hero line becomes one card of a drawn
    // hero (Trainer twice as likely as Arash or Hadi). Every line's index is then its position.
    // The input is not changed. A card line naming neither a rarity nor a unit fails the roll:
    // nothing is returned and an error is logged.
    static std::optional<std::vector<Prize>> CalcPrize(const std::vector<Prize>& prizes, ChestType type,
                                                       bool isPreview = false);

    // Grants rolled lines: coins and gems as fly-ins held until the fly-in layer is activated
    // again (it is deactivated first), starting at the menu's chest slot marked as opening when
    // there is one; cards to units, crystals through the top bar, stickers and hero cards to the
    // profile; chests, pass points and None give nothing here. A card line that names no unit is
    // skipped with an error.
    void TakePrize(const std::vector<Prize>& prizes);

    // The unrolled prize list of a chest kind from the chest table: new lines on every call;
    // empty, with an error, when the table has no such chest.
    std::vector<Prize> GetPrize(ChestType type) const;
    // The chest table's picture of the kind (NodeChestData::GetResorse); empty without a table.
    std::string GetResorse(ChestType type) const;
};

}  // namespace game
