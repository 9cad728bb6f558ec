/*
 * Shows a prize line as a picture with a plain amount and answers touches on card lines. Init
 * keeps a copy of the line, and ClickShowDetail later reads that copy to decide which rarity to
 * list. The picture is loaded asynchronously, so it may appear after Init has returned.
 */
#include "shop/ItemReward.h"

#include <string>

#include "cards/ShowCardWithRarity.h"
#include "data/EnumText.h"
#include "data/ExtensionMethods.h"
#include "data/Rarity.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/PictureLoader.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "shell/UiCtrl.h"

namespace game {

void ItemReward::Awake() {
    if (!btnSelf) btnSelf = gameObject()->GetComponent<engine::ui::Button>();
}

std::string ItemReward::PictureOf(const Prize& line) {
    switch (line.Type()) {
    case PrizeType::card: {
        const Rarity rarity = ExtensionMethods::ToEnum(line.Data(), Rarity::common, false);
        switch (rarity) {
        case Rarity::epic:
            return "Chest[Card_Epic]";
        case Rarity::rare:
            return "Chest[Card_Rare]";
        case Rarity::common:
            return "Chest[Card_Common]";
        default:
            // Rarities without a case above take their member name, so Rarity::Legendary gives
            // "Chest[Card_Legendary]".
            return "Chest[Card_" + EnumText::Name(rarity) + "]";
        }
    }
    case PrizeType::gem:
        return "Chest[Gem]";
    case PrizeType::coin:
        return "Chest[Coin]";
    default:
        return std::string();
    }
}

void ItemReward::Init(const Prize& _prize) {
    prize = _prize;
    if (btnSelf) btnSelf->SetInteractable(prize.Type() == PrizeType::card);
    if (engine::ui::Image* icon = imgIcon.get()) {
        const std::string address = PictureOf(prize);
        if (address.empty()) {
            icon->SetSprite(nullptr);
        } else if (engine::PictureLoader* loader = engine::PictureLoader::Current()) {
            // The callback holds a Ref rather than the raw pointer and checks it again, because
            // the image may be gone by the time the picture arrives.
            engine::Ref<engine::ui::Image> target(icon);
            loader->LoadSprite(address, [target](engine::SpritePtr sprite) {
                if (engine::ui::Image* image = target.get()) image->SetSprite(std::move(sprite));
            });
        }
    }
    if (txtValue) txtValue->SetText(std::to_string(prize.Count()));
}

void ItemReward::ClickShowDetail() {
    if (prize.Type() != PrizeType::card) return;
    auto rarity = EnumText::FindMember<Rarity>(prize.Data());
    // A card line whose data is not a rarity, such as a unit name, ends here without a message,
    // although its button can be pressed.
    if (!rarity || *rarity == Rarity::None) return;
    // A missing UiCtrl and an unset showcase both end in the warning below.
    if (game::ShowCardWithRarity* showcase = UiCtrl::ins ? UiCtrl::ins->ShowCardWithRarity.get() : nullptr)
        showcase->Init(*rarity);
    else
        engine::Log::Warning("ItemReward: no card showcase in the scene for the " + EnumText::Name(*rarity) + " cards");
}

}  // namespace game
