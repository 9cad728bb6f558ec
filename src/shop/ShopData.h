#pragma once
// The shop entry of one product: its identifier, the amount it gives, its price, whether it is a
// price point of the offers, and the prize bundle inside it. Read from one remote-configuration
// value; the profile reads it when it records a purchase.
#include <cstdint>
#include <memory>
#include <string>

#include "data/JsonNode.h"
#include "engine/Math.h"
#include "shop/Currency.h"
#include "shop/Exterdata.h"

namespace game {

class ShopData {
public:
    ShopData() = default;
    // Sets those fields; the currency stays Rial, IsOffer false, CountMax 0, no colour is set.
    ShopData(std::string sku, int32_t count, int32_t price, std::shared_ptr<Exterdata> extradata = nullptr)
        : Sku(std::move(sku)), Count(count), Price(price) {
        if (extradata) Extradata = std::move(extradata);
    }
    explicit ShopData(const JsonNode& json) { InitWithJson(json); }

    // Reads {"sku", "forOffer", "currency" (Rial when absent), "count", "countMax", "price",
    // "Extradata"} into the entry with a fresh bundle, then SetColor. An absent value (JSON null)
    // or a currency that names no member raises DataError, leaving the entry partly filled.
    void InitWithJson(const JsonNode& json);
    // Copies every field, the colour included; the bundle object is shared.
    void Clone(const ShopData& other) { *this = other; }
    // The amount text's colour by the start of Sku: "gem" red, "coin" or "Legendary" orange,
    // "Crystal" pink, anything else white.
    void SetColor();

    std::string Sku;
    Currency currency = Currency::Rial;
    // A price point of the offer price search ("forOffer").
    bool IsOffer = false;
    int32_t Count = 0;
    // 0, or the inclusive upper bound of an amount drawn between Count and CountMax.
    int32_t CountMax = 0;
    int32_t Price = 0;
    std::shared_ptr<Exterdata> Extradata = std::make_shared<Exterdata>();
    engine::Color Color{1, 1, 1, 1};
};

}  // namespace game
