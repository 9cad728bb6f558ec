#pragma once
// The chest table from the remote configuration ("chestDataV3"): what each chest kind contains.
// The data hub holds it (DataController::ChestData).
#include <string>
#include <vector>

#include "data/JsonNode.h"
#include "data/Prize.h"
#include "shop/ChestData.h"
#include "shop/ChestType.h"

namespace game {

class NodeChestData {
public:
    // A new table, one entry per element of the array {"chestType", "prize"}. An element whose
    // kind names no ChestType member is left out (logged); anything but an array gives no entries.
    void SetData(const JsonNode& _jsDefultData);
    // The first entry of the kind; nullptr when there is none.
    ChestData* GetChest(ChestType type);
    // A fresh list of new prize lines of the kind on every call. BattlePassLegendery is built from
    // the remote shop entry "Legendary1" (its hero values and one Legendary card). A kind without
    // an entry gives an empty list and an error line.
    std::vector<Prize> GetChestPrize(ChestType type);

    // The picture of the kind: the first of resorseChest whose name (its key) is the kind's member
    // name; empty when none is.
    std::string GetResorse(ChestType type) const;

    std::vector<ChestData> data;
    // The chest pictures, as picture addresses; one per kind but None.
    std::vector<std::string> resorseChest = DefultPictures();

    static std::vector<std::string> DefultPictures();
};

}  // namespace game
