#pragma once
// One group offer of the day: the card offer ("DailyCardGroupOffer", three unit items) or the
// sticker offer ("DailyStickerGroupOffer", up to three stickers), the server time it ends at,
// its items and the prize indexes the player bought. A slot with no item is held as null.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/JsonNode.h"
#include "engine/Json.h"
#include "shop/GroupOfferItem.h"

namespace game {

class GroupOffer {
public:
    static constexpr const char* kCardOffer = "DailyCardGroupOffer";
    static constexpr const char* kStickerOffer = "DailyStickerGroupOffer";

    GroupOffer() = default;
    explicit GroupOffer(std::string name) : NameOffer(std::move(name)) {}
    // Reads {"nameOffer", "data":[item, ...], "endUnixTime", "taked":[int, ...]}. Each item's prize
    // index is its position in "data" (a stored index of its own, when it has one, is kept; a
    // null element is an empty slot). An absent or null "nameOffer" comes from the first item: a
    // card prize names the card offer, a sticker prize the sticker offer.
    explicit GroupOffer(const JsonNode& json);

    // The stored form above; empty slots are left out of "data".
    engine::Json ToJson() const;
    // Records the prize index as bought: appended to taked, and the first item with that prize
    // index marked bought.
    void AddToTaked(int32_t index);
    bool IsTaked(int32_t index) const;
    // The first slot's item; null when the offer has no slots or the first is empty.
    const GroupOfferItem* First() const { return offerCollection.empty() ? nullptr : offerCollection.front().get(); }

    std::string NameOffer;
    int32_t endUnixTime = 0;
    std::vector<std::shared_ptr<GroupOfferItem>> offerCollection;
    std::vector<int32_t> taked;
};

}  // namespace game
