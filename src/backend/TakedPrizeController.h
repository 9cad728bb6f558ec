#pragma once
// A ledger of claimed prizes as (index, step) pairs: index names a prize slot, step a stage within
// it (0 for tracks without stages). Read from a JSON array [{"index", "step"}, ...]; kept in
// preferences in the object serializer's form
// {"ValueCollection": {"parametrCollection": [{"TKey": index, "YKey": step}, ...]}}.
#include <cstdint>

#include "data/CollectionParametrGeneric.h"
#include "data/IJsonSerializeable.h"
#include "data/JsonNode.h"
#include "engine/Json.h"

namespace game {

class TakedPrizeController : public IJsonSerializeable {
public:
    TakedPrizeController() = default;
    // An empty ledger, then every element of the array appended in order.
    explicit TakedPrizeController(const JsonNode& array);

    // Appends (element "index", element "step") for every element, in order; repeats included.
    void Init(const JsonNode& array);
    // Records the pair unless it is already recorded.
    void Take(int32_t index, int32_t step);
    void Take(int32_t index) { Take(index, 0); }
    // Forgets the pair (a claim the server did not record); nothing when it is not recorded.
    void Withdraw(int32_t index, int32_t step);
    bool IsTaked(int32_t index, int32_t step) const;
    bool IsTaked(int32_t index) const { return IsTaked(index, 0); }
    bool CanTake(int32_t index, int32_t step) const { return !IsTaked(index, step); }
    bool CanTake(int32_t index) const { return CanTake(index, 0); }
    void ResetData();

    // The table's JSON-interface forms wrapped under "ValueCollection".
    engine::Json Deserialize() const override;
    void Serialize(const JsonNode& _js) override;

    // The object serializer's form (the "OfferDailyPrize" preferences entry).
    engine::Json ToStored() const;
    void FromStored(const JsonNode& js);

    CollectionParametrGeneric<int32_t, int32_t> ValueCollection;
};

}  // namespace game
