#pragma once
// The hero card of the heroes tab, of the cards page's hero overlay and of the heroes showcase:
// the hero's name, icon and card progress towards unlocking. From the overlay the player makes an
// unlocked hero the selected hero. Every part is optional: a view that lacks one does not draw it.
#include "battle/actors/HeroData.h"
#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/Sprite.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Image;
class Label;
}  // namespace engine::ui

namespace game {

class AnimationPupup;

class HeroUnitCard : public engine::Behaviour {
public:
    static constexpr const char* kAlreadySelected = "این قهرمان رو از قبل انتخاب کردید.";

    // ---- Drawing ------------------------------------------------------------------------------
    // Draws the hero: `isActive` says it is unlocked (locked heroes show their progress group).
    void Init(const HeroData& heroData, bool isActive);
    // Starts the card's pop-in, when it has the widget.
    void AnimPopUp();

    // ---- Buttons -------------------------------------------------------------------------------
    // Unlocked: the page's hero overlay over this card; with a unit waiting for a deck slot the
    // page's default tab is drawn again instead of anything else; locked: the detail popup.
    void SelectClick();
    // The detail popup for the hero, then the page's overlays hidden.
    void InfoClick();
    // Makes the hero the selected one ("changeHero"); the selected hero again only shows the toast.
    void ChangeDeckClick();

    // ---- Scene setters -------------------------------------------------------------------------
    void Select();
    void ActiveBackgroundSelect(bool upgrade);
    // The frame in the colour of the hero's rarity, as the unit card's.
    void SetDefult();
    void ShowLabelNewCard(bool show);
    void SetSelectable(bool selectable) { isSelectable = selectable; }
    void SetNotFind(bool notFind) { isShowNotFind = notFind; }
    // Shows the not-owned overlay whatever the argument.
    void SetUnitToNotFind(bool);
    void SetActiveLvl(bool show);
    void SetActiveCountCard(bool show);
    // False hides the colour background, border and black back; true changes nothing.
    void SetBackColor(bool show);
    // The cards page's redraw.
    void Refresh();
    void CheckShowNewCard() {}
    void Upgraid() {}

    HeroData heroData;
    HeroType hero = HeroType::None;  // the hero drawn
    bool isFinded = false;
    bool CanClick = true;
    bool isShowNotFind = false;
    bool isSelectable = false;
    float defultSizeBorder = 35;

    engine::Ref<engine::ui::Label> txtHeroName, txtCardNeed;
    engine::Ref<engine::ui::Image> imgUnit, navbarCard, imgUp, imgBtnSelect, backCardUnSelect;
    engine::Ref<engine::ui::Image> imgBack, imgColorBorder, imgBackBlack, frame;
    engine::Ref<engine::GameObject> cardLvl, unSelectMode, selectMode, selectInfo, selectUpgrade, backgroundLvl;
    engine::Ref<engine::GameObject> ObjNotFind, labelNewCard, ObjCard;
    engine::Ref<AnimationPupup> popUp;
    engine::SpritePtr imgLock, diselect, selectOrange;

private:
    void FitUnselectedBackground();
};

}  // namespace game
