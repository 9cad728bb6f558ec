#pragma once
// One quest of the player: family, goal, the design it was made from, its prizes, target and
// progress, the unit of the unit goals and whether its prize is claimed.
#include <cstdint>
#include <string>
#include <vector>

#include "data/JsonNode.h"
#include "data/Prize.h"
#include "progression/QuestType.h"
#include "progression/QuestVar.h"

namespace game {

class Quest {
public:
    Quest() = default;
    Quest(int32_t _id, int32_t _value, bool taken) : id(_id), value(_value), isTake(taken) {}
    // Reads {"id", "value", "taken", "type" (Dailies also for an unknown name), "questVar" (None
    // also for an unknown name), "data", "prizes", "targetMax"} leniently. A prize line that
    // cannot be read raises DataError.
    explicit Quest(const JsonNode& json);

    // While the progress is below the target: adds, clamps to the target and returns true.
    bool AddValue(int32_t amount);
    bool CheckEndQuest() const { return value >= max; }
    bool CheckTypeQuest(QuestVar goal) const { return var == goal; }
    bool CheckId(int32_t _id) const { return id == _id; }
    void Taked() { isTake = true; }

    QuestType type = QuestType::Dailies;
    QuestVar var = QuestVar::None;
    int32_t id = 0;
    std::vector<Prize> prizeCollection;
    int32_t max = 0;
    int32_t value = 0;
    std::string data;
    bool isTake = false;
};

}  // namespace game
