/*
 * Sorts the unit names of a grouping into owned and not-owned cards and draws them as two grids
 * under one root. A draw runs from ChangeGrouping through InitCardCollection to two InitCard
 * passes, whose order sets the order on screen, since a row moves to the end of its siblings as it
 * is filled. Rows stay in their vectors after use, so active flags, not vector sizes, tell what is
 * on show, and GetCountCardCanUpdate reads those same flags.
 */
#include "cards/UnitCardContentController.h"

#include <string>

#include "backend/profile.h"
#include "cards/CardCtrl.h"
#include "cards/MenuDeckCTRL.h"
#include "cards/UnitCard.h"
#include "data/EnumText.h"
#include "data/UnitDataCTRL.h"
#include "engine/Log.h"
#include "engine/Show.h"
#include "engine/Transform.h"
#include "engine/ui/LocalizeStringEvent.h"
#include "engine/ui/LocalizedString.h"
#include "shell/Authorization.h"

namespace game {

namespace {

engine::ui::LocalizeStringEvent* LabelAt(const engine::GameObject* holder, const char* path) {
    engine::Transform* at = holder ? holder->transform().Find(path) : nullptr;
    return at ? at->gameObject()->GetComponent<engine::ui::LocalizeStringEvent>() : nullptr;
}

using engine::Show;

}  // namespace

void UnitCardContentController::Init() {
    ContentTab::Init();
    if (MenuDeckCTRL* strip = deckUnits.get()) strip->SetCurrentHeroBackground();
    ChangeGrouping(lastGrouping);
}

void UnitCardContentController::DeActive() { ContentTab::DeActive(); }

void UnitCardContentController::ChangeGrouping(game::Grouping grouping) {
    // Stored before the draw because SetTitleCard builds the title's key from it. Without a unit
    // table the name list stays empty, and drawing it hides the rows left from before.
    lastGrouping = grouping;
    std::vector<UnitName> names;
    if (const UnitDataCTRL* table = UnitDataCTRL::ins; table && table->NodeUnitData)
        names = table->NodeUnitData->GetGrouping(grouping);
    else
        engine::Log::Warning("UnitCardContentController: no unit table to draw the collection from");
    InitCardCollection(names);
}

void UnitCardContentController::InitCardCollection(const std::vector<game::UnitName>& names) {
    const profile* user = Authorization::Instance ? &Authorization::Instance->user : nullptr;
    std::vector<UnitName> owned, notOwned;
    // With no profile at hand the names all go to the not-owned list.
    for (UnitName unit : names) (user && user->CheckMyUnits(unit) ? owned : notOwned).push_back(unit);
    countUnit = static_cast<int32_t>(owned.size());
    InitCard(true, owned);
    // Has to sit between the two passes: the owned rows are already at the end, and the not-owned
    // rows then go behind the title.
    if (engine::GameObject* title = notFound.get()) title->transform().SetAsLastSibling();
    InitCard(false, notOwned);
    SetTitleCard(countUnit, static_cast<int32_t>(notOwned.size()));
    if (CardCtrl::ins) CardCtrl::ins->FixedContent();
}

// InitCard raises r by one from 0, so r is at most rows.size() and an appended row lands at index
// r.
engine::GameObject* UnitCardContentController::RowAt(std::vector<engine::Ref<engine::GameObject>>& rows, size_t r) {
    if (r < rows.size() && rows[r]) {
        Show(rows[r].get(), true);
        return rows[r].get();
    }
    engine::GameObject* parent = root.get();
    engine::GameObject* row = temp.Instantiate(parent ? &parent->transform() : nullptr);
    if (!row) return nullptr;
    if (r < rows.size()) rows[r] = row;  // the pooled row was destroyed with its parent
    else rows.emplace_back(row);
    Show(row, true);
    return row;
}

void UnitCardContentController::InitCard(bool isFind, const std::vector<game::UnitName>& names) {
    std::vector<engine::Ref<engine::GameObject>>& rows = Rows(isFind);
    const profile* user = Authorization::Instance ? &Authorization::Instance->user : nullptr;
    size_t r = 0;
    engine::GameObject* row = nullptr;
    for (size_t i = 0; i < names.size(); ++i) {
        if (i % kRowSize == 0) {
            r = i / kRowSize;
            row = RowAt(rows, r);
            if (!row) {
                engine::Log::Error("UnitCardContentController: no row template to draw the cards in");
                return;
            }
            engine::Transform& t = row->transform();
            t.SetAsLastSibling();
            // Slots are cleared first so that a short row keeps no card of an earlier grouping:
            // with six names the second row fills slots 0 and 1, and slots 2 and 3 stay hidden.
            for (int c = 0; c < t.childCount(); ++c) Show(t.GetChild(c)->gameObject(), false);
        }
        const int slot = static_cast<int>(i % kRowSize);
        engine::Transform& t = row->transform();
        engine::GameObject* cell = slot < t.childCount() ? t.GetChild(slot)->gameObject() : _UnitCard.Instantiate(&t);
        UnitCard* card = cell ? cell->GetComponent<UnitCard>() : nullptr;
        if (!card) {
            engine::Log::Error("UnitCardContentController: the row's slot " + std::to_string(slot) + " holds no card");
            continue;
        }
        const UnitName unit = names[i];
        const int32_t lvl = user ? user->GetUnitLvl(unit) : UnitDataCTRL::BaseCardLvl(unit);
        // Owned cards can be selected and show their card count; the others get the not-owned
        // overlay instead. Both show a level.
        card->Init(unit, false, lvl, isFind, false, isFind, true, !isFind);
        card->SetArrowBooster();
    }
    if (!isFind) {
        isActiveNotFind = !names.empty();
        ActiveTitleNotFind();
    }
    // Nine names end with r at 2, so hiding starts at row 3. An empty list also leaves r at 0,
    // hence the separate case, without which row 0 would stay on show.
    for (size_t k = names.empty() ? 0 : r + 1; k < rows.size(); ++k)
        if (engine::GameObject* left = rows[k].get()) {
            left->transform().SetAsLastSibling();
            Show(left, false);
        }
}

void UnitCardContentController::SetTitleCard(int32_t coundFind, int32_t coundNotFind) {
    if (!txtNumCard) txtNumCard = LabelAt(title.get(), "Title/NumFoundCard");
    if (!txtTitle) txtTitle = LabelAt(title.get(), "Title/TitleCollection");
    if (engine::ui::LocalizeStringEvent* count = txtNumCard.get())
        count->SetEntry("UI", "CountFoundCard", engine::ui::LocalizedString::Args(coundFind, coundNotFind));
    if (engine::ui::LocalizeStringEvent* name = txtTitle.get())
        name->SetEntry("UI", "Title_Collection_" + EnumText::Name(lastGrouping));
}

void UnitCardContentController::ActiveTitleNotFind(bool active) { Show(notFound.get(), active); }

int32_t UnitCardContentController::GetCountCardCanUpdate() {
    if (!gameObject()->activeInHierarchy()) ChangeGrouping(lastGrouping);
    int32_t count = 0;
    for (const engine::Ref<engine::GameObject>& row : insFindUnit) {
        // Tests the row's own flag, since under a hidden tab activeInHierarchy would be false for
        // the rows just drawn and the count would come out as 0.
        if (!row || !row->activeSelf()) continue;
        const engine::Transform& t = row->transform();
        for (int i = 0; i < t.childCount(); ++i) {
            engine::GameObject* cell = t.GetChild(i)->gameObject();
            if (!cell->activeSelf()) continue;
            if (UnitCard* card = cell->GetComponent<UnitCard>(); card && card->CanUpgrade()) ++count;
        }
    }
    return count;
}

}  // namespace game
