#pragma once
// The card detail popup: one unit or hero card with its picture, name, rarity word, description
// and ability table; for the player's own unit cards the next level's cost with the upgrade and
// select buttons, for another player's Legendary card the way to the shop. Two preview buttons
// show the unit at a merge or mana level and the table marks what changes; without a preview it
// compares the card with its next card level. It also holds the crystal cost list of Legendary
// level-ups, which the unit card and the profile's level-up request read from here.
#include <cstdint>
#include <string>
#include <vector>

#include "battle/actors/HeroData.h"
#include "data/LevelData.h"
#include "data/UnitData.h"
#include "data/UnitName.h"
#include "engine/Object.h"
#include "engine/Prefab.h"
#include "engine/Sprite.h"
#include "shell/Page.h"

namespace engine::ui {
class Button;
class Image;
class Label;
class RectTransform;
}  // namespace engine::ui

namespace game {

class AbilityNode;
class UnitCard;
class profile;

class DetailsCardCtrl : public Page {
public:
    static constexpr const char* SHORT_CUT_TIME = "<size=80%> s<size=100%>";
    static constexpr const char* KEY_SYMBOL_COIN = " <size=80%><sprite=1>";
    static constexpr const char* KEY_NAME_EVENT = "PopUp";
    static constexpr const char* KEY_NAME_NAMEPAGE = "Name_Window";
    static constexpr const char* KEY_NAME_UNITNAME = "Unit";
    static constexpr const char* KEY_NAME_ACTION_IN_WINDOWS = "Action";
    static constexpr const char* MAX_WORD = "حداکثر";

    // ---- Opening ----------------------------------------------------------------------------------
    // A unit card: the opening animation, then the content. `lvlCard` is the level the card shows.
    void Init(const game::UnitData& unitData, bool isOther, int32_t lvlCard, bool isShowNotFind);
    // A hero card.
    void Init(const HeroData& heroData, bool isOther);
    // The unit again at the profile's level, keeping IsOther and the card's not-found mark.
    void Refresh(const game::UnitData& unitData);
    void ContentInit(const game::UnitData& unitData, bool isOther, int32_t lvlCard, bool isShowNotFind);
    void ContentInit(const HeroData& heroData, bool isOther);

    // Whether the unit is on the remote list "IgnoreGetNewCardLegendV2".
    bool IgnoreCard(UnitName unit);

    // ---- Costs and controls -------------------------------------------------------------------------
    void SetRefrence();
    void SetRefrenceHero();
    void SetTxtCoinUpgrade();
    void SetTxCrystalUpgrade();
    void SetBtnTxtMana();
    void SetBtnTxtMrg();
    void ResetBtnUpgrade();
    void ShowRewardNextLvl();
    void ChangeSize(bool isOwnOwnedCard);
    // A Legendary unit card the player lacks, not ignored, with a first-pack purchase on record.
    bool CanBuyIsShop();

    // ---- Statistics and table -------------------------------------------------------------------------
    void SetUnitData();
    void SetNextUnitData();
    void SetAbilityData(bool unit);

    // ---- Scene actions -------------------------------------------------------------------------------
    void ClickInfoUnit();
    void ClickMrgLvl();
    void ClickManaLvl();
    void ClickCardLvl();
    void SnapToShap();

    // ---- Crystal list -------------------------------------------------------------------------------
    // The remote list "unitLvlCrystalNeed_Legendary" (empty, with an error line, when absent).
    static std::vector<int32_t> LoadCrystalList();
    // The one crystal list, the popup's, filled from the remote configuration whenever it is
    // empty; without a popup in the scene, a list read for the call.
    static const std::vector<int32_t>& CrystalList();

    // The rarity word of the card.
    static std::string RarityWord(Rarity rarity);

    // ---- State ------------------------------------------------------------------------------------
    game::UnitData myUnitData;
    HeroData myHeroData;  // the hero shown; empty (None) for a unit card
    bool isUnit = true;
    bool IsOther = false;
    int32_t cardLvl = 0;
    int32_t mrgLvl = 0;
    int32_t manaLvl = 0;
    int32_t maxManaLvl = 0;
    int32_t count = 0;
    LevelData myData;
    LevelData nextData;             // the compared record when one is made
    bool nextIsCurrent = true;      // nothing is compared: the table reads myData twice
    const LevelData& nextLevelData() const { return nextIsCurrent ? myData : nextData; }
    std::vector<engine::Ref<AbilityNode>> temp;
    std::vector<int32_t> unitLvlCardNeed, _unitLvlCoinNeed, UnitLvlCrystalNeedCollection;

    // ---- Scene parts --------------------------------------------------------------------------------
    engine::Ref<UnitCard> _UnitCard;
    engine::Ref<engine::ui::Label> txtNameUnit, txtRarity, txtDescription, rewardUpgrade, txtUpgrade, txtCountUpgrade,
        TxtCrystal, rtlBtnMrg, rtlBtnMana;
    engine::Ref<engine::ui::Button> btnUpgrade, btnSelect, btnMrgLvl, btnManaLvl;
    engine::Ref<engine::GameObject> ButtonBuy, ButtonInviteFriend, ObjCrystal;
    engine::Ref<engine::ui::Image> FillCrystalNeed, iconBtnMrg, iconBtnMana;
    engine::Ref<engine::ui::RectTransform> onBackground;
    engine::Ref<engine::GameObject> parentAbility;  // the rows' parent
    engine::Prefab abilityTemplate;                 // the row template
    engine::SpritePtr sprBlue, sprGreen, sprGrey;

private:
    static profile* User();
    int32_t IndexLvl() const;
    bool Owned() const;
    // The cost at the card's level index; false (with one error line per list) when the list is empty.
    bool Cost(const std::vector<int32_t>& list, const char* what, int32_t& cost) const;
    void InitAbilityNode(int index, const std::string& title, const std::string& value, const std::string& icon);
    void InitAbilityNode(int index, const std::string& title, Target target, const std::string& icon);
    void StatisticRows(bool cardLevelColour);
    void ResetRowColours();
    void HideRowsFrom(int from);
    void SetButtonSprite(const engine::Ref<engine::ui::Button>& button, const engine::SpritePtr& sprite);
    void LoadButtonIcon(const engine::Ref<engine::ui::Image>& image, const std::string& address);
    void SendInitEvents(const std::string& name, bool logged);
};

}  // namespace game
