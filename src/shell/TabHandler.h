#pragma once
// A tab bar: knows its tab buttons and which one was chosen last. Choosing a tab shows its look
// and contents first, then gives every other tab of the bar its inactive look and hides their
// contents, in the bar's order.
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"

namespace game {

class ButtonTab;

class TabHandler : public engine::Behaviour {
public:
    // Makes the tab the chosen one (the same tab again runs it again). A tab that is gone is
    // ignored (logged).
    void ChangeTab(ButtonTab* buttonTab);
    // The same for the tab at that index of ButtonTabCollection; an index outside it is the
    // caller's error, logged and ignored.
    void ChangeTab(int index);
    // Redraws the chosen tab's contents; nothing before a tab is chosen.
    void Refresh();

    std::vector<engine::Ref<ButtonTab>> ButtonTabCollection;
    engine::Ref<ButtonTab> lastSelect;
};

}  // namespace game
