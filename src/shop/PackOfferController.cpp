#include "shop/PackOfferController.h"

#include "shop/OfferData.h"

namespace game {

void PackOfferController::Init() {
    offer = nullptr;
    Page::Init();
}

void PackOfferController::Init(std::shared_ptr<OfferData> data) {
    offer = std::move(data);
    Page::Init();
}

}  // namespace game
