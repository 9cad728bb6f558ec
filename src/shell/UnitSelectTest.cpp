/*
 * Turns the selected text of three drop-downs into a unit kind and two integers, with a fallback
 * value wherever the text does not parse.
 */
#include "shell/UnitSelectTest.h"

#include <string>

#include "data/EnumText.h"
#include "data/ExtensionMethods.h"
#include "engine/ui/Dropdown.h"

namespace game {

namespace {
std::string Selected(const engine::Ref<engine::ui::Dropdown>& ref) {
    const engine::ui::Dropdown* d = ref.get();
    // A missing drop-down, a negative index or one past the last option gives empty text instead
    // of an out-of-range read.
    if (!d || d->value() < 0 || d->value() >= static_cast<int>(d->options().size())) return {};
    return d->options()[static_cast<size_t>(d->value())].text;
}
}  // namespace

game::UnitName UnitSelectTest::UnitName() const {
    return EnumText::TryParse<game::UnitName>(Selected(dropdownUnit)).value_or(game::UnitName::None);
}

int32_t UnitSelectTest::CellNum() const { return ExtensionMethods::ParseInt(Selected(dropdownCellNumber)).value_or(-1); }

int32_t UnitSelectTest::LvlMerge() const { return ExtensionMethods::ParseInt(Selected(dropdownLvlMerge)).value_or(1); }

}  // namespace game
