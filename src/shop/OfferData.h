#pragma once
// One remote card offer: a pack at a price below its listed value, for a limited time, whose
// new-card entries name a rarity in the catalogue and a unit the player lacks once the offer is
// active. Read from one element of "OfferSystemDataV4"; the active offers are kept in the
// preferences entry "LocalOffers" in the object serializer's form.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/Decimal.h"
#include "data/IJsonSerializeable.h"
#include "data/JsonNode.h"
#include "data/UnitName.h"
#include "engine/Json.h"
#include "shop/Currency.h"
#include "shop/Exterdata.h"
#include "shop/ShopSKU.h"
#include "shop/TypeOffer.h"

namespace game {

class OfferData : public IJsonSerializeable {
public:
    OfferData() = default;
    // Reads a catalogue element ({"sku", "id", "name", "isActive", "currency", "price",
    // "lengthUnix", "TotalAmount", "ignore", "content", "type", "Buyed"}, each with its default when
    // absent or unreadable; an unknown unit in "ignore" is skipped), then snaps the price.
    explicit OfferData(const JsonNode& json);
    // Sets those fields, then snaps the price.
    OfferData(int32_t id, std::string name, bool isActive, game::Currency currency, int32_t price, int32_t lengthUnix,
              TypeOffer type, bool buyed);

    // ---- Making an offer active ---------------------------------------------------------------
    // Fills each new-card entry, in order, with a unit of the entry's rarity drawn with equal
    // chances among those the player lacks, leaving out the unit chosen last (the preferences entry
    // "ignoreOfferUnitCollection", rewritten at each draw) and the offer's own IgnoreCollection;
    // then StartTime. Raises DataError when an entry names no rarity or no unit is left: the
    // entries filled before stay filled and EndUnix stays 0.
    void FirstAdded();
    // EndUnix = the server clock's now + LengthUnix.
    void StartTime();
    // True when EndUnix is before the server clock's now.
    bool IsEndTime() const;

    // ---- Price --------------------------------------------------------------------------------
    // (TotalAmount - Price) / TotalAmount x 100 in exact decimals, rounded to a whole number with
    // halves to the even neighbour; 0 when the listed value is 0.
    Decimal Discount() const { return CulcDiscountFromPrice(); }
    Decimal CulcDiscountFromPrice() const;
    // Without a Sku, takes the SKU and the price of the shop's offer entry of the same currency
    // whose price is nearest (ShopCtrl::GetAroundSKUAsPrice); SKU None and price 0 when none is
    // near enough. An offer with a Sku keeps its own.
    void CulcPriceToSku();

    // Copies Id, Name, IsActive, Currency, Price, LengthUnix, TotalAmount, Content (the same
    // bundle object), Type, Buyed and Sku; IgnoreCollection and EndUnix stay.
    void Clone(const OfferData& other);

    // The JSON-node interface is not supported by offers: both raise std::logic_error.
    engine::Json Deserialize() const override;
    void Serialize(const JsonNode& _js) override;

    // The object serializer's form: the stored fields under their names, enumerations as numbers.
    engine::Json ToStored() const;
    void FromStored(const JsonNode& js);

    int32_t Id = 0;
    // Decides the offer's rarity class (OfferController's name table); purchases match on it.
    std::string Name;
    bool IsActive = false;
    game::Currency Currency = game::Currency::Rial;
    int32_t Price = 0;
    std::vector<UnitName> IgnoreCollection;
    int32_t LengthUnix = 0;
    // The listed value of the pack in Currency, against which the discount is computed.
    int32_t TotalAmount = 0;
    TypeOffer Type = TypeOffer::None;
    bool Buyed = false;
    std::shared_ptr<Exterdata> Content = std::make_shared<Exterdata>();
    ShopSKU Sku = ShopSKU::None;
    // Server unix seconds at which the offer ends; 0 until it is made active.
    int32_t EndUnix = 0;
};

}  // namespace game
