#pragma once
// The quest design store, held by the data hub (DataController::QuestData): the daily and
// seasonal designs ("QuestV3"), the newcomer designs ("QuestDesignV2") and the prize sets per
// difficulty ("questDifficultyPrize"), with the sets already handed out in the current draw.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "ai/Difficulty.h"
#include "data/JsonNode.h"
#include "data/Prize.h"
#include "progression/DifficultyPrize.h"
#include "progression/QuestDesing.h"
#include "progression/QuestType.h"
#include "progression/QuestVar.h"

namespace game {

class NodeQuestData {
public:
    using Design = std::shared_ptr<QuestDesing>;

    // Fills Data from the designs, prizeCollection from the prize sets and DesingData from the
    // newcomer designs, each cleared first, in array order. An element that cannot be read (a
    // "questVar" that is not exactly a goal's name, a prize line of no known kind) is left out
    // with an error line; the others load. Anything but an array gives no elements.
    void SetData(const JsonNode& designs, const JsonNode& prizes, const JsonNode& newcomer);

    // A new list of the designs (shared with the store).
    std::vector<Design> GetData() const { return Data; }
    const std::vector<Design>& GetQuestFirstDay() const { return DesingData; }
    // In newcomer mode ("FirstQuest" is "true") the first newcomer design with that id when there
    // is one; otherwise the first design of Data with that id; nullptr when none has it.
    Design GetQuest(int32_t id) const;
    // The designs of that family and pack, in store order; for pack 3 without the first design
    // with id 17.
    std::vector<Design> GetQuestPack(QuestType type, int32_t pack) const;
    // The ids of the designs of that family and pack, in store order.
    std::vector<int32_t> GetQuestId(QuestType type, int32_t pack) const;
    // The id of the first design with that goal; -1 when there is none.
    int32_t GetQuestId(QuestVar goal) const;
    // True when the pack has a design and every design id of it is in `ids`, which it sorts.
    bool IsFullPack(QuestType type, std::vector<int32_t>& ids, int32_t pack) const;
    // A prize set of that difficulty drawn uniformly among those not yet handed out in this draw,
    // then counted as handed out; its lines. With every set of that difficulty handed out, one of
    // them is drawn again; with none of that difficulty at all, nothing (and an error line).
    std::optional<std::vector<Prize>> GetPrize(Difficulty difficulty);
    // The lines of prize set `index`, clamped to the list; none for an empty list.
    std::vector<Prize> GetPrize(int32_t index) const;
    // Starts a new draw: no set counts as handed out.
    void ResetTakedPrize() { takedPrizeCollection.clear(); }

    std::vector<Design> Data;
    std::vector<Design> DesingData;
    std::vector<std::shared_ptr<DifficultyPrize>> prizeCollection;
    std::vector<std::shared_ptr<DifficultyPrize>> takedPrizeCollection;
};

}  // namespace game
