/*
 * Keeps the claimed pairs in one table, ValueCollection, that every method works on. Init appends
 * without looking for repeats, while Take checks first. Deserialize writes JSON and Serialize
 * reads it, and ToStored and FromStored do the same for the stored form.
 */
#include "backend/TakedPrizeController.h"

#include "data/ExtensionMethods.h"

namespace game {

TakedPrizeController::TakedPrizeController(const JsonNode& array) { Init(array); }

void TakedPrizeController::Init(const JsonNode& array) {
    // Anything but an array leaves the ledger as it was, earlier pairs included.
    if (!array.IsArray()) return;
    for (size_t i = 0; i < array.Count(); ++i) {
        JsonNode element = array[i];
        ValueCollection.AddData(ExtensionMethods::GetJsonValue(element["index"], int32_t{0}),
                                ExtensionMethods::GetJsonValue(element["step"], int32_t{0}));
    }
}

void TakedPrizeController::Take(int32_t index, int32_t step) {
    if (!IsTaked(index, step)) ValueCollection.AddData(index, step);
}

void TakedPrizeController::Withdraw(int32_t index, int32_t step) {
    if (!IsTaked(index, step)) return;
    // The table is rebuilt without the pair, which drops every copy, since Init may have added
    // several: from (1, 0), (2, 0), (1, 0), withdrawing (1, 0) leaves only (2, 0).
    CollectionParametrGeneric<int32_t, int32_t> kept;
    for (const auto& pair : ValueCollection.Pairs())
        if (!pair.IsFullCheck(index, step)) kept.AddData(pair.GetKey(), pair.GetData());
    ValueCollection = std::move(kept);
}

bool TakedPrizeController::IsTaked(int32_t index, int32_t step) const {
    return ValueCollection.IsCheckData(index, step);
}

void TakedPrizeController::ResetData() { ValueCollection.Clear(); }

engine::Json TakedPrizeController::Deserialize() const {
    engine::Json o = engine::Json::MakeObject();
    o.Set("ValueCollection", ValueCollection.Deserialize());
    return o;
}

void TakedPrizeController::Serialize(const JsonNode& _js) { ValueCollection.Serialize(_js["ValueCollection"]); }

engine::Json TakedPrizeController::ToStored() const {
    engine::Json o = engine::Json::MakeObject();
    o.Set("ValueCollection", ValueCollection.ToStored());
    return o;
}

void TakedPrizeController::FromStored(const JsonNode& js) { ValueCollection.FromStored(js["ValueCollection"]); }

}  // namespace game
