#pragma once
// One record of the player's purchase history: product, offer name, price currency, amount,
// price, time (server unix seconds) and the store token kept with it.
#include <cstdint>
#include <string>

#include "data/JsonNode.h"
#include "shop/Currency.h"

namespace game {

class IAPData {
public:
    IAPData() = default;
    // Reads "Sku", "nameOffer", "count", "price", "time", "token" (absent texts "", numbers 0),
    // then derives the currency.
    explicit IAPData(const JsonNode& json);
    // The same reader, with the name from "name" in place of "nameOffer".
    void init_with_json(const JsonNode& json);

    // Re-reads the shop's tiles (without analytics), then: Rial for a "PackOffer" product; Gem for
    // an identifier that is no shop product; else the currency of the first tile of that product
    // (Gem when no tile, or no shop page, has it).
    void SetCurrency();

    std::string Sku;
    std::string Name;
    game::Currency Currency = game::Currency::Rial;
    int32_t Count = 0;
    int32_t Price = 0;
    int32_t Time = 0;
    std::string Token;
};

}  // namespace game
