/*
 * Draws one unit card and handles its clicks, from level, price and spare-card count to selecting,
 * deck change and level-up. The Init overloads settle which level to show and lead to the one that
 * takes a UnitData and a level, which loads cost lists and pictures and then switches the card's
 * parts on or off. Costs are looked up by how many levels the unit stands above its base level,
 * and an empty list means no upgrade. SetCountCard stores the spare cards in myCard, which
 * CanUpgrade, Select and UpgraidClick later compare with the need, so the count has to be drawn
 * before them.
 */
#include "cards/UnitCard.h"

#include <algorithm>
#include <set>

#include "backend/RemoteConfig.h"
#include "backend/profile.h"
#include "battle/OppCTRL.h"
#include "battle/actors/AUDGanerate.h"
#include "battle/actors/HeroData.h"
#include "cards/CardCtrl.h"
#include "cards/DetailsCardCtrl.h"
#include "cards/GaveNewCardUntilFirstClick.h"
#include "data/EnumText.h"
#include "data/UnitDataCTRL.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/PictureLoader.h"
#include "engine/Show.h"
#include "engine/SpriteLibrary.h"
#include "engine/TweenTransform.h"
#include "engine/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "progression/FactionBlessingPreviewController.h"
#include "shell/AnimationPupup.h"
#include "shell/Authorization.h"
#include "shell/ButtonClickController.h"
#include "shell/ColorCtrl.h"
#include "shell/Language.h"
#include "shell/TopMenu.h"
#include "shell/UiCtrl.h"
#include "shop/ShopCtrl.h"

