/*
 * Fills the tester's drop-downs from the unit table and turns the choices into a deck for the
 * opponent controller. Option texts are unit kind names, written by EnumText::Name and read back
 * by EnumText::TryParse, so the two must agree. The spawn rows live only as children of Categoree;
 * adding, removing and listing them all work on that child list.
 */
#include "shell/TestPage.h"

#include "backend/Deck.h"
#include "battle/OppCTRL.h"
#include "data/EnumText.h"
#include "data/UnitDataCTRL.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenRegistry.h"
#include "shell/UnitSelectTest.h"

namespace game {

namespace {
// Must match the number of children Categoree has before its first row: removal stops at this
// count and listing starts from it.
constexpr int kFixedChildren = 2;  // the header and the buttons of Categoree
}

std::vector<std::string> TestPage::UnitKindNames() {
    std::vector<std::string> names;
    UnitDataCTRL* table = UnitDataCTRL::ins;
    // Without a loaded table the list is empty, and the drop-downs end up with no options.
    if (!table || !table->NodeUnitData) return names;
    for (UnitName kind : table->NodeUnitData->GetUnitNameCollection()) names.push_back(EnumText::Name(kind));
    return names;
}

std::vector<engine::ui::Dropdown*> TestPage::DeckDropdowns() const {
    // The order decides the deck slot of each drop-down. Entries may be null, so callers check
    // each one.
    return {Dropdown1.get(), Dropdown2.get(), Dropdown3.get(), Dropdown4.get(), Dropdown5.get()};
}

void TestPage::Start() {
    const std::vector<std::string> names = UnitKindNames();
    const std::vector<engine::ui::Dropdown*> slots = DeckDropdowns();
    for (size_t i = 0; i < slots.size(); ++i) {
        engine::ui::Dropdown* d = slots[i];
        if (!d) continue;
        d->ClearOptions();
        d->AddOptions(names);
        // With only three kinds in the table, the first three drop-downs select 0, 1 and 2 and the
        // last two get no selection here.
        if (i < names.size()) d->SetValueWithoutNotify(static_cast<int>(i));
        d->RefreshShownValue();
    }
}

void TestPage::ChangeDeckBot() {
    CanChangeDeck = !CanChangeDeck;
    OppCTRL* opp = OppCTRL::ins;
    // The flag follows the switch both ways, but switching off leaves the deck set earlier in
    // place.
    if (opp) opp->isTestDeck = CanChangeDeck;
    if (!CanChangeDeck) {
        if (txtActiveDeck) txtActiveDeck->SetText("<#F00>غیرفعال");
        return;
    }
    if (txtActiveDeck) txtActiveDeck->SetText("<#0F0>فعال");
    std::vector<DeckNode> deck;
    int32_t slot = 1;
    for (engine::ui::Dropdown* d : DeckDropdowns()) {
        // A missing drop-down or a value outside its options becomes -1 or fails the range check,
        // and the slot gets UnitName::None.
        const int at = d ? d->value() : -1;
        const bool chosen = d && at >= 0 && at < static_cast<int>(d->options().size());
        const UnitName kind =
            chosen ? EnumText::TryParse<UnitName>(d->options()[static_cast<size_t>(at)].text).value_or(UnitName::None)
                   : UnitName::None;
        // The slot number advances even for None, so the deck has five nodes, numbered 1 to 5. The
        // drop-downs are read only at this moment; a later choice needs the switch turned off and
        // on again.
        deck.emplace_back(slot++, kind);
    }
    if (opp) opp->SetDeck(Deck(0, std::move(deck)));
}

void TestPage::AddUnitSpawn() {
    engine::GameObject* list = Categoree.get();
    auto* parent = list ? list->GetComponent<engine::ui::RectTransform>() : nullptr;
    if (!parent) return;
    engine::ui::ScreenInstance row = engine::ui::ScreenRegistry::Build(unitSelectTest, parent);
    // Null when the built row carries no UnitSelectTest; its drop-down then cannot be filled.
    UnitSelectTest* cells = row.Get<UnitSelectTest>();
    if (!cells) {
        engine::Log::Error("TestPage: no row template \"" + unitSelectTest + "\"");
        return;
    }
    if (engine::ui::Dropdown* d = cells->dropdownUnit.get()) {
        d->ClearOptions();
        d->AddOptions(UnitKindNames());
        d->SetValueWithoutNotify(0);
        d->RefreshShownValue();
    }
}

void TestPage::RemoveUnitSelectTest() {
    engine::GameObject* list = Categoree.get();
    if (!list || list->transform().childCount() <= kFixedChildren) return;
    engine::Transform* last = list->transform().GetChild(list->transform().childCount() - 1);
    engine::GameObject* row = last->gameObject();
    // Out of the list at once, so the count is right before the object goes at the frame's end.
    last->SetParent(nullptr, false);
    engine::Destroy(row);
}

std::vector<UnitSelectTest*> TestPage::GetUnitSelectTests() const {
    std::vector<UnitSelectTest*> rows;
    const engine::GameObject* list = Categoree.get();
    if (!list) return rows;
    const engine::Transform& t = list->transform();
    // A child without a UnitSelectTest is left out, so the result can be shorter than the number
    // of children past the header.
    for (int i = kFixedChildren; i < t.childCount(); ++i)
        if (UnitSelectTest* row = t.GetChild(i)->gameObject()->GetComponent<UnitSelectTest>()) rows.push_back(row);
    return rows;
}

}  // namespace game
