#pragma once
// The offer description table as its data asset holds it: a JSON array of {"shopSKU": a product
// name, "Description": text}.
#include <string>
#include <string_view>
#include <vector>

#include "shop/OfferDetail.h"

namespace game {

class NodeOfferData {
public:
    // Reads the entries in order: an absent "shopSKU" gives None, an absent "Description" the empty
    // text. A "shopSKU" that names no product stops the reading there (logged); text that is no
    // JSON array gives no entries (logged).
    static NodeOfferData Parse(std::string_view json);

    std::vector<OfferDetail> Data;
};

}  // namespace game
