#pragma once
// One quest-progress delta of a match: the quest's id and the amount to add. Request bodies carry a
// list of them as [{"id", "added"}]; preferences keep the list in its list wrapper
// ({"dataCollection": [...]}).
#include <cstdint>
#include <vector>

#include "data/AddaptorForJson.h"
#include "data/JsonNode.h"
#include "engine/Json.h"

namespace game {

class QuestDataAddedValue {
public:
    QuestDataAddedValue() = default;
    QuestDataAddedValue(int32_t id, int32_t added) : id(id), added(added) {}

    // {"id", "added"}; the stored form (preferences) is the same object.
    engine::Json ToJson() const;
    engine::Json ToStored() const { return ToJson(); }
    // Absent or unreadable members leave 0.
    void FromStored(const JsonNode& node);

    // The request form of a list: [{"id", "added"}, ...].
    static engine::Json ToJsonArray(const std::vector<QuestDataAddedValue>& list);

    bool operator==(const QuestDataAddedValue&) const = default;

    int32_t id = 0;
    int32_t added = 0;
};

using QuestDeltas = AddaptorForJson<QuestDataAddedValue>;

}  // namespace game
