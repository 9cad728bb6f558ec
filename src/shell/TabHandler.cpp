/*
 * Switches between the tabs of a bar: both ChangeTab overloads end in the pointer one, which
 * records the choice, initialises the chosen tab and then deactivates the others.
 */
#include "shell/TabHandler.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "shell/ButtonTab.h"

namespace game {

namespace {
std::string Where(const engine::Behaviour& bar) {
    const engine::GameObject* o = bar.gameObject();
    return o ? " on \"" + o->name() + "\"" : std::string();
}
}  // namespace

void TabHandler::ChangeTab(ButtonTab* buttonTab) {
    if (!buttonTab) {
        engine::Log::Error("TabHandler" + Where(*this) + ": no tab to choose");
        return;
    }
    engine::Ref<ButtonTab> chosen(buttonTab);
    // Recorded before Init, so code that Init runs already finds the new choice in lastSelect.
    lastSelect = chosen;
    buttonTab->Init();
    // A copy: a content's code may change the bar while it runs.
    std::vector<engine::Ref<ButtonTab>> tabs = ButtonTabCollection;
    // Entries whose button is gone are skipped, and so is the chosen tab, which Init has just set
    // up.
    for (const auto& tab : tabs)
        if (ButtonTab* t = tab.get(); t && t != chosen.get()) t->DeActive();
}

void TabHandler::ChangeTab(int index) {
    if (index < 0 || index >= static_cast<int>(ButtonTabCollection.size())) {
        engine::Log::Error("TabHandler" + Where(*this) + ": no tab " + std::to_string(index) + " of " +
                           std::to_string(ButtonTabCollection.size()));
        return;
    }
    // An entry whose button is gone yields null here, which the pointer overload logs and ignores.
    ChangeTab(ButtonTabCollection[static_cast<size_t>(index)].get());
}

void TabHandler::Refresh() {
    if (ButtonTab* t = lastSelect.get()) t->Refresh();
}

}  // namespace game
