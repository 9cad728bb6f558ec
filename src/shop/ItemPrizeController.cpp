#include "shop/ItemPrizeController.h"

#include <optional>

#include "backend/profile.h"
#include "cards/UnitCard.h"
#include "data/EnumText.h"
#include "data/ExtensionMethods.h"
#include "data/Rarity.h"
#include "data/UnitDataCTRL.h"
#include "data/UnitName.h"
#include "engine/GameObject.h"
#include "engine/PictureLoader.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "shell/Authorization.h"
#include "shell/Language.h"
#include "shop/ChestType.h"

namespace game {
namespace {

void SetShown(engine::GameObject* object, bool shown) {
    if (object && object->activeSelf() != shown) object->SetActive(shown);
}

template <class T>
void SetShown(const engine::Ref<T>& part, bool shown) {
    if (T* p = part.get()) SetShown(p->gameObject(), shown);
}

std::string CountText(int32_t count) { return "<size=50%>x</size>" + std::to_string(count); }

std::string RarityCard(Rarity rarity) {
    switch (rarity) {
    case Rarity::rare:
        return "Chest[Card_Rare]";
    case Rarity::epic:
        return "Chest[Card_Epic]";
    case Rarity::Legendary:
        return "Chest[Card_Legendary]";
    default:
        return "Chest[Card_Common]";
    }
}

}  // namespace

std::string ItemPrizeController::PictureOf(const game::Prize& line) {
    switch (line.Type()) {
    case PrizeType::coin:
        return "Chest[Coin]";
    case PrizeType::gem:
        return "Chest[Gem]";
    case PrizeType::Crystal:
        return "Chest[Crystal]";
    case PrizeType::BattlePassPoint:
        return "Chest[BattlePassPoint]";
    case PrizeType::Chest: {
        std::string type = line.Data();
        return "Chest[" + (EnumText::FindMember<ChestType>(type) ? type : std::string("Wood")) + "]";
    }
    case PrizeType::Hero:
        return "UIHero[" + line.Data() + "]";
    case PrizeType::card:
        if (EnumText::FindMember<UnitName>(line.Data())) return std::string();
        return RarityCard(ExtensionMethods::ToEnum(line.Data(), Rarity::common, false));
    default:
        return std::string();
    }
}

std::string ItemPrizeController::NameKeyOf(const game::Prize& line) {
    switch (line.Type()) {
    case PrizeType::coin:
        return "NameItemCoin";
    case PrizeType::gem:
        return "NameItemGem";
    case PrizeType::Crystal:
        return "NameItemCrystal";
    case PrizeType::BattlePassPoint:
        return "NameItemBattlePassPoint";
    case PrizeType::card:
        return "NameUnit" + line.Data();
    case PrizeType::Chest:
        return "NameChest" + line.Data();
    case PrizeType::Sticker:
        return "NameSticker";
    case PrizeType::Hero:
        return "Hero" + line.Data() + "TitleCard";
    default:
        return std::string();
    }
}

void ItemPrizeController::Init(const game::Prize& _prize, bool showDetailCard, bool isShowName, bool _canShowNewCard) {
    ItemPrize::Init(_prize);
    SetShown(gameObject(), true);
    if (engine::ui::Label* count = txtCount.get()) count->SetText(CountText(Prize.Count()));
    SetTextTitle(isShowName);
    canShowNewCard = _canShowNewCard;

    const PrizeType type = Prize.Type();
    const std::optional<UnitName> unit =
        type == PrizeType::card ? EnumText::FindMember<UnitName>(Prize.Data()) : std::nullopt;
    ShowCount(true);
    SetShown(txtRarity, false);
    SetShown(unitCard, unit.has_value());
    const bool plainCount = type == PrizeType::coin || type == PrizeType::gem || type == PrizeType::Crystal ||
                            type == PrizeType::BattlePassPoint;
    if (plainCount && txtCount) txtCount->SetText(std::to_string(Prize.Count()));
    if (type == PrizeType::Chest || type == PrizeType::Sticker || type == PrizeType::Hero) ShowCount(false);

    const std::string picture = PictureOf(Prize);
    SetShown(imgIcon, !picture.empty());
    if (engine::ui::Image* icon = imgIcon.get(); icon && !picture.empty()) {
        icon->SetSprite(nullptr);
        if (engine::PictureLoader* loader = engine::PictureLoader::Current()) {
            engine::Ref<engine::ui::Image> target(icon);
            loader->LoadSprite(picture, [target](engine::SpritePtr sprite) {
                if (engine::ui::Image* image = target.get()) image->SetSprite(std::move(sprite));
            });
        }
    }
    if (engine::ui::Label* name = txtName.get()) name->SetText(Language::GetValue(NameKeyOf(Prize)));

    if (!unit) return;
    if (engine::ui::Label* rarity = txtRarity.get(); rarity && CanShowRarity && UnitDataCTRL::ins) {
        static const char* const kKeys[] = {"Unit_Common", "Unit_Rare", "Unit_Epic", "Unit_Legendary"};
        const auto r = static_cast<size_t>(UnitDataCTRL::ins->GetRarity(*unit));
        rarity->SetText(Language::GetValue(r < 4 ? kKeys[r] : kKeys[0]));
        SetShown(txtRarity, true);
    }
    if (UnitCard* card = unitCard.get()) card->Init(*unit, false, true, false, true, showDetailCard, false);
    const profile* user = Authorization::Instance ? &Authorization::Instance->user : nullptr;
    if (canShowNewCard && user && !user->CheckMyUnits(*unit)) {
        const int32_t count = Prize.Count() - 1;
        if (count <= 0)
            ShowCount(false);
        else if (txtCount)
            txtCount->SetText(CountText(count));
    }
}

void ItemPrizeController::ShowCount(bool show) { SetShown(txtCount, show); }

void ItemPrizeController::SetTextTitle(bool show) { SetShown(txtName, show); }

void ItemPrizeController::SetDescription(const std::string& description, const std::vector<std::string>& arguments) {
    engine::ui::Label* label = txtDescription.get();
    if (!label) return;
    label->SetText(engine::ui::Localization::GetString("UI", description, arguments));
    SetShown(label->gameObject(), true);
}

}  // namespace game
