#pragma once
// The cards page: the deck strip over the selected hero's picture, the critical-damage row, the
// title row, the tab bar (unit cards, heroes, stickers) and the chosen tab's content, in one
// vertical scroller. It owns the two selection overlays that float over the grid and the
// deck-change mode, in which a chosen unit waits for a slot of the active deck: the panel is
// shown, the titles hidden and scrolling stopped until the unit is placed or the mode is left.
#include <cstdint>

#include "battle/actors/HeroType.h"
#include "data/UnitData.h"
#include "data/UnitName.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Instance.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine::ui {
class ContentSizeFitter;
class Image;
class Label;
class RectTransform;
class ScrollRect;
}  // namespace engine::ui

namespace game {

class ButtonTab;
class DeckUnitChanger;
class GroupingCard;
class HeroUnitCard;
class MenuDeckCTRL;
class UnitCard;
class UnitCardContentController;

class CardCtrl : public engine::Behaviour {
public:
    static inline CardCtrl* ins = nullptr;

    void Awake() override { engine::RegisterInstance(ins, this); }
    void OnDestroy() override { engine::ClearInstance(ins, this); }

    // ---- Page ----------------------------------------------------------------------------------
    // Opens the page: leaves deck-change mode, hides the unit overlay, refreshes the booster marks,
    // the critical damage and the deck strip, then chooses the default tab.
    void Init();
    // Redraws the page after cards changed (a level-up, added cards); leaves deck-change mode.
    void Refresh();
    // Both re-initialise the default tab's contents.
    void RefUnitCards();
    void ChangeGrouping();
    // Vertical scrolling of the page, set only when it differs.
    void SetActiceScroller(bool active);
    // The content back at the top of the page.
    void SnapToTopPage();
    // While the page is shown: updates the canvases, then at the end of the frame switches the
    // content's size fitter off and on, so the grid is measured after every card was drawn.
    void FixedContent();
    void SetCurrentHeroBackground();
    // Loads "UIHeroBack[Back<hero>]" and sets it on the background when it arrives.
    void GetHeroSprite(HeroType hero);
    // The unit-cards tab's count of owned cards that can be levelled up now (0 without the tab).
    int32_t GetCountCardCanUpdate();

    // ---- Selection overlays --------------------------------------------------------------------
    // Draws the unit overlay for the unit (own card, colour background, count and level) and
    // starts its pop-in; the tapped card places it.
    void SelectCard(UnitName unit);
    // Draws the hero overlay and places it at the tapped card: with a size, moved down by half the
    // difference between its height and that size.
    void SelectCard(HeroType hero, engine::Vector3 position, float size);
    // Hides both overlays.
    void CancelSelectCard();

    // ---- Deck-change mode ----------------------------------------------------------------------
    // Starts placing the unit into the active deck: the panel holds it and its card is shown.
    void ChangeUnitDeck(const game::UnitData& unitData);
    // Puts the waiting unit into the first active-deck slot holding `unitselect` and sends the whole
    // deck ("changeDeck"; the local change is kept whatever the answer); leaves the mode, also when
    // no slot matched.
    void Change(UnitName unitselect);
    // Enters (hides the overlay and titles, stops scrolling, back to the top) or leaves (hides the
    // panel, shows the titles, redraws the deck strip, scrolls again) the mode; both re-initialise
    // the default tab and lay the page out again.
    void ChangeDeck(bool isActive);
    // Leaves deck-change mode.
    void CancelChangeUnitDeck();
    // After the active deck switched (the strip has redrawn itself): leaves the mode once more when
    // the new deck holds the unit of the unit overlay.
    void CheckChangeIndexDeckInChangeDeck();

    // ---- State ---------------------------------------------------------------------------------
    bool IsChangeDeck = false;  // the page is in deck-change mode
    bool isChange = false;      // a unit waits for a deck slot

    // ---- Scene parts ---------------------------------------------------------------------------
    engine::Ref<DeckUnitChanger> bgchangeDeck;
    engine::Ref<UnitCard> unitselectDeck;
    engine::Ref<MenuDeckCTRL> _menuDeckCTRL;
    engine::Ref<UnitCard> unitCardSelectOverAll;
    engine::Ref<HeroUnitCard> heroCardSelectOverAll;
    engine::Ref<engine::GameObject> titleCrit, title;
    engine::Ref<engine::ui::Label> txtCritDmg;
    engine::Ref<engine::ui::Image> imgHeroBackground;
    engine::Ref<engine::ui::ScrollRect> scrollRect;
    engine::Ref<engine::ui::RectTransform> rectTransform;
    engine::Ref<engine::ui::ContentSizeFitter> ContentSizeFitter;
    engine::Ref<game::GroupingCard> GroupingCard;
    engine::Ref<game::UnitCardContentController> UnitCardContentController;
    engine::Ref<ButtonTab> ButtonDefult;

private:
    engine::Routine Relayout();
    void DrawDeckStrip();
    void RefreshBooster();
    // The selected unit's waiting card (own card at the player's level, colour background, count
    // and level, not selectable).
    void DrawCard(UnitCard& card, const game::UnitData& unitData, bool isSelectable);
};

}  // namespace game
