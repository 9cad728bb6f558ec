/*
 * Fills a gift icon with a chest's picture and count. Init stores the chest type before
 * SetChestRefrence, which reads it to find the picture; the sprite itself arrives later in a
 * callback.
 */
#include "social/ShowDetailGift.h"

#include "engine/Log.h"
#include "engine/PictureLoader.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "shop/ChestCTRL.h"
#include "social/GetPrizeDaily.h"

namespace game {

std::string ShowDetailGift::CountText(int32_t count) {
    return "\u200C×<size=130%>" + std::to_string(count);
}

void ShowDetailGift::Init(game::ChestType chestType, int32_t count) {
    ChestType = chestType;
    SetChestRefrence();
    SetCount(count);
}

void ShowDetailGift::SetChestRefrence() {
    const std::string picture = ChestCTRL::ins ? ChestCTRL::ins->GetResorse(ChestType) : std::string();
    // picture_ holds the last picture asked for, so repeating a chest starts no second load. An
    // empty picture name or a missing icon leaves the shown picture as it was.
    if (picture.empty() || picture == picture_ || !Icon) return;
    picture_ = picture;
    if (engine::PictureLoader* loader = engine::PictureLoader::Current())
        loader->LoadSprite(picture, [self = engine::Ref<ShowDetailGift>(this), picture](engine::SpritePtr sprite) {
            ShowDetailGift* gift = self.get();
            // If chest A is asked for and then B, A's late sprite no longer matches picture_ and
            // is dropped.
            if (gift && gift->picture_ == picture && gift->Icon) gift->Icon->SetSprite(std::move(sprite));
        });
}

void ShowDetailGift::SetCount(int32_t count) {
    if (txtCount) txtCount->SetText(CountText(count));
}

std::vector<Prize> ShowDetailGift::GetPrize(game::ChestType chestType) const { return GetPrizeDaily::GetPrize(chestType); }

void ShowDetailGift::OnClick() {
    // The chest detail popup of the prize views is not part of this client yet; the contents are
    // read so a broken gift shows in the log.
    const std::vector<Prize> prizes = GetPrize(ChestType);
    engine::Log::Debug("ShowDetailGift: " + std::to_string(prizes.size()) + " prize lines in the gift chest");
}

}  // namespace game
