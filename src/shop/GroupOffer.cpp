/*
 * Reads an offer from its stored JSON, writes it back and records purchases. Reading goes items
 * first, name second, because an offer stored without a name takes it from its first item. A
 * purchase is held twice, in the taked list and in the item's own IsBuy flag; AddToTaked updates
 * both, and the item view consults the list when the flag is not set.
 */
#include "shop/GroupOffer.h"

#include <algorithm>

#include "data/ExtensionMethods.h"

namespace game {

GroupOffer::GroupOffer(const JsonNode& json) {
    JsonNode data = json["data"];
    for (size_t i = 0; data.IsArray() && i < data.Count(); ++i) {
        JsonNode element = data[i];
        if (!element.IsObject()) {
            // The null keeps the later elements at their own positions, since the shop slot pairs
            // item i with view i.
            offerCollection.push_back(nullptr);
            continue;
        }
        auto item = std::make_shared<GroupOfferItem>(element);
        // Empty slots are not stored, so an offer with a gap in the middle keeps each item's own
        // index; the position stands in only for an item stored without one.
        if (item->Prize.Index() < 0) item->SetIndex(static_cast<int32_t>(i));
        offerCollection.push_back(std::move(item));
    }
    if (JsonNode name = json["nameOffer"]; !name.IsNull()) {
        NameOffer = ExtensionMethods::GetJsonValue(name, std::string());
    } else if (const GroupOfferItem* first = First()) {
        if (first->IsPrize(PrizeType::card)) NameOffer = kCardOffer;
        else if (first->IsPrize(PrizeType::Sticker)) NameOffer = kStickerOffer;
    }
    if (JsonNode list = json["taked"]; list.Exists() && !list.IsNull()) {
        const std::vector<int32_t> read = ExtensionMethods::GetJsonValue(list, std::vector<int32_t>{});
        taked.insert(taked.end(), read.begin(), read.end());
    }
    // A missing end time reads as 0, which ClearEndedOffer treats as already past, so Load drops
    // such an offer.
    endUnixTime = ExtensionMethods::GetJsonValue(json["endUnixTime"], 0);
}

engine::Json GroupOffer::ToJson() const {
    engine::Json items = engine::Json::MakeArray();
    for (const auto& item : offerCollection)
        if (item) items.push_back(item->ToJson());
    engine::Json list = engine::Json::MakeArray();
    for (int32_t index : taked) list.push_back(index);
    engine::Json json = engine::Json::MakeObject();
    json.Set("nameOffer", NameOffer);
    json.Set("data", std::move(items));
    json.Set("endUnixTime", endUnixTime);
    json.Set("taked", std::move(list));
    return json;
}

void GroupOffer::AddToTaked(int32_t index) {
    // The index is recorded even when no item carries it. A repeated index is appended again,
    // which does not change what IsTaked answers.
    taked.push_back(index);
    for (const auto& item : offerCollection)
        if (item && item->Prize.Index() == index) {
            item->IsBuy = true;
            break;
        }
}

bool GroupOffer::IsTaked(int32_t index) const { return std::find(taked.begin(), taked.end(), index) != taked.end(); }

}  // namespace game
