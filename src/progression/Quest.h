#pragma once
// One quest of the player: family, goal, the design it was made from, its prizes, target and
// progress, the unit of the unit goals and whether its prize is claimed.
#include <cstdint>
#include <string>
#include <vector>

#include "data/JsonNode.h"
#include "data/Prize.h"
#include "data/UnitName.h"
#include "engine/Json.h"
#include "progression/QuestType.h"
#include "progression/QuestVar.h"

namespace game {

class QuestDesing;

class Quest {
public:
    Quest() = default;
    Quest(int32_t _id, int32_t _value, bool taken) : id(_id), value(_value), isTake(taken) {}
    // The design's goal, a copy of its prizes and its target; id, family and data keep their
    // defaults.
    explicit Quest(const QuestDesing& design);
    Quest(QuestType _type, QuestVar goal, std::vector<Prize> prizes, int32_t target, int32_t progress)
        : type(_type), var(goal), prizeCollection(std::move(prizes)), max(target), value(progress) {}
    // Reads {"id", "value", "taken", "type" (Dailies also for an unknown name), "questVar" (None
    // also for an unknown name), "data", "prizes", "targetMax"} leniently: numbers and flags may
    // come as text, and "prizes" as the text of its array (the form ToJson writes). A prize line
    // that cannot be read raises DataError.
    explicit Quest(const JsonNode& json);

    // Overwrites every field with those of the other quest.
    void Clone(const Quest& other) { *this = other; }
    // While the progress is below the target: adds, clamps to the target and returns true.
    bool AddValue(int32_t amount);
    bool CheckEndQuest() const { return value >= max; }
    bool CheckTypeQuest(QuestVar goal) const { return var == goal; }
    // The goal matches and the data, read as a unit name (None when empty or unknown), is `unit`.
    bool CheckTypeQuest(QuestVar goal, UnitName unit) const;
    bool CheckId(int32_t _id) const { return id == _id; }
    void Taked() { isTake = true; }
    void Reset() {
        value = 0;
        isTake = false;
    }
    // While the progress is below the target, reports `amount` of progress on the goal to the
    // server (profile::QuestAddValue).
    void RequestAddValue(int32_t amount) const;

    // {"type", "id" (as text)}; with isSave also "taken" ("True"/"False"), "value" (text),
    // "questVar", "data", "targetMax" (text) and "prizes" (the prize array as one JSON text).
    engine::Json ToJson(bool isSave) const;

    QuestVar Questvar() const { return var; }
    const std::vector<Prize>& Prizes() const { return prizeCollection; }
    QuestType Type() const { return type; }
    int32_t Max() const { return max; }
    void SetMax(int32_t target) { max = target; }
    int32_t Value() const { return value; }
    int32_t Id() const { return id; }
    bool IsTake() const { return isTake; }
    const std::string& Data() const { return data; }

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