namespace game {
namespace {

constexpr const char* kMaxText = "حداکثر";

using engine::Show;

// Tests the part's own active flag, not its parents', and counts a missing part as not shown. A
// GameObject is asked directly, a component through the object it sits on.
template <class T>
bool Shown(const engine::Ref<T>& part) {
    T* p = part.get();
    if constexpr (std::is_same_v<T, engine::GameObject>)
        return p && p->activeSelf();
    else
        return p && p->gameObject()->activeSelf();
}

// Redraws call this often with the sprite already in place, so an equal one is not set again.
void SetSpriteIfDiffers(const engine::Ref<engine::ui::Image>& image, const engine::SpritePtr& sprite) {
    if (engine::ui::Image* img = image.get())
        if (img->sprite() != sprite) img->SetSprite(sprite);
}

void Write(const engine::Ref<engine::ui::Label>& label, const std::string& text) {
    if (engine::ui::Label* l = label.get()) l->SetText(text);
}

// Loads a picture by address and sets it on the image when it arrives (if the image still lives).
void LoadPicture(const engine::Ref<engine::ui::Image>& image, const std::string& address) {
    if (!image) return;
    engine::Ref<engine::ui::Image> target = image;
    auto set = [target](engine::SpritePtr sprite) {
        if (engine::ui::Image* img = target.get()) img->SetSprite(std::move(sprite));
    };
    // With a loader the sprite may arrive later, and the callback is moved into it, hence the
    // return. Without one the sprite is resolved and set before this function ends.
    if (engine::PictureLoader* loader = engine::PictureLoader::Current()) {
        loader->LoadSprite(address, std::move(set));
        return;
    }
    set(engine::SpriteLibrary::Resolve(address));
}

void PlayClick() {
    if (AUDGanerate::ins) AUDGanerate::ins->ButtonClick();
}

TopMenu* Top() { return UiCtrl::ins ? UiCtrl::ins->topMenu.get() : nullptr; }

}  // namespace

// Hooks the buttons up once. The listeners keep a Ref instead of a bare pointer, so a click that
// comes after the card is gone does nothing. The upgrade and deck buttons are found on the objects
// of their images, and an image without a Button is skipped.
void UnitCard::Awake() {
    engine::Ref<UnitCard> self(this);
    auto wire = [self](engine::ui::Button* button, void (UnitCard::*handler)()) {
        if (!button) return;
        button->onClick.AddListener([self, handler] {
            if (UnitCard* card = self.get()) (card->*handler)();
        });
    };
    auto on = [](const engine::Ref<engine::ui::Image>& image) {
        return image ? image->gameObject()->GetComponent<engine::ui::Button>() : nullptr;
    };
    wire(btnSelect.get(), &UnitCard::SelectClick);
    wire(btnInfo.get(), &UnitCard::InfoClick);
    wire(on(imgUpgrade), &UnitCard::UpgraidClick);
    // Two images lead to the same handler because Select shows either the upgrade panel or the
    // info panel, each with its own deck button.
    wire(on(imgSelectUpgrade), &UnitCard::ChangeDeckClick);
    wire(on(imgSelectInfo), &UnitCard::ChangeDeckClick);
}

// ---- Cost lists ---------------------------------------------------------------------------------

std::vector<int32_t> UnitCard::LoadCostList(const char* prefix, Rarity rarity) {
    const std::string key = std::string(prefix) + EnumText::Name(rarity);
    std::vector<int32_t> list;
    if (RemoteConfig::ins) list = RemoteConfig::ins->FindConfig_intList(key);
    return list;
}

void UnitCard::ReportMissingCost(const std::vector<int32_t>& list, const char* prefix, Rarity rarity) {
    // Said once per key: cards and the detail popup redraw often and each draw re-reads the lists.
    static std::set<std::string> reported;
    if (!list.empty()) return;
    const std::string key = std::string(prefix) + EnumText::Name(rarity);
    // insert reports true only the first time a key goes in, so later draws stay silent.
    if (reported.insert(key).second)
        engine::Log::Error("UnitCard: the cost list \"" + key + "\" is missing or empty; no upgrade is offered");
}

void UnitCard::ReportMissingCosts() const {
    ReportMissingCost(unitLvlCardNeed, "unitLvlCardNeed_", UnitData._rarity);
    ReportMissingCost(unitLvlCoin, "unitLvlCoin_", UnitData._rarity);
}

// Clamps the index into the list, so a level outside the table gets the nearest entry. For {2, 4,
// 10}, index -1 gives 2 and index 5 gives 10. An empty list gives 0, which would read as free, so
// callers check for emptiness before they allow an upgrade.
int32_t UnitCard::PickOr0(const std::vector<int32_t>& list, int32_t index) {
    if (list.empty()) return 0;
    return list[static_cast<size_t>(std::clamp<int64_t>(index, 0, static_cast<int64_t>(list.size()) - 1))];
}

// The profile lives inside the Authorization instance; callers only borrow the pointer and have to
// handle null.
profile* UnitCard::User() const { return Authorization::Instance ? &Authorization::Instance->user : nullptr; }

// Position in the cost lists: levels above the unit's base level. A unit at level 9 whose base is
// 7 gives 2. An own card asks the profile for the level, so its costs follow the profile even when
// CardLvl was drawn earlier; another player's card has only CardLvl to go by.
int32_t UnitCard::IndexLvl() const {
    int32_t level = CardLvl;
    if (!isOther) {
        const profile* user = User();
        level = user ? user->GetUnitLvl(UnitName) : UnitDataCTRL::BaseCardLvl(UnitName);
    }
    // The subtraction is done in 64 bits and clamped back, so extreme levels cannot overflow.
    return static_cast<int32_t>(std::clamp<int64_t>(int64_t{level} - UnitDataCTRL::BaseCardLvl(UnitName), INT32_MIN,
                                                    INT32_MAX));
}

// ---- Drawing --------------------------------------------------------------------------------------

void UnitCard::Init(game::UnitName unit, bool other, int32_t lvl, bool selectable, bool isShowColorBack,
                    bool isShowCountCard, bool isShowLvl, bool notFind) {
    // A missing controller, a table not read yet and an unknown unit all end in a null record
    // here.
    auto record = UnitDataCTRL::ins && UnitDataCTRL::ins->NodeUnitData ? UnitDataCTRL::ins->NodeUnitData->GetData(unit)
                                                                        : nullptr;
    if (!record) {
        // A unit the table lacks (a prize or another player's deck naming one this build does not
        // know, or a table not read yet): its picture alone.
        engine::Log::Warning("UnitCard: no unit record for " + EnumText::Name(unit) + "; its picture alone is drawn");
        UnitName = unit;
        isOther = other;
        if (imgUnit) {
            imgUnit->SetSprite(engine::SpriteLibrary::Resolve("Unit/Card[" + EnumText::Name(unit) + "]"));
            Show(imgUnit, true);
        }
        Show(imgHero, false);
        return;
    }
    Init(*record, other, lvl, selectable, isShowColorBack, isShowCountCard, isShowLvl, notFind);
}

void UnitCard::Init(game::UnitName unit, bool other, int32_t lvl, bool selectable, bool isShowColorBack,
                    bool isShowCountCard, bool isShowLvl, bool notFind, bool canShowNextLvl,
                    bool canShowButtonInDetailCard) {
    // Both flags are set before the drawing starts. The other overloads leave them as they were,
    // so they last through later redraws.
    CanShowNextLvl = canShowNextLvl;
    CanShowButtonInDetailCard = canShowButtonInDetailCard;
    Init(unit, other, lvl, selectable, isShowColorBack, isShowCountCard, isShowLvl, notFind);
}

// Picks the level itself: the opponent's in battle, the profile's for the player's own battle
// cards or owned units, else the base level. It differs from the overload with a level only in the
// type of the third argument: a bool there selects this one, an int32_t the other.
void UnitCard::Init(game::UnitName unit, bool isGamePlay, bool other, bool selectable, bool isShowColorBack,
                    bool isShowCountCard, bool isShowLvl, bool notFind) {
    const profile* user = User();
    int32_t lvl;
    if (isGamePlay && other && OppCTRL::ins)
        lvl = OppCTRL::ins->GetUnitLvl(unit);
    else if (user && (isGamePlay || user->CheckMyUnits(unit)))
        lvl = user->GetUnitLvl(unit);
    else
        lvl = UnitDataCTRL::BaseCardLvl(unit);
    Init(unit, other, lvl, selectable, isShowColorBack, isShowCountCard, isShowLvl, notFind);
}

// Draws a unit as the player's own, at the level the profile gives or at the base level without a
// profile.
void UnitCard::Init(const game::UnitData& unitData, bool selectable, bool isShowColorBack, bool isShowCountCard,
                    bool isShowLvl, bool notFind) {
    const profile* user = User();
    const int32_t lvl = user ? user->GetUnitLvl(unitData._unit) : UnitDataCTRL::BaseCardLvl(unitData._unit);
    Init(unitData, false, lvl, selectable, isShowColorBack, isShowCountCard, isShowLvl, notFind);
}

// Passes true for other, so the price, the deck check and the new-card label are skipped, and
// costs are counted from the given level.
void UnitCard::Init(game::UnitName unit, int32_t lvl, bool selectable, bool isShowColorBack, bool isShowCountCard,
                    bool isShowLvl) {
    Init(unit, true, lvl, selectable, isShowColorBack, isShowCountCard, isShowLvl, false);
}

// The full draw that the other overloads lead to. The order matters: isOther decides where
// IndexLvl reads the level, the base Init is handed the record before its rarity picks the costs
// and pictures, and isShowNotFind has to be set before SetLvl writes its text.
void UnitCard::Init(const game::UnitData& unitData, bool other, int32_t lvl, bool selectable, bool isShowColorBack,
                    bool isShowCountCard, bool isShowLvl, bool notFind) {
    isOther = other;
    OldUnit::Init(unitData, lvl);
    isShowNotFind = notFind;
    LoadCostsAndPictures();
    isSelectable = selectable;

    if (isShowColorBack) {
        Show(imgBack, true);
        Show(imgColorBorder, true);
        Show(imgBackBlack, false);
        engine::Color bg = engine::Color::white();
        // White and near-black (20 of 255) stay in use when the unit has no colors of its own.
        engine::Color border{20 / 255.0f, 20 / 255.0f, 20 / 255.0f, 1};
        if (auto colors = UnitData.Color()) {
            bg = colors->BG();
            border = colors->Border();
        }
        if (imgBack) imgBack->SetColor(bg);
        if (imgColorBorder) imgColorBorder->SetColor(border);
    } else {
        Show(imgBack, false);
        Show(imgColorBorder, false);
        Show(imgBackBlack, false);
    }

    if (isShowLvl) SetLvl(CardLvl);
    Show(backgroundLvl, isShowLvl);
    Show(ObjNotFind, isShowNotFind);

    if (imgUnit) {
        imgUnit->SetSprite(engine::SpriteLibrary::Resolve("Unit/Card[" + EnumText::Name(UnitName) + "]"));
        Show(imgUnit, true);
    }
    Show(imgHero, false);

    // Price and deck state come from the player's profile, so they are worked out for own cards
    // only.
    if (!isOther) {
        SetValue();
        canChangeDeck = !InActiveDeck();
    }

    // A card marked as not found never shows a count, even when the caller asks for one.
    const bool count = isShowCountCard && !isShowNotFind;
    if (count) SetCountCard();
    Show(ObjCard, count);

    // Has to come after the level, not-found and count parts are switched, because the fit
    // measures the ones that are showing.
    if (isShowCountCard || isShowLvl || isShowNotFind)
        FitUnselectedBackground();
    else
        Show(backCardUnSelect, false);

    Show(gameObject(), true);
    if (!isOther) CheckShowNewCard();
}

// Shows the hero's picture in place of the unit's and hides level, backs and the not-found mark.
// The hero supplies only the picture; the frame follows the rarity already held in UnitData.
void UnitCard::InitHero(const HeroData& hero) {
    isOther = false;
    LoadCostsAndPictures();
    isSelectable = false;
    isShowNotFind = false;
    Show(imgBack, false);
    Show(imgColorBorder, false);
    Show(imgBackBlack, false);
    Show(backgroundLvl, false);
    Show(ObjNotFind, false);
    Show(imgUnit, false);
    if (imgHero) {
        imgHero->SetSprite(engine::SpriteLibrary::Resolve("UIHero[" + EnumText::Name(hero._hero) + "]"));
        Show(imgHero, true);
    }
}

// Reads UnitData._rarity for everything, so the unit has to be in place first. Common, rare and
// epic share one back and border, Legendary has its own, and with another rarity both images keep
// the sprites they have.
void UnitCard::LoadCostsAndPictures() {
    const Rarity rarity = UnitData._rarity;
    unitLvlCardNeed = LoadCostList("unitLvlCardNeed_", rarity);
    unitLvlCoin = LoadCostList("unitLvlCoin_", rarity);
    const std::string name = EnumText::Name(rarity);
    LoadPicture(frame, "UIUnit[Frame-" + name + "]");
    if (backgroundLvl) LoadPicture(backgroundLvl, "UIUnit[BackLvl-" + name + "]");
    if (rarity == Rarity::common || rarity == Rarity::rare || rarity == Rarity::epic) {
        LoadPicture(imgBack, "UIUnit[Back-common]");
        LoadPicture(imgColorBorder, "UIUnit[Border-common]");
    } else if (rarity == Rarity::Legendary) {
        LoadPicture(imgBack, "UIUnit[Back-Legendary]");
        LoadPicture(imgColorBorder, "UIUnit[Border-Legendary]");
    }
}

void UnitCard::SetLvl(int32_t lvl) {
    if (!txtLvl) return;
    // Tests the level passed in, not CardLvl. Without the data controller the last entry of the
    // unit's own level data is the limit, and a unit with no level data is never at its maximum.
    const bool atMax = UnitDataCTRL::ins ? UnitDataCTRL::ins->IsMax(UnitName, lvl)
                                         : (!UnitData._levelData.empty() && lvl >= UnitData._levelData.back().CardLvl());
    if (atMax) {
        txtLvl->SetText(std::string(kMaxText) + Language::GetValue("unit_Card_Lvl"));
        return;
    }
    std::string text = Language::GetValue("NameUnit" + EnumText::Name(UnitName));
    // A unit that is not found shows its name without a number.
    if (!isShowNotFind) text += " " + std::to_string(lvl);
    txtLvl->SetText(text);
}

// Puts a red color tag before the price when the coins fall short or there is no profile. With 50
// coins, a cost of 80 is tagged and a cost of 50 is not.
std::string UnitCard::CostText(int32_t cost) const {
    const profile* user = User();
    const bool enough = user && user->coin >= cost;
    return (enough ? "" : "<#F00>") + std::to_string(cost) + KEY_SYMBOL_COIN;
}

void UnitCard::SetValue() {
    if (!txtCoinLvlUp) return;
    ReportMissingCosts();
    // With no coin list there is no cost to show.
    Write(txtCoinLvlUp, unitLvlCoin.empty() ? std::string() : CostText(PickOr0(unitLvlCoin, IndexLvl())));
}

// Answers false with no profile or no active deck, so the card then counts as free to be put into
// the deck.
bool UnitCard::InActiveDeck() const {
    profile* user = User();
    if (!user) return false;
    auto deck = user->GetActiveDeck();
    return deck && deck->HasUnit(UnitName);
}

// Same test as in SetLvl, but for the level the card holds.
bool UnitCard::IsMax() const {
    if (UnitDataCTRL::ins) return UnitDataCTRL::ins->IsMax(UnitName, CardLvl);
    return !UnitData._levelData.empty() && CardLvl >= UnitData._levelData.back().CardLvl();
}

// A unit the player does not own counts as 0 cards, without asking for its count.
int32_t UnitCard::GetCountCard() const {
    const profile* user = User();
    return user && user->CheckMyUnits(UnitName) ? user->GetUnitCard(UnitName) : 0;
}

// An incToIndex of 0 gives the need at the present level and 1 the need one level on. Past the end
// of the list the last entry is repeated.
int32_t UnitCard::GetCountNeedCard(int32_t incToIndex) const {
    return PickOr0(unitLvlCardNeed, static_cast<int32_t>(std::clamp<int64_t>(int64_t{IndexLvl()} + incToIndex,
                                                                              INT32_MIN, INT32_MAX)));
}

std::string UnitCard::GetStringNeedCard(int32_t count, int32_t countNeed) {
    return std::to_string(count) + "/" + std::to_string(countNeed);
}

void UnitCard::SetCountCard() {
    // Stored before the arrow is drawn, because SetArrowImageUp calls CanUpgrade, which compares
    // myCard with the need.
    myCard = GetCountCard();
    if (IsMax()) {
        Write(txtCardNeed, kMaxText);
        SetNavbar(1.0f);
        // The true does not start the animation: at the last level SetArrowImageUp takes its
        // resting branch whatever it is passed.
        SetArrowImageUp(true);
        return;
    }
    if (unitLvlCardNeed.empty()) {
        ReportMissingCosts();
        // No card list: the spare cards alone, an empty bar and no upgrade.
        Write(txtCardNeed, std::to_string(myCard));
        SetNavbar(0.0f);
        SetArrowImageUp(false);
        return;
    }
    const int32_t need = PickOr0(unitLvlCardNeed, IndexLvl());
    Write(txtCardNeed, GetStringNeedCard(myCard, need));
    SetNavbar(myCard, need);
}

void UnitCard::SetCountCard(const std::string& text) { Write(txtCardNeed, text); }

void UnitCard::SetNavbar(int32_t card, int32_t needCard) {
    if (!navbarCard) return;
    float fill = 0;
    // 3 of 10 cards fill 0.3 of the bar and 12 of 10 fill it whole. No cards leave it empty even
    // when none are needed, while a need of 0 or less with some cards counts as full and avoids
    // the division.
    if (card != 0) fill = needCard <= 0 ? 1.0f : std::clamp(static_cast<float>(card) / needCard, 0.0f, 1.0f);
    SetNavbar(fill);
    SetArrowImageUp(fill >= 1);
}

void UnitCard::SetNavbar(float amount, float duration, float delay, std::function<void()> completion) {
    engine::ui::Image* bar = navbarCard.get();
    if (!bar) return;
    // A fill still running would write over the new amount, so it is stopped first, also when the
    // amount is set at once.
    engine::Tweens::Kill(engine::TweenTarget(bar));
    if (duration == 0 && delay == 0) {
        bar->SetFillAmount(amount);
        return;
    }
    engine::Ref<engine::ui::Image> target = navbarCard;
    // The tween can outlive the bar, so both callbacks test the Ref before they touch it. The
    // completion runs only on this path, when the tween ends.
    auto tween = engine::Tweens::To(
        engine::TweenTarget(bar), [target]() { return target ? target->fillAmount() : 0.0f; },
        [target](float v) {
            if (target) target->SetFillAmount(v);
        },
        amount, duration);
    tween.SetDelay(delay);
    if (completion) tween.OnComplete(std::move(completion));
}

// Chooses the color and movement of bar and arrow. An upgrade that can be paid is green and
// moving. A Legendary with enough cards but short of crystals or coins is blue and moving. The
// last level, a missing list or canUpgrade false gives blue at rest. What remains, such as a rare
// card with a full bar but too few coins, is green and moving.
void UnitCard::SetArrowImageUp(bool canUpgrade) {
    const int32_t owned = GetCountCard();
    const int32_t need = GetCountNeedCard(0);
    const bool hasCards = !unitLvlCardNeed.empty() && owned >= need;
    if (CanUpgrade()) {
        SetSpriteIfDiffers(navbarCard, navbarGreen);
        SetSpriteIfDiffers(imgUp, ArrowGreen);
        StartUpgradeAnimation();
    } else if (hasCards && !IsMax() && UnitData._rarity == Rarity::Legendary) {
        SetSpriteIfDiffers(navbarCard, navbarBlue);
        SetSpriteIfDiffers(imgUp, ArrowBlue);
        StartUpgradeAnimation();
    } else if (!canUpgrade || IsMax() || unitLvlCardNeed.empty()) {
        if (imgUp) {
            // Rewind puts the arrow back at its starting pose and Pause holds it there; a pause
            // alone would freeze it in mid-swing.
            engine::Tweens::Rewind(engine::TweenTarget(&imgUp->transform()));
            engine::Tweens::Pause(engine::TweenTarget(&imgUp->transform()));
        }
        if (navbarCard && navbarCard->transform().childCount() > 0) {
            // The moving shine is taken to be the bar's first child, here and in
            // StartUpgradeAnimation, so the order of children in the scene matters.
            engine::Transform* shine = navbarCard->transform().GetChild(0);
            engine::Tweens::Rewind(engine::TweenTarget(shine));
            engine::Tweens::Pause(engine::TweenTarget(shine));
        }
        SetSpriteIfDiffers(navbarCard, navbarBlue);
        SetSpriteIfDiffers(imgUp, ArrowBlue);
    } else {
        SetSpriteIfDiffers(navbarCard, navbarGreen);
        SetSpriteIfDiffers(imgUp, ArrowGreen);
        StartUpgradeAnimation();
    }
}

void UnitCard::StartUpgradeAnimation() {
    if (engine::ui::Image* arrow = imgUp.get()) {
        engine::Transform& t = arrow->transform();
        // Each redraw may come here again. The old endless tweens are killed and the pose is
        // reset, or they would pile up and the new swing would start from wherever the arrow
        // happened to be.
        engine::Tweens::Kill(engine::TweenTarget(&t));
        engine::Vector3 p = t.localPosition();
        t.SetLocalPosition({p.x, 0, p.z});
        t.SetLocalScale({1, 1, 1});
        // Rises from 0 to 4 in half a second and returns in the next, in step with the scale going
        // from 1 to 1.1.
        engine::DOLocalMoveY(t, 4, 0.5f).SetLoops(-1, engine::LoopType::Yoyo);
        engine::DOScale(t, 1.1f, 0.5f).SetLoops(-1, engine::LoopType::Yoyo);
    }
    if (navbarCard && navbarCard->transform().childCount() > 0) {
        engine::Transform& shine = *navbarCard->transform().GetChild(0);
        engine::Tweens::Kill(engine::TweenTarget(&shine));
        engine::Vector3 p = shine.localPosition();
        shine.SetLocalPosition({100, p.y, p.z});
        // Sweeps from 100 to -100 in two seconds, then jumps back and starts over instead of
        // returning.
        engine::DOLocalMoveX(shine, -100, 2).SetLoops(-1, engine::LoopType::Restart);
    }
}

// Sets the lower edge of the unselected back to leave room for the parts showing under the
// picture. It starts at 75, takes off the height of each visible part, then 11 more if that
// changed anything: parts of 20 and 15 give 75 - 35 - 11 = 29.
void UnitCard::FitUnselectedBackground() {
    if (!ObjNotFind || !backgroundLvl || !ObjCard) return;
    float v = 75;
    auto height = [](engine::GameObject* o) {
        auto* rect = o->GetComponent<engine::ui::RectTransform>();
        return rect ? rect->rect().height : 0.0f;
    };
    if (Shown(ObjNotFind)) v -= height(ObjNotFind.get());
    if (Shown(backgroundLvl)) v -= height(backgroundLvl->gameObject());
    if (Shown(ObjCard)) v -= height(ObjCard.get());
    if (v != 75) v -= 11;
    if (engine::ui::Image* back = backCardUnSelect.get()) {
        if (auto* rect = back->gameObject()->GetComponent<engine::ui::RectTransform>()) rect->SetOffsetMin({-3.5f, v});
        // The back is switched on here only while the level plate is hidden; otherwise its
        // visibility is left alone.
        if (!Shown(backgroundLvl)) Show(backCardUnSelect, true);
    }
}

// Only Legendary units need crystals, so other rarities pass at once. The empty list is refused
// explicitly because PickOr0 would turn it into a cost of 0.
bool UnitCard::CrystalOk(const std::vector<int32_t>& crystals, int32_t index) const {
    if (UnitData._rarity != Rarity::Legendary) return true;
    const profile* user = User();
    if (crystals.empty()) return false;  // no crystal list: no upgrade
    return user && user->Crystal >= PickOr0(crystals, index);
}

bool UnitCard::CanUpgrade() {
    // At the last level, or with no card list, there is nothing to level up to.
    if (IsMax()) return false;
    ReportMissingCosts();
    if (unitLvlCardNeed.empty() || unitLvlCoin.empty()) return false;
    bool crystalOk = true;
    if (UnitData._rarity == Rarity::Legendary) {
        // Loaded when a Legendary card first needs it and then kept on the card; an empty result
        // is asked for again next time.
        if (UnitLvlCrystalNeedCollection.empty()) UnitLvlCrystalNeedCollection = DetailsCardCtrl::LoadCrystalList();
        const profile* user = User();
        crystalOk = CrystalOk(UnitLvlCrystalNeedCollection, user ? user->GetUnitIndexLvl(UnitName) : 0);
    }
    // Uses the count from the last SetCountCard, not a fresh one from the profile.
    if (myCard < PickOr0(unitLvlCardNeed, IndexLvl())) return false;
    const profile* user = User();
    return crystalOk && user && user->coin >= PickOr0(unitLvlCoin, IndexLvl());
}

// ---- New-card label and booster arrow -----------------------------------------------------------

void UnitCard::ShowLabelNewCard(bool show) {
    isNewCard = show;
    Show(labelNewCard, show);
}

// Asks the new-card list again on each call and leaves the label untouched during play. Without
// the list the label is hidden.
void UnitCard::CheckShowNewCard() {
    if (IsGamePlay) return;
    ShowLabelNewCard(GaveNewCardUntilFirstClick::Instance && GaveNewCardUntilFirstClick::Instance->IsNewCard(UnitName));
}

void UnitCard::ClickOnUnit() {
    if (!isNewCard) return;
    // The unit is taken off the list first, because CheckShowNewCard reads that list again to
    // clear the label.
    if (GaveNewCardUntilFirstClick::Instance) GaveNewCardUntilFirstClick::Instance->RemoveNewCard(UnitName);
    CheckShowNewCard();
    if (UiCtrl::ins && UiCtrl::ins->TabCardDetail) UiCtrl::ins->TabCardDetail->InitCountOnTabCard();
}

// The arrow shows only while a blessing preview is active for this unit's own grouping; without
// the controller it is hidden.
void UnitCard::SetArrowBooster() {
    const FactionBlessingPreviewController* booster =
        UiCtrl::ins ? UiCtrl::ins->FactionBlessingPreviewController.get() : nullptr;
    Show(arrowBooster, booster && booster->IsActive() && booster->Grouping() == UnitData._grouping);
}

// ---- Scene setters ----------------------------------------------------------------------------------

void UnitCard::SetUnitToNotFind(bool) { Show(ObjNotFind, true); }

void UnitCard::SetColorBackgroundLvl() {
    if (!backgroundLvl || !ColorCtrl::Instance) return;
    backgroundLvl->SetColor(
        ColorCtrl::Instance->GetColor("BackGroundLevelUnit" + EnumText::Name(UnitData._rarity)).ToColor());
}

void UnitCard::SetColorFrame() {
    if (!frame || !ColorCtrl::Instance) return;
    const engine::Color c = ColorCtrl::Instance->GetColor("UnitFrame" + EnumText::Name(UnitData._rarity)).ToColor();
    // Leaves the image alone when the color is already right.
    if (!(frame->color() == c)) frame->SetColor(c);
}

// Gives cards in a row growing durations: 0.2 with 0.05 per index makes 0.35 for index 3. A
// negative index counts as 0. Nothing plays until AnimPopUp is called.
void UnitCard::SetScaleIndex(float minScale, float duration, float durationPerIndex, int32_t index) {
    AnimationPupup* pop = popUp.get();
    if (!pop) return;
    pop->startSize = minScale;
    pop->duration = duration + durationPerIndex * static_cast<float>(std::max(0, index));
}

void UnitCard::AnimPopUp() {
    if (AnimationPupup* pop = popUp.get()) pop->ScaleAnimation();
}

void UnitCard::Refresh() {
    if (CardCtrl::ins) CardCtrl::ins->Refresh();
}

// ---- Selected look --------------------------------------------------------------------------------

void UnitCard::Select() {
    Show(unSelectMode, false);
    Show(selectMode, true);
    ReportMissingCosts();
    if (UnitLvlCrystalNeedCollection.empty()) UnitLvlCrystalNeedCollection = DetailsCardCtrl::LoadCrystalList();
    const int32_t i = IndexLvl();
    const profile* user = User();
    TopMenu* top = Top();
    const int32_t crystal = top ? top->Crystal() : (user ? user->Crystal : 0);
    // The size check is needed because PickOr0 repeats the last entry: with three entries, index 3
    // would otherwise be offered the third cost again.
    bool canUpgrade = !unitLvlCardNeed.empty() && !unitLvlCoin.empty() && myCard >= PickOr0(unitLvlCardNeed, i) &&
                      i < static_cast<int32_t>(unitLvlCardNeed.size()) && !IsMax();
    if (canUpgrade && UnitData._rarity == Rarity::Legendary)
        canUpgrade = !UnitLvlCrystalNeedCollection.empty() && crystal >= PickOr0(UnitLvlCrystalNeedCollection, i);
    Show(gameObject(), true);
    Show(selectUpgrade, canUpgrade);
    Show(selectInfo, !canUpgrade);
    const bool inDeck = InActiveDeck();
    // Kept for ChangeDeckClick, which ignores the click when the unit is already in the active
    // deck.
    canChangeDeck = !inDeck;
    if (canUpgrade) {
        const int32_t cost = PickOr0(unitLvlCoin, i);
        SetSpriteIfDiffers(imgUpgrade, user && user->coin >= cost ? selectGreen : selectBlue);
        Write(txtCoinLvlUp, CostText(cost));
        SetSpriteIfDiffers(imgSelectUpgrade, inDeck ? diselect : selectOrange);
    } else {
        SetSpriteIfDiffers(imgUpgrade, diselect);
        SetSpriteIfDiffers(imgSelectInfo, inDeck ? diselect : selectOrange);
    }
}

// ---- Buttons --------------------------------------------------------------------------------------

void UnitCard::SelectClick() {
    if (!CanClick) return;
    PlayClick();
    CardCtrl* page = CardCtrl::ins;
    if (isSelectable) {
        ClickOnUnit();
        if (!page) return;
        page->SelectCard(UnitName);
        if (UnitCard* overlay = page->unitCardSelectOverAll.get()) {
            // The overlay is a separate card laid over this one, so it is moved to this position
            // and then draws its own selected look.
            overlay->transform().SetPosition(transform().position());
            overlay->Select();
        }
    } else if (!page || !page->isChange) {
        InfoClick();
    } else {
        page->RefUnitCards();
        page->Change(UnitName);
    }
}

void UnitCard::InfoClick() {
    if (!CanClick) return;
    PlayClick();
    if (CardCtrl::ins) CardCtrl::ins->CancelSelectCard();
    DetailsCardCtrl* details = UiCtrl::ins ? UiCtrl::ins->detailsCardCtrl.get() : nullptr;
    if (!details) return;
    if (UnitCard* card = details->_UnitCard.get()) {
        // Copied before details->Init, so the flags are in place when the popup starts drawing.
        card->CanShowNextLvl = CanShowNextLvl;
        card->CanShowButtonInDetailCard = CanShowButtonInDetailCard;
    }
    details->Init(UnitData, isOther, CardLvl, isShowNotFind);
}

void UnitCard::ChangeDeckClick() {
    PlayClick();
    if (!canChangeDeck) return;
    if (UiCtrl::ins && UiCtrl::ins->detailsCardCtrl) UiCtrl::ins->detailsCardCtrl->Close();
    game::UnitData record;
    // The record is copied before Init redraws this card, and the copy is what the page receives.
    record.Clone(UnitData);
    // The third argument is a bool, which selects the overload that looks up the level itself: not
    // in play, an own card, selectable, with color back and count but without the level.
    Init(UnitName, false, false, true, true, true, false, false);
    if (CardCtrl::ins) CardCtrl::ins->ChangeUnitDeck(record);
}

// Does nothing unless cards, coins and, for a Legendary, crystals all suffice. LvlUp tests them
// again before it asks the profile for the change.
void UnitCard::UpgraidClick() {
    const int32_t i = IndexLvl();
    const profile* user = User();
    if (!user || IsMax()) return;
    ReportMissingCosts();
    if (unitLvlCardNeed.empty() || unitLvlCoin.empty()) return;
    bool crystalOk = true;
    if (UnitData._rarity == Rarity::Legendary) crystalOk = CrystalOk(DetailsCardCtrl::CrystalList(), i);
    const bool enough = myCard >= PickOr0(unitLvlCardNeed, i) && user->coin >= PickOr0(unitLvlCoin, i);
    if (crystalOk && enough) Upgraid();
}

void UnitCard::Upgraid() {
    // The lists are read again so that LvlUp charges the costs now in the configuration.
    LoadCostsAndPictures();
    LvlUp();
}

void UnitCard::LvlUp() {
    profile* user = User();
    if (!user || IsMax() || unitLvlCardNeed.empty() || unitLvlCoin.empty()) return;
    const int32_t i = IndexLvl();
    const int32_t coinCost = PickOr0(unitLvlCoin, i);
    const int32_t cardCost = PickOr0(unitLvlCardNeed, i);
    TopMenu* top = Top();
    // The amount in the top menu takes precedence over the profile's coins while the menu exists.
    const int32_t coins = top ? top->Coin() : user->coin;
    // Each shortage ends the call before a request goes out: coins and crystals are passed to the
    // top menu, missing cards to the shop's message.
    if (coins < coinCost) {
        if (top) top->ShowCoinInShop(true);
        return;
    }
    if (UnitData._rarity == Rarity::Legendary) {
        const std::vector<int32_t>& crystals = DetailsCardCtrl::CrystalList();
        if (crystals.empty() || user->Crystal < PickOr0(crystals, i)) {
            if (top) top->ShowCrystalInShop();
            return;
        }
    }
    if (user->GetUnitCard(UnitName) < cardCost) {
        if (UiCtrl::ins && UiCtrl::ins->shopCtrl) UiCtrl::ins->shopCtrl->ShowMSGNeedCard();
        return;
    }
    engine::Ref<UnitCard> self(this);
    // The costs worked out above go with the request, and nothing on the card changes until the
    // answer. On success the page is refreshed even if this card is gone by then; on failure all
    // stays as it was.
    user->DataLvlUpUnit(nullptr, UnitName, cardCost, coinCost, [self](bool ok) {
        if (!ok) return;
        if (UnitCard* card = self.get())
            if (profile* u = card->User()) u->CulcCritDmg();
        if (CardCtrl::ins) CardCtrl::ins->Refresh();
    });
}

void UnitCard::AddCard(int32_t value) {
    profile* user = User();
    // Every way out has to turn the loading sign off again: here when there is no profile, and in
    // the callback whether or not the cards were added.
    if (UiCtrl::ins) UiCtrl::ins->Loading(true);
    if (!user) {
        if (UiCtrl::ins) UiCtrl::ins->Loading(false);
        return;
    }
    engine::Ref<UnitCard> self(this);
    user->DataAddCardToUnit(UnitName, value, [self](bool ok) {
        if (ok)
            if (UnitCard* card = self.get()) {
                card->SelectClick();
                card->Refresh();
            }
        if (UiCtrl::ins) UiCtrl::ins->Loading(false);
    });
}

}  // namespace game
