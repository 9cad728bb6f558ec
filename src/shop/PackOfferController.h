#pragma once
// An offer pack popup: the starter pack (the hub's OfferStarter) or a card offer (OfferDaryad).
#include <memory>

#include "shell/Page.h"

namespace game {

class OfferData;

class PackOfferController : public Page {
public:
    // Opens the starter-pack popup.
    void Init() override;
    // Opens the popup for that offer.
    void Init(std::shared_ptr<OfferData> data);

    // The offer shown; null for the starter pack.
    std::shared_ptr<OfferData> offer;
};

}  // namespace game
