#pragma once
// The cards page controller: the unit selection overlay over the collection grid and the
// deck-change mode in which a chosen unit is put into a slot of the active deck. The grid, the
// tabs and the deck-change panel are drawn by the page's tabs.
#include <cstdint>

#include "cards/UnitCardContentController.h"
#include "data/UnitData.h"
#include "data/UnitName.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Instance.h"
#include "engine/Object.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace game {

class UnitCard;

class CardCtrl : public engine::Behaviour {
public:
    static inline CardCtrl* ins = nullptr;

    void Awake() override { engine::RegisterInstance(ins, this); }
    void OnDestroy() override { engine::ClearInstance(ins, this); }

    // Opens the page.
    void Init() {
        if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
    }
    // Draws the unit selection overlay for the unit (own card, colour background, count and level)
    // and starts its pop-in.
    void SelectCard(UnitName unit);
    // Hides the selection overlay.
    void CancelSelectCard();
    // Re-initialises the default tab's contents.
    void RefUnitCards();
    // Starts deck-change mode: the unit waits for a deck slot.
    void ChangeUnitDeck(const game::UnitData& unitData);
    // Puts the waiting unit into the active-deck slot that holds `unitselect`, sends the deck and
    // leaves deck-change mode (also when no slot matched).
    void Change(UnitName unitselect);
    // Redraws the page after cards changed; leaves deck-change mode.
    void Refresh();

    bool isChange = false;  // a unit waits for a deck slot
    UnitName waitingUnit = UnitName::None;
    engine::Ref<UnitCard> unitCardSelectOverAll;
    // The owned cards that can be levelled up now (the unit-cards tab's count; 0 without the tab).
    int32_t GetCountCardCanUpdate() const {
        const game::UnitCardContentController* tab = UnitCardContentController.get();
        return tab ? tab->GetCountCardCanUpdate() : 0;
    }

    engine::Ref<game::UnitCardContentController> UnitCardContentController;

    // ---- Page scrolling, as the tabs drive it ----
    // Vertical scrolling of the page, set only when it differs.
    void SetActiceScroller(bool on) { if (auto* s = scrollRect.get(); s && s->vertical != on) s->vertical = on; }
    // The page's content back to its top.
    void SnapToTopPage() { if (auto* r = rectTransform.get()) r->SetAnchoredPosition({0, 0}); }
    // The page's relayout.
    void FixedContent() {}
    engine::Ref<engine::ui::ScrollRect> scrollRect;        // the page scroller
    engine::Ref<engine::ui::RectTransform> rectTransform;  // the scrolled content
};

}  // namespace game
