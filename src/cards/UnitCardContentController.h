#pragma once
// The unit-cards tab of the card collection page: the cards of one grouping in rows of four, the
// owned ones first, then the not-owned title and the cards not owned yet. Rows and cards are
// pooled for the life of the scene: a grouping switch only activates, hides and redraws them.
// The tab bar asks it how many owned cards can be levelled up now.
#include <cstdint>
#include <vector>

#include "data/Grouping.h"
#include "data/UnitName.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Prefab.h"
#include "shell/ContentTab.h"

namespace engine::ui {
class LocalizeStringEvent;
}

namespace game {

class MenuDeckCTRL;

class UnitCardContentController : public ContentTab {
public:
    static constexpr int kRowSize = 4;

    // Shows the tab, refreshes the deck strip's hero background and redraws the last grouping.
    void Init() override;
    // Hides the tab.
    void DeActive() override;

    // Draws the units of the grouping (every unit for All) in table order.
    void ChangeGrouping(game::Grouping grouping);
    // Both redraw the grouping shown last.
    void ChangeGrouping() { ChangeGrouping(lastGrouping); }
    void ChangeToDefultGrouping() { ChangeGrouping(lastGrouping); }
    // Splits the names, keeping their order, into owned and not owned and draws both grids, the
    // not-owned title between them, the titles, then asks the page for a relayout.
    void InitCardCollection(const std::vector<game::UnitName>& names);
    // Fills the owned grid (isFind) or the not-owned grid with the names and hides its rows left over.
    void InitCard(bool isFind, const std::vector<game::UnitName>& names);
    // The count label ("CountFoundCard" with both counts) and the grouping's title.
    void SetTitleCard(int32_t coundFind, int32_t coundNotFind);
    // Shows the not-owned title as isActiveNotFind says.
    void ActiveTitleNotFind() { ActiveTitleNotFind(isActiveNotFind); }
    void ActiveTitleNotFind(bool active);

    // The shown owned cards that can be levelled up now (UnitCard::CanUpgrade); while the tab is
    // hidden the last grouping is drawn first. Rows and slots hidden by a smaller grouping still
    // hold cards of an earlier one and do not count.
    int32_t GetCountCardCanUpdate();

    std::vector<engine::Ref<engine::GameObject>> insFindUnit;     // owned rows, never shrinks
    std::vector<engine::Ref<engine::GameObject>> insNotFindUnit;  // not-owned rows, never shrinks
    engine::Prefab temp;       // a row of up to four cards
    engine::Prefab _UnitCard;  // a card, made when a row has fewer than four
    engine::Ref<engine::GameObject> root;
    engine::Ref<engine::GameObject> notFound;  // the not-owned title
    bool isActiveNotFind = false;
    int32_t countUnit = 0;
    game::Grouping lastGrouping = game::Grouping::All;
    engine::Ref<MenuDeckCTRL> deckUnits;
    // Holds "Title/NumFoundCard" and "Title/TitleCollection", found on first use.
    engine::Ref<engine::GameObject> title;
    engine::Ref<engine::ui::LocalizeStringEvent> txtNumCard, txtTitle;

private:
    std::vector<engine::Ref<engine::GameObject>>& Rows(bool isFind) { return isFind ? insFindUnit : insNotFindUnit; }
    engine::GameObject* RowAt(std::vector<engine::Ref<engine::GameObject>>& rows, size_t r);
};

}  // namespace game
