#pragma once
// The sticker price rules of the group offers, read from the remote value "offerStickerData" by
// the data hub once the profile is applied. Only the first rule prices stickers.
#include <vector>

#include "data/JsonNode.h"
#include "shop/BaseOfferSticker.h"

namespace game {

class DataOfferSticker {
public:
    // Replaces the rules with one per object of the JSON array; anything else leaves none (logged).
    void SetData(const JsonNode& json);
    // The rule that prices every sticker (the first); null when there is none.
    const BaseOfferSticker* First() const { return data.empty() ? nullptr : &data.front(); }

    std::vector<BaseOfferSticker> data;
};

}  // namespace game
