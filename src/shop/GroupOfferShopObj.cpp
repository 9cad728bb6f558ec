#include "shop/GroupOfferShopObj.h"

#include "data/EnumText.h"
#include "cards/StickerName.h"
#include "data/UnitName.h"
#include "engine/GameObject.h"
#include "shell/ClockController.h"
#include "shop/GroupOffer.h"

namespace game {
namespace {

bool Qualifies(const GroupOfferItem& item) {
    const Prize& prize = item.Prize;
    if (prize.Type() == PrizeType::card) {
        const auto unit = EnumText::TryParse<UnitName>(prize.Data());
        return unit && *unit != UnitName::None;
    }
    if (prize.Type() == PrizeType::Sticker) {
        const auto sticker = EnumText::TryParse<StickerName>(prize.Data());
        return sticker && *sticker != StickerName::None;
    }
    return false;
}

}  // namespace

void GroupOfferShopObj::init(std::shared_ptr<GroupOffer> _offer) {
    offer = std::move(_offer);
    bool show = false;
    if (offer)
        for (const auto& item : offer->offerCollection)
            if (item && Qualifies(*item)) {
                show = true;
                break;
            }
    if (!show) return DeActive();
    SetActiveObjects(true);
    gameObject()->SetActive(true);
    if (clockController) clockController->Init(offer->endUnixTime, false);
}

void GroupOfferShopObj::DeActive() {
    SetActiveObjects(false);
    gameObject()->SetActive(false);
}

void GroupOfferShopObj::SetActiveObjects(bool show) {
    for (const auto& object : objectCollection)
        if (engine::GameObject* o = object.get()) o->SetActive(show);
}

}  // namespace game
