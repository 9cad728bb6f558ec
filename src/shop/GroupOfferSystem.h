#pragma once
// The group offers of the day, held by the offer service; the shop page puts each into one of
// its group-offer slots, in list order.
#include <memory>
#include <vector>

#include "shop/GroupOffer.h"

namespace game {

class GroupOfferSystem {
public:
    std::vector<std::shared_ptr<GroupOffer>> OfferCollection;
};

}  // namespace game
