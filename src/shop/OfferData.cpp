/*
 * Turns one catalogue element into an offer a player can buy and carries it through its life.
 * Construction reads the fields and, when no SKU is given, ties the price to a shop entry, which
 * needs the shop page to exist. FirstAdded then replaces the rarity in each new-card entry with a
 * concrete unit and starts the countdown that IsEndTime tests. ToStored and FromStored keep the
 * resolved offer, EndUnix included, so a restored one needs no second FirstAdded.
 */
#include "shop/OfferData.h"

#include <algorithm>
#include <stdexcept>

#include "backend/profile.h"
#include "data/DataError.h"
#include "data/EnumText.h"
#include "data/ExtensionMethods.h"
#include "data/Rarity.h"
#include "data/StoredForm.h"
#include "data/UnitDataCTRL.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "shell/Authorization.h"
#include "shell/UiCtrl.h"
#include "shell/UnixTimeCtrl.h"
#include "shop/OfferController.h"
#include "shop/ShopCtrl.h"

namespace game {

namespace {

// Gives 0 without a server clock; an offer started then gets EndUnix equal to LengthUnix.
int32_t NowUnix() { return UnixTimeCtrl::ins ? UnixTimeCtrl::ins->Now_unix : 0; }

template <class E>
E ReadEnum(const JsonNode& node, E def) {
    return node.IsNull() ? def : ExtensionMethods::ToEnum(node.Text(), def, true);
}

// A unit that is not among the candidates is no error: the exclusion lists may name units of other
// rarities.
void RemoveFirst(std::vector<UnitName>& candidates, UnitName unit) {
    auto it = std::find(candidates.begin(), candidates.end(), unit);
    if (it != candidates.end()) candidates.erase(it);
}

}  // namespace

OfferData::OfferData(const JsonNode& json) {
    Sku = ReadEnum(json["sku"], ShopSKU::None);
    Id = ExtensionMethods::GetJsonValue(json["id"], 0);
    Name = ExtensionMethods::GetJsonValue(json["name"], std::string());
    IsActive = ExtensionMethods::GetJsonValue(json["isActive"], false);
    Currency = ReadEnum(json["currency"], game::Currency::None);
    Price = ExtensionMethods::GetJsonValue(json["price"], 0);
    LengthUnix = ExtensionMethods::GetJsonValue(json["lengthUnix"], 0);
    TotalAmount = ExtensionMethods::GetJsonValue(json["TotalAmount"], 0);
    JsonNode ignore = json["ignore"];
    for (size_t i = 0; ignore.IsArray() && i < ignore.Count(); ++i) {
        if (auto unit = EnumText::FindMember<UnitName>(ignore[i].Text()))
            IgnoreCollection.push_back(*unit);
        else
            engine::Log::Warning("OfferData: offer " + Name + " ignores an unknown unit " + std::string(ignore[i].Text()));
    }
    Content = std::make_shared<Exterdata>(json["content"]);
    Type = ReadEnum(json["type"], TypeOffer::None);
    Buyed = ExtensionMethods::GetJsonValue(json["Buyed"], false);
    // Runs after the fields are read, since it works from Sku, Currency and Price and logs Name.
    CulcPriceToSku();
}

OfferData::OfferData(int32_t id, std::string name, bool isActive, game::Currency currency, int32_t price,
                     int32_t lengthUnix, TypeOffer type, bool buyed)
    : Id(id),
      Name(std::move(name)),
      IsActive(isActive),
      Currency(currency),
      Price(price),
      LengthUnix(lengthUnix),
      Type(type),
      Buyed(buyed) {
    CulcPriceToSku();
}

// ---- Making an offer active -------------------------------------------------------------------

void OfferData::FirstAdded() {
    UnitDataCTRL* table = UnitDataCTRL::ins;
    if (!table) throw DataError("OfferData: no unit table");
    const profile* user = Authorization::Instance ? &Authorization::Instance->user : nullptr;
    for (CardExterdata& entry : Content->NewCardCollection) {
        // data holds the rarity's name now and the chosen unit's name after the draw, so a second
        // FirstAdded on the same offer would find no rarity to parse.
        const Rarity rarity = EnumText::Parse<Rarity>(entry.data);
        std::vector<UnitName> candidates;
        for (const auto& record : table->GetRarityCollection(rarity)) candidates.push_back(record->_unit);

        // Read again for each entry: the entry before has just written its choice here, so two
        // neighbouring new-card entries cannot get the same unit.
        const std::string last = engine::PlayerPrefs::GetString(OfferController::KEY_UNITCOLLECTION);
        if (auto unit = EnumText::FindMember<UnitName>(last)) RemoveFirst(candidates, *unit);
        for (UnitName unit : IgnoreCollection) RemoveFirst(candidates, unit);
        if (user)
            std::erase_if(candidates, [user](UnitName unit) { return user->CheckMyUnits(unit); });
        // With 5 units of the rarity, 1 chosen last, 1 ignored and 2 others owned, a single unit
        // is left and is certain to be drawn; owning that one too ends here.
        if (candidates.empty()) throw DataError("OfferData: no " + entry.data + " unit left for offer " + Name);

        const UnitName chosen = ExtensionMethods::GetRandom(candidates);
        engine::PlayerPrefs::SetString(OfferController::KEY_UNITCOLLECTION, EnumText::Name(chosen));
        engine::PlayerPrefs::Save();
        entry.data = EnumText::Name(chosen);
    }
    StartTime();
}

void OfferData::StartTime() { EndUnix = NowUnix() + LengthUnix; }

// The comparison is strict: started at 1000 with a length of 3600, the offer still runs at 4600
// and has ended at 4601. One that was never started has EndUnix 0 and counts as ended once the
// clock is above 0.
bool OfferData::IsEndTime() const { return EndUnix < NowUnix(); }

// ---- Price ------------------------------------------------------------------------------------

Decimal OfferData::CulcDiscountFromPrice() const {
    if (TotalAmount == 0) return Decimal(0);
    // 2000 listed and sold at 1500 gives 500 / 2000 = 0.25, so 25; 1000 sold at 875 gives 12.5,
    // which rounds to 12. A price above the listed value gives a negative share.
    const Decimal share = (Decimal(TotalAmount) - Decimal(Price)) / Decimal(TotalAmount);
    return Decimal((share * Decimal(100)).RoundToInt32());
}

void OfferData::CulcPriceToSku() {
    // A SKU other than None marks the price as settled, so repeated calls leave both alone.
    if (Sku != ShopSKU::None) return;
    const ShopCtrl* shop = UiCtrl::ins ? UiCtrl::ins->shopCtrl.get() : nullptr;
    // The offer keeps its catalogue price and Sku None, so a later call can still settle it.
    if (!shop) {
        engine::Log::Warning("OfferData: no shop page to price offer " + Name);
        return;
    }
    const ShopData found = shop->GetAroundSKUAsPrice(Currency, Price);
    Sku = ExtensionMethods::ToEnum(found.Sku, ShopSKU::None, false);
    Price = found.Price;
}

void OfferData::Clone(const OfferData& other) {
    Id = other.Id;
    Name = other.Name;
    IsActive = other.IsActive;
    Currency = other.Currency;
    Price = other.Price;
    LengthUnix = other.LengthUnix;
    TotalAmount = other.TotalAmount;
    // Both offers now share one bundle: units that FirstAdded fills in through either appear in
    // the other.
    Content = other.Content;
    Type = other.Type;
    Buyed = other.Buyed;
    Sku = other.Sku;
}

// ---- Forms ------------------------------------------------------------------------------------

engine::Json OfferData::Deserialize() const { throw std::logic_error("OfferData::Deserialize is not implemented"); }

void OfferData::Serialize(const JsonNode& /*_js*/) { throw std::logic_error("OfferData::Serialize is not implemented"); }

// Keys and value forms must match FromStored one for one, so a new stored field has to be added to
// both.
engine::Json OfferData::ToStored() const {
    engine::Json o = engine::Json::MakeObject();
    o.Set("Id", StoredForm<int32_t>::Write(Id));
    o.Set("Name", StoredForm<std::string>::Write(Name));
    o.Set("IsActive", StoredForm<bool>::Write(IsActive));
    o.Set("Currency", StoredForm<game::Currency>::Write(Currency));
    o.Set("Price", StoredForm<int32_t>::Write(Price));
    o.Set("IgnoreCollection", StoredForm<std::vector<UnitName>>::Write(IgnoreCollection));
    o.Set("LengthUnix", StoredForm<int32_t>::Write(LengthUnix));
    o.Set("TotalAmount", StoredForm<int32_t>::Write(TotalAmount));
    o.Set("Type", StoredForm<TypeOffer>::Write(Type));
    o.Set("Buyed", StoredForm<bool>::Write(Buyed));
    o.Set("Content", StoredForm<std::shared_ptr<Exterdata>>::Write(Content));
    o.Set("Sku", StoredForm<ShopSKU>::Write(Sku));
    o.Set("EndUnix", StoredForm<int32_t>::Write(EndUnix));
    return o;
}

// Price and Sku come back as the pair that was stored; the shop is not asked again.
void OfferData::FromStored(const JsonNode& js) {
    StoredForm<int32_t>::Read(js["Id"], Id);
    StoredForm<std::string>::Read(js["Name"], Name);
    StoredForm<bool>::Read(js["IsActive"], IsActive);
    StoredForm<game::Currency>::Read(js["Currency"], Currency);
    StoredForm<int32_t>::Read(js["Price"], Price);
    StoredForm<std::vector<UnitName>>::Read(js["IgnoreCollection"], IgnoreCollection);
    StoredForm<int32_t>::Read(js["LengthUnix"], LengthUnix);
    StoredForm<int32_t>::Read(js["TotalAmount"], TotalAmount);
    StoredForm<TypeOffer>::Read(js["Type"], Type);
    StoredForm<bool>::Read(js["Buyed"], Buyed);
    StoredForm<std::shared_ptr<Exterdata>>::Read(js["Content"], Content);
    StoredForm<ShopSKU>::Read(js["Sku"], Sku);
    StoredForm<int32_t>::Read(js["EndUnix"], EndUnix);
}

}  // namespace game
