#pragma once
// One reward line: a kind of reward, an amount (one value, or one value per arena in arena order)
// and, for kinds that need one, the name of the thing given (a unit, sticker, hero or chest).
// Copies share the amount list; nothing here changes a list in place, so sharing is safe.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/Decimal.h"
#include "data/JsonNode.h"
#include "data/PrizeType.h"
#include "engine/Json.h"

namespace game {

class Prize {
public:
    using CountList = std::vector<int32_t>;

    Prize();
    // Reads {"index", "type", "count", "data", "Base"}. A "type" that names no PrizeType member
    // (the empty text included) raises DataError; an absent "type" is None.
    explicit Prize(const JsonNode& js);
    // The same reader with the kind given; "type" is ignored.
    Prize(PrizeType _prizeType, const JsonNode& js);
    Prize(int32_t _index, PrizeType _prizeType, CountList _count, std::string _data);
    Prize(int32_t _index, PrizeType _prizeType, int32_t _count, std::string _data);
    Prize(int32_t _index, PrizeType _prizeType, CountList _count);
    Prize(int32_t _index, PrizeType _prizeType, int32_t _count);
    // A line without amounts.
    Prize(int32_t _index, PrizeType _prizeType, std::string _data);

    int32_t Index() const { return index; }
    void SetIndex(int32_t _index) { index = _index; }
    PrizeType Type() const { return prizeType; }
    // The data text; empty when the line has none.
    std::string Data() const { return data.value_or(std::string()); }
    void SetData(std::string _data) { data = std::move(_data); }
    // False for a line built in code without data (written as JSON null).
    bool HasData() const { return data.has_value(); }

    // The amount list itself (shared with the copies of this line).
    const CountList& GetCountCollection() const;

    // The resolved amount: the one value; with several, the last once the player has reached the
    // end of the arena road, else the value of the current arena (PickIndex, from 1); 0 without
    // values. Without an arena road the player counts as being in the first arena.
    int32_t Count() const;

    // Quest display scaling: for a line whose data is "Chest", once the player's level is not 0,
    // Factor becomes the amount of the first line of the same kind in the Steel chest and the data
    // becomes empty. A kind the Steel chest does not list changes nothing.
    void Calc();

    // Takes index, kind, amount list (shared), data and Base of the other line; Factor stays.
    void Clone(const Prize& _prize);
    void Clone(int32_t _index, PrizeType _prizeType, CountList _count, std::string _data);

    // Adds amounts. With fewer than two values, the one value is added to every arena's amount
    // (an empty list adds nothing). With more, position by position; a shorter list of this line
    // is first extended with its last value (a one-value list holds every arena's amount). A new
    // list is written, so lines and tables that shared the old one keep their amounts.
    void AddToCount(const CountList& _count);

    // The request form {"index", "type", "count" (the resolved amount), "data" (null for a line
    // without data), "Base" (only when not empty)}.
    engine::Json ToJson() const;

    // The object serializer's form {"index", "prizeType" (number), "count" (the list), "data",
    // "Base"}; Factor, a display value, is not stored. Reading leaves a missing member as it was.
    engine::Json ToStored() const;
    void FromStored(const JsonNode& js);

    // Display multiplier of the prize views: 0 unless Calc set it.
    Decimal Factor;
    // A chest kind name carried by some offer lines; empty when absent.
    std::string Base;

private:
    void Read(const JsonNode& js);
    static std::shared_ptr<const CountList> MakeList(CountList values);

    int32_t index = -1;
    PrizeType prizeType = PrizeType::None;
    std::shared_ptr<const CountList> count;
    std::optional<std::string> data;
};

}  // namespace game
