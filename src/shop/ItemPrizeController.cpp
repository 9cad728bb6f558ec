/*
 * Draws one prize line on a tile that can be reused for another line later. Init stores the line,
 * drops the picture requests still pending from the previous one, and lets SetDefultState switch
 * the parts on or off for the kind. Only then does it load the picture, card or sticker, and last
 * the name. That order matters, because the later steps override the visibility chosen earlier:
 * the count is switched on for every line and then hidden again for chests, stickers and heroes.
 * PopIn and FixedBattlePrize only move or scale what Init has drawn.
 */
#include "shop/ItemPrizeController.h"

#include <optional>

#include "backend/profile.h"
#include "battle/actors/HeroType.h"
#include "cards/StickerCardController.h"
#include "cards/StickerController.h"
#include "cards/StickerName.h"
#include "cards/UnitCard.h"
#include "data/EnumText.h"
#include "data/ExtensionMethods.h"
#include "data/UnitDataCTRL.h"
#include "data/UnitName.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/TweenTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LocalizeStringEvent.h"
#include "shell/Authorization.h"
#include "shell/Language.h"
#include "shop/ChestCTRL.h"
#include "shop/ChestType.h"

namespace game {
namespace {

// Null is accepted, and an object already in the wanted state is left alone, so repeated redraws
// cause no needless SetActive calls.
void SetShown(engine::GameObject* object, bool show) {
    if (object && object->activeSelf() != show) object->SetActive(show);
}

// Switches the game object holding the part, not just the component. An unset Ref is skipped, so
// callers need not test optional parts first.
template <class T>
void SetShown(const engine::Ref<T>& part, bool show) {
    if (part) SetShown(part->gameObject(), show);
}

// A count of 5 gives "<size=50%>x</size>5": a half-size x before the full-size number.
std::string CountText(int32_t count) { return "<size=50%>x</size>" + std::to_string(count); }

}  // namespace

// The result is pasted into addresses and text keys, so changing a word breaks both: Rarity::rare
// leads to "Chest[Card_Rare]" here and to the text key "Unit_Rare".
std::string ItemPrizeController::RarityWord(Rarity rarity) {
    switch (rarity) {
    case Rarity::rare:
        return "Rare";
    case Rarity::epic:
        return "Epic";
    case Rarity::Legendary:
        return "Legendary";
    default:
        return "Common";
    }
}

// The data is pasted in unchecked, so a hero line with empty data gives "HeroTitleCard". Kinds
// without a case give an empty key.
std::string ItemPrizeController::NameKey(const game::Prize& line) {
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

// ---- Drawing ----------------------------------------------------------------------------------

void ItemPrizeController::Picture(engine::ui::Image* image, uint64_t& request, const std::string& address) {
    // The old request goes first; otherwise an earlier, slower picture could arrive after the new
    // one and replace it.
    CancelPicture(request);
    request = LoadPicture(image, address);
}

void ItemPrizeController::ShowIcon() {
    if (backIcon)
        SetShown(backIcon.get(), true);
    else
        SetShown(imgIcon, true);
}

void ItemPrizeController::HideIcon() {
    if (backIcon && backIcon->activeSelf())
        backIcon->SetActive(false);
    else
        SetShown(imgIcon, false);
}

// Sets visibility only; the contents are filled in by Init afterwards. For a kind without a case,
// the unit card, sticker and icon keep the state the previous line left them in.
void ItemPrizeController::SetDefultState() {
    ShowCount(true);
    SetShown(txtRarity, false);
    auto hideSticker = [this] {
        if (StickerCardController) StickerCardController->DeActive();
    };
    switch (prizeType) {
    case PrizeType::card:
        // Assumes a card of a named unit; DrawCard swaps it for the icon when the data names no
        // unit.
        SetShown(unitCard, true);
        hideSticker();
        HideIcon();
        break;
    case PrizeType::Chest:
        HideIcon();
        hideSticker();
        SetShown(unitCard, false);
        SetShown(imgChest, true);
        // Runs after Init has applied isShowName, so a chest shows its name even when the caller
        // passed false.
        SetTextTitle(true);
        break;
    case PrizeType::Sticker:
        SetShown(unitCard, false);
        HideIcon();
        SetShown(StickerCardController, true);
        break;
    case PrizeType::Hero:
        SetShown(imgHeroIcon, true);
        hideSticker();
        // An active background stays visible with the hero picture. In the other case HideIcon can
        // only reach imgIcon, since backIcon is unset or already off.
        if (!(backIcon && backIcon->activeSelf())) HideIcon();
        break;
    case PrizeType::coin:
    case PrizeType::gem:
    case PrizeType::Crystal:
    case PrizeType::BattlePassPoint:
        SetShown(unitCard, false);
        hideSticker();
        ShowIcon();
        break;
    default:
        break;
    }
    // Kept outside the switch so that kinds without a case of their own also drop an earlier hero
    // picture.
    if (prizeType != PrizeType::Hero) SetShown(imgHeroIcon, false);
    // A reused tile drops the chest picture of an earlier chest line.
    if (prizeType != PrizeType::Chest) SetShown(imgChest, false);
}

void ItemPrizeController::Init(const game::Prize& _prize, bool showDetailCard, bool isShowName, bool _canShowNewCard) {
    ItemPrize::Init(_prize);
    prize = _prize;
    prizeType = prize.Type();
    // All three are cancelled, whatever the new kind. An arriving picture also shows its image, so
    // a late coin picture would otherwise bring the icon back on a tile that has become a chest.
    CancelPicture(iconRequest_);
    CancelPicture(heroRequest_);
    CancelPicture(chestRequest_);
    SetShown(gameObject(), true);
    // The default form with the small x; the currency kinds replace it below with the plain
    // number, and DrawCard may lower it by one.
    if (txtCount) txtCount->SetText(CountText(prize.Count()));
    SetTextTitle(isShowName);
    canShowNewCard = _canShowNewCard;
    SetDefultState();

    const std::string plain = std::to_string(prize.Count());
    switch (prizeType) {
    case PrizeType::coin:
    case PrizeType::gem:
    case PrizeType::Crystal:
    case PrizeType::BattlePassPoint: {
        const char* picture = prizeType == PrizeType::coin  ? "Chest[Coin]"
                              : prizeType == PrizeType::gem ? "Chest[Gem]"
                              : prizeType == PrizeType::Crystal ? "Chest[Crystal]"
                                                                : "Chest[BattlePassPoint]";
        Picture(imgIcon.get(), iconRequest_, picture);
        ShowCount(true);
        if (txtCount) txtCount->SetText(plain);
        break;
    }
    case PrizeType::card:
        DrawCard(showDetailCard);
        break;
    case PrizeType::Chest: {
        const ChestType chest = ExtensionMethods::ToEnum(prize.Data(), ChestType::Wood, false);
        // Without a ChestCTRL the address is empty, which clears the image at once instead of
        // leaving an earlier chest on it.
        const std::string picture = ChestCTRL::ins ? ChestCTRL::ins->GetResorse(chest) : std::string();
        Picture(imgChest.get(), chestRequest_, picture);
        ShowCount(false);
        break;
    }
    case PrizeType::Sticker:
        // The type needs its game:: prefix because the member of the same name hides it inside the
        // class.
        if (game::StickerCardController* card = StickerCardController.get()) {
            card->Init(true, ExtensionMethods::ToEnum(prize.Data(), StickerName::None, false));
            card->SetCanSelect(false);
            card->CanClick = false;
            card->Run(true);
        }
        ShowCount(false);
        break;
    case PrizeType::Hero: {
        SetShown(unitCard, false);
        const std::optional<HeroType> hero = EnumText::FindMember<HeroType>(prize.Data());
        if (hero && *hero != HeroType::None)
            Picture(imgHeroIcon.get(), heroRequest_, "UIHero[" + EnumText::Name(*hero) + "]");
        else if (!prize.Data().empty())  // a prize without a hero gives one drawn at the claim
            engine::Log::Error("ItemPrizeController: a hero prize names no hero (\"" + prize.Data() + "\"); no picture");
        ShowCount(false);
        break;
    }
    default:
        break;
    }

    // lse_Name takes precedence; the text is looked up and written directly only when the tile has
    // no such component.
    const std::string key = NameKey(prize);
    if (lse_Name)
        lse_Name->SetEntry("UI", key);
    else if (txtName)
        txtName->SetText(Language::GetValue(key));
}

// The data of a card line can be read in two ways: as a unit name, which draws that unit's card,
// or else as a rarity, which draws the generic card picture of that rarity.
void ItemPrizeController::DrawCard(bool showDetailCard) {
    const std::optional<UnitName> unit = EnumText::FindMember<UnitName>(prize.Data());
    if (unit && *unit != UnitName::None) {
        if (CanShowRarity && txtRarity) {
            const Rarity rarity = UnitDataCTRL::ins ? UnitDataCTRL::ins->GetRarity(*unit) : Rarity::common;
            txtRarity->SetText(Language::GetValue("Unit_" + RarityWord(rarity)));
            SetShown(txtRarity, true);
        }
        UnitCard* card = unitCard.get();
        if (card) card->Init(*unit, false, true, false, true, showDetailCard, false);
        // Without an Authorization instance ownership is unknown, and the card is drawn without
        // the new-card label.
        const profile* user = Authorization::Instance ? &Authorization::Instance->user : nullptr;
        if (canShowNewCard && user && !user->CheckMyUnits(*unit)) {
            if (card) card->ShowLabelNewCard(true);
            // For a unit not yet owned, a count of 5 is shown as x4, and a count of 1 leaves
            // nothing to show, so the label is hidden.
            const int32_t rest = prize.Count() - 1;
            if (rest > 0) {
                if (txtCount) txtCount->SetText(CountText(rest));
            } else {
                ShowCount(false);
            }
        } else if (card) {
            // The card object is reused, so a label from an earlier new unit has to be switched
            // off explicitly.
            card->ShowLabelNewCard(false);
        }
        return;
    }
    Rarity rarity = ExtensionMethods::ToEnum(prize.Data(), Rarity::common, false);
    // Reverses what SetDefultState did for a card line, where the unit card was shown and the icon
    // hidden.
    SetShown(unitCard, false);
    ShowIcon();
    Picture(imgIcon.get(), iconRequest_, "Chest[Card_" + RarityWord(rarity) + "]");
}

// ---- Labels and motion ------------------------------------------------------------------------

void ItemPrizeController::ShowCount(bool show) { SetShown(txtCount, show); }

void ItemPrizeController::SetTextTitle(bool show) { SetShown(txtName, show); }

void ItemPrizeController::SetDescription(const std::string& description, const std::vector<std::string>& arguments) {
    if (txtDescription) txtDescription->SetText(description);
    if (lse_Description) lse_Description->SetEntry("UI", description, arguments);
}

void ItemPrizeController::FixedBattlePrize() {
    if (prizeType != PrizeType::Sticker) return;
    engine::Transform& tile = transform();
    if (tile.localPosition() != defultPosition) tile.SetLocalPosition(defultPosition);
    game::StickerCardController* card = StickerCardController.get();
    if (!card) return;
    engine::Transform& sticker = card->transform();
    // The pose is reset only together with the scale; a sticker already at defultScale goes
    // straight to its animation.
    if (sticker.localScale() != defultScale) {
        sticker.SetLocalScale(defultScale);
        if (StickerController* view = card->stickerController.get()) view->ForceSetDefult();
    }
    card->Run();
}

void ItemPrizeController::Show(int index) { StartCoroutine(PopIn(index)); }

engine::Routine ItemPrizeController::PopIn(int index) {
    // Done before the wait, so a tile with a higher index stays invisible until its turn. Index 3
    // waits 1.5 s and reaches full size at 2 s.
    transform().SetLocalScale({0, 0, 0});
    co_await engine::WaitForSeconds(static_cast<float>(index) * 0.5f);
    engine::DOScale(transform(), 1.0f, 0.5f).SetEase(engine::Ease::OutBounce);
}

}  // namespace game
