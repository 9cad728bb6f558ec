#pragma once
// One daily card offer: a unit the player owns, a number of its cards, their price and currency,
// and whether it is marked bought. Kept in the preferences entry "Prefs_OfferDailyCollection".
#include <cstdint>

#include "data/IJsonSerializeable.h"
#include "data/JsonNode.h"
#include "data/UnitName.h"
#include "engine/Json.h"
#include "shop/Currency.h"

namespace game {

class BaseOfferDailyContent : public IJsonSerializeable {
public:
    BaseOfferDailyContent() = default;
    BaseOfferDailyContent(int32_t count, int32_t price, game::Currency currency, UnitName unit, bool isBuy)
        : Count(count), Price(price), Currency(currency), Unit(unit), IsBuy(isBuy) {}
    explicit BaseOfferDailyContent(const JsonNode& json) { Serialize(json); }

    // {"Count", "Price", "Currency", "Unit", "IsBuy"} with every value as text: numbers as digits,
    // enumerations as member names, the flag as "True" or "False".
    engine::Json Deserialize() const override;
    // Reads "Count" and "Price" (0 when absent), "Currency" and "Unit" (a member name or its
    // number; None otherwise) and "IsBuy" (false when absent).
    void Serialize(const JsonNode& _js) override;
    // The stored form {"Count": n, "Price": n, "Currency": n, "Unit": n, "IsBuy": b}.
    engine::Json ToJson() const;

    int32_t Count = 0;
    int32_t Price = 0;
    game::Currency Currency = game::Currency::Rial;
    UnitName Unit = UnitName::None;
    bool IsBuy = false;
};

}  // namespace game
