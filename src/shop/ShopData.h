#pragma once
// The shop entry of one product: its identifier, the amount it gives and its price. The profile
// reads it when it records a purchase.
#include <cstdint>
#include <string>

#include "shop/Currency.h"

namespace game {

class ShopData {
public:
    ShopData() = default;
    ShopData(std::string sku, int32_t count, int32_t price) : Sku(std::move(sku)), Count(count), Price(price) {}

    std::string Sku;
    Currency currency = Currency::Rial;
    int32_t Count = 0;
    int32_t Price = 0;
};

}  // namespace game
