#pragma once
// The unit card widget, drawn in every place a unit card appears: the collection grid and its
// selection overlay, the deck strips, the detail popup and level-up screen, prize and offer tiles,
// the rarity showcase and the battle's deck buttons. It shows the unit's picture framed by
// rarity, the level text, the card-count bar with its upgrade arrow, the coin cost, the not-owned
// overlay, the new-card label and the booster arrow, and carries the card's buttons (select,
// info, use, upgrade) with the level-up flow and its prompts. Every part is optional: a view
// that lacks one simply does not draw it.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "data/OldUnit.h"
#include "data/Rarity.h"
#include "data/UnitData.h"
#include "data/UnitName.h"
#include "engine/Object.h"
#include "engine/Sprite.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Button;
class Image;
class Label;
}  // namespace engine::ui

namespace game {

class AnimationPupup;
class HeroData;
class profile;

class UnitCard : public OldUnit {
public:
    static constexpr const char* KEY_SYMBOL_COIN = " <size=70%><sprite=1>";

    // Wires the card's buttons (those the view has).
    void Awake() override;

    // ---- Drawing ------------------------------------------------------------------------------
    // The main draw: every other form ends here.
    void Init(const game::UnitData& unitData, bool isOther, int32_t lvl, bool isSelectable, bool isShowColorBack,
              bool isShowCountCard, bool isShowLvl, bool isShowNotFind);
    // By name at a given level (for a unit not in the table only its picture, with a warning).
    void Init(game::UnitName unit, bool isOther, int32_t lvl, bool isSelectable, bool isShowColorBack,
              bool isShowCountCard, bool isShowLvl, bool isShowNotFind);
    // The same after setting the detail popup's two flags.
    void Init(game::UnitName unit, bool isOther, int32_t lvl, bool isSelectable, bool isShowColorBack,
              bool isShowCountCard, bool isShowLvl, bool isShowNotFind, bool canShowNextLvl,
              bool canShowButtonInDetailCard);
    // The level is chosen by place: in battle the opponent's level for the other side's card, else
    // the profile's; outside battle the profile's level when owned, else the first card level.
    void Init(game::UnitName unit, bool isGamePlay, bool isOther, bool isSelectable, bool isShowColorBack,
              bool isShowCountCard, bool isShowLvl, bool isShowNotFind = false);
    // An own card at the profile's level.
    void Init(const game::UnitData& unitData, bool isSelectable, bool isShowColorBack, bool isShowCountCard,
              bool isShowLvl, bool isShowNotFind);
    // Another side's card at a given level, without overlay (offer tiles).
    void Init(game::UnitName unit, int32_t lvl, bool isSelectable, bool isShowColorBack, bool isShowCountCard,
              bool isShowLvl);
    // A hero's icon on the card (detail popup of a hero).
    void InitHero(const HeroData& hero);

    // ---- Parts ---------------------------------------------------------------------------------
    void SetArrowBooster();
    void ShowLabelNewCard(bool show);
    void CheckShowNewCard();
    void SetLvl(int32_t lvl);
    void SetLvlCard() { SetLvl(CardLvl); }
    void SetLvlCard(int32_t lvl) { SetLvl(lvl); }
    void SetCountCard();
    void SetCountCard(const std::string& text);
    bool IsMax() const;
    bool CanUpgrade();
    int32_t GetCountCard() const;
    // Cards needed at the level index plus incToIndex; 0 when the list is empty.
    int32_t GetCountNeedCard(int32_t incToIndex) const;
    static std::string GetStringNeedCard(int32_t count, int32_t countNeed);
    void SetNavbar(int32_t card, int32_t needCard);
    void SetNavbar(float amount) { SetNavbar(amount, 0, 0, nullptr); }
    void SetNavbar(float amount, float duration) { SetNavbar(amount, duration, 0, nullptr); }
    void SetNavbar(float amount, float duration, float delay) { SetNavbar(amount, duration, delay, nullptr); }
    void SetNavbar(float amount, float duration, float delay, std::function<void()> completion);
    void SetArrowImageUp(bool canUpgrade);
    void SetSelectable(bool selectable) { isSelectable = selectable; }
    void SetUnitToNotFind(bool);
    void SetColorBackgroundLvl();
    void SetColorFrame();
    // Configures the card's pop-in widget for a staggered entry: it grows from minScale over the
    // default duration plus durationPerIndex for each place before this card's.
    void SetScaleIndex(float minScale, float duration, float durationPerIndex, int32_t index);
    void AnimPopUp();
    // The selected look of the selection overlay.
    void Select();
    void Refresh();
    // The level index: the card level less the unit's first card level.
    int32_t IndexLvl() const;

