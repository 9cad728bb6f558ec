#pragma once
// The chest service: rolls designed prize lists into concrete lines (cards of a rarity dealt to
// units, heroes drawn) and grants rolled lines to the in-memory profile; starts and opens the
// chests of the profile's four slots through the server ("StartChest", "OpenChest"), prices an
// early opening in gems, and grants a debug chest ("AddChest").
#include <optional>
#include <string>
#include <vector>

#include "backend/Chest.h"
#include "data/Prize.h"
#include "engine/Behaviour.h"
#include "engine/Instance.h"
#include "shop/ChestType.h"
#include "shop/ChestTypeSelection.h"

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

    // ---- Slots ---------------------------------------------------------------------------------
    // The slot's action: a started chest whose end has come opens free; a waiting chest starts
    // while no chest unlocks; otherwise it opens for its gem price when the wallet holds it, else
    // the not-enough-gems prompt.
    void Open(const Chest& chest);
    // The gems an early opening costs now (server clock) or at `currentTime`, with s = the remote
    // "finishNowSPG" seconds a gem (kept in inAdditionToTime; below 0 counts as 0, logged) and
    // q(x) = x / s (0 when s is 0). Started, r = end - now: r < 0 gives 1, r < len q(r) + 1, else
    // max(q(len), 1). Not started: len <= s gives q(len) + 1, else max(q(len), 1).
    int32_t CulculatPriceOpenWithGem(const Chest& chest);
    int32_t CulculatPriceOpenWithGem(const Chest& chest, int32_t currentTime);

    // "OpenChest" for the slot chest: the prizes rolled and sent with the gems and, while an
    // open-chest quest needs progress, the quest list. The short forms send the chest table's list
    // for the kind, 0 gems, not instant. On 200: the instant form marks the slot opening and shows
    // the summary; "gemNeed" and "notYet"/"noChest" show their boxes; anything else takes the gems
    // and reveals the chest, emptying the slot. Other statuses are only logged.
    void ServerOpenChest(const Chest& chest);
    void ServerOpenChest(const Chest& chest, int32_t needGem);
    void ServerOpenChest(const Chest& chest, const std::vector<Prize>& prize, int32_t needGem, bool isInstant);
    // "OpenChest" with 0 gems (the detail popup's debug button).
    void OpenNow(const Chest& chest) { OpenNow(chest, false); }
    void OpenNow(const Chest& chest, bool isInstant);
    // The reveal of an opened slot chest: the opening screen with the slot chest's kind and the
    // prizes, then the slot emptied.
    void OpenNow(int32_t index, const std::vector<Prize>& prizes);
    // The prize summary without the opening animation; the summary grants the prizes.
    void OpenNow(ChestType type, const std::vector<Prize>& prizes);

    // "StartChest" {"index"}; on 200 the slot unlocks until the answer's "endUnix".
    void ServerStartChest(int32_t index);
    void StartChest(int32_t index, int32_t endUnix);

    // ---- Debug grant ----------------------------------------------------------------------------
    void AddNewChestDebugMode() { Add(); }
    // A free slot and a kind drawn from the bag: "AddChest" {"index", "type", "lvl"} and the kind;
    // None, sending nothing, with four chests held or an empty bag. On 200 the answer's chest is
    // added to the profile.
    ChestType Add();

    ChestTypeSelection chestTypeSelection;
    // The last "finishNowSPG" read.
    int32_t inAdditionToTime = 0;

    static constexpr const char* kTitleFailed = "عملیات ناموفق";
    static constexpr const char* kNeedGem = "مقدار جم شما کافی نیست";
    static constexpr const char* kNotYet = "زمان صندوق هنوز به اتمام نرسیده";
};

}  // namespace game
