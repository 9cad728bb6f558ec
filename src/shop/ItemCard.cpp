/*
 * Draws one prize line as a picture and a short amount, and remembers what a touch should list.
 * The init method picks the picture from the data word or else from the prize type, leaving
 * myRarity or InitHeroes behind for ClickShowDetail. One picture request is kept per tile, and
 * AddMaxCoun extends the label that init has written.
 */
#include "shop/ItemCard.h"

#include <exception>
#include <optional>

#include "cards/ShowCardWithRarity.h"
#include "data/EnumText.h"
#include "data/UnitDataCTRL.h"
#include "data/UnitName.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Label.h"
#include "shell/UiCtrl.h"
#include "shop/ItemPrize.h"
#include "shop/ItemPrizeController.h"

namespace game {

std::string ItemCard::ShortAmount(int64_t amount) {
    if (amount < 1000) return std::to_string(amount);
    // Integer division drops the rest: 999 stays "999", while 1000 and 1999 both read as 1K.
    return std::to_string(amount / 1000) + "<size=60%>K";
}

int64_t ItemCard::Amount(const Prize& line) {
    const int64_t count = line.Count();
    // A zero factor means none is set, not an amount of zero. Count 3 with factor 1.5 gives 4.5,
    // returned as 4.
    if (line.Factor.IsZero()) return count;
    try {
        return (Decimal(count) * line.Factor).ToInt64();
    } catch (const std::exception& e) {
        engine::Log::Error("ItemCard: the amount " + std::to_string(count) + " times " + line.Factor.ToString() +
                           " does not fit; the plain amount is shown (" + e.what() + ")");
        return count;
    }
}

void ItemCard::init(const Prize& _prize) {
    prize = _prize;
    // A tile can be filled again while its last picture is still loading; without this the older
    // picture could arrive late and cover the new one.
    ItemPrize::CancelPicture(request_);
    auto picture = [this](const std::string& address) { request_ = ItemPrize::LoadPicture(imgIcon.get(), address); };
    const std::string data = prize.Data();
    if (data == "common" || data == "rare" || data == "epic" || data == "Legendary") {
        // The result is dereferenced unchecked, so each word tested above must be spelled exactly
        // like a member of Rarity, including the capital in "Legendary".
        myRarity = *EnumText::FindMember<Rarity>(data);
        picture("Chest[Card_" + ItemPrizeController::RarityWord(myRarity) + "]");
        InitWithData = true;
    } else {
        InitWithData = false;
        switch (prize.Type()) {
        case PrizeType::coin:
            picture("Chest[Coin]");
            break;
        case PrizeType::gem:
            picture("Chest[Gem]");
            break;
        case PrizeType::Crystal:
            picture("Chest[Crystal]");
            break;
        case PrizeType::BattlePassPoint:
            picture("Chest[BattlePassPoint]");
            break;
        case PrizeType::Hero:
            picture("UIHero[HeroCardRandom]");
            InitHeroes = true;
            break;
        case PrizeType::card: {
            const std::optional<UnitName> unit = EnumText::FindMember<UnitName>(data);
            if (!unit || *unit == UnitName::None) {
                engine::Log::Error("ItemCard: a card prize names no unit (\"" + data + "\"); no picture");
                break;
            }
            if (CanShowUnit) {
                picture("UIUnit" + EnumText::Name(*unit));
                return;
            }
            // The unit's rarity picks the card back and is also what a touch lists; without the
            // unit data it falls back to common.
            myRarity = UnitDataCTRL::ins ? UnitDataCTRL::ins->GetRarity(*unit) : Rarity::common;
            picture("Chest[Card_" + ItemPrizeController::RarityWord(myRarity) + "]");
            break;
        }
        default:
            break;
        }
    }
    SetText();
    if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
}

void ItemCard::SetText() {
    if (txtValue) txtValue->SetText(ShortAmount(Amount(prize)));
}

void ItemCard::AddMaxCoun(int32_t value) {
    if (!txtValue) return;
    const std::string bound = value < 1000 ? "-" + std::to_string(value)
                                           : " - " + std::to_string(value / 1000) + "<size=60%>K";
    // Appends to the current text, so call it once after each init: "5" with 20 becomes "5-20",
    // and a second call would add another bound.
    txtValue->SetText(txtValue->text() + bound);
}

void ItemCard::ClickShowDetail() {
    game::ShowCardWithRarity* showcase = UiCtrl::ins ? UiCtrl::ins->ShowCardWithRarity.get() : nullptr;
    if (!showcase) {
        engine::Log::Warning("ItemCard: no card showcase in the scene");
        return;
    }
    // The hero flag wins over myRarity, which a hero line does not set.
    if (InitHeroes)
        showcase->InitHero();
    else
        showcase->Init(myRarity);
}

}  // namespace game