    // ---- Buttons -------------------------------------------------------------------------------
    void SelectClick();
    void InfoClick();
    void ChangeDeckClick();
    void UpgraidClick();
    void AddCard(int32_t value);
    // The level-up flow (the upgrade button's, and the detail popup's): asks about too few coins,
    // then too little crystal, then too few cards, stopping at the first; else sends the level-up.
    void Upgraid();

    // ---- Cost lists ------------------------------------------------------------------------------
    // "unitLvlCardNeed_{rarity}" / "unitLvlCoin_{rarity}" from the remote configuration; an absent or
    // empty list gives an empty list (reported once per key when a cost or count is first drawn
    // from it: cards that show neither, as the battle's deck buttons, do not read them).
    static std::vector<int32_t> LoadCostList(const char* prefix, Rarity rarity);
    // The element at the index clamped to the list; 0 for an empty list.
    static int32_t PickOr0(const std::vector<int32_t>& list, int32_t index);
    // One error line per cost list key ("unitLvlCoin_" + rarity) the first time it is found empty.
    static void ReportMissingCost(const std::vector<int32_t>& list, const char* prefix, Rarity rarity);

    // ---- Display state -------------------------------------------------------------------------
    bool isOther = false;
    bool isSelectable = false;
    bool isShowNotFind = false;
    bool IsGamePlay = false;
    bool CanShowNextLvl = true;
    bool CanShowButtonInDetailCard = true;
    bool CanClick = true;
    bool canChangeDeck = false;
    bool isNewCard = false;
    int32_t myCard = 0;
    std::vector<int32_t> unitLvlCardNeed;
    std::vector<int32_t> unitLvlCoin;
    std::vector<int32_t> UnitLvlCrystalNeedCollection;

    // ---- Scene parts ---------------------------------------------------------------------------
    engine::Ref<engine::ui::Label> txtLvl, txtCoinLvlUp, txtCardNeed;
    engine::Ref<engine::ui::Image> navbarCard, imgUp, backgroundLvl;
    engine::Ref<engine::GameObject> ObjCard, ObjNotFind;
    engine::Ref<engine::ui::Image> backCardUnSelect;
    engine::Ref<engine::GameObject> labelNewCard;  // LableNewCard
    engine::Ref<engine::GameObject> arrowBooster;  // objArrowBooster
    engine::Ref<engine::ui::Image> imgUnit, imgHero, frame, imgBack, imgColorBorder, imgBackBlack;  // imgBack: imgColorBG
    engine::Ref<engine::GameObject> selectMode, unSelectMode, selectUpgrade, selectInfo;
    engine::Ref<engine::ui::Image> imgUpgrade, imgSelectUpgrade, imgSelectInfo;
    engine::Ref<engine::ui::Button> btnSelect, btnInfo;  // the tap on the card; the info group's info button
    engine::Ref<AnimationPupup> popUp;  // the card's pop-in widget, when it has one
    engine::SpritePtr navbarGreen, navbarBlue, ArrowGreen, ArrowBlue, selectGreen, selectBlue, selectOrange, diselect;

private:
    void LoadCostsAndPictures();
    // One error line per missing or empty cost list of this rarity, the first time one is used.
    void ReportMissingCosts() const;
    void SetValue();
    bool InActiveDeck() const;
    bool CrystalOk(const std::vector<int32_t>& crystals, int32_t index) const;
    void FitUnselectedBackground();
    void StartUpgradeAnimation();
    void ClickOnUnit();
    void LvlUp();
    std::string CostText(int32_t cost) const;
    profile* User() const;
};

}  // namespace game
