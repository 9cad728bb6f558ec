/*
 * Writes a name to the label after an exact match in heroName; an unknown name leaves the old
 * text.
 */
#include "cards/HeroCtrl.h"

#include <algorithm>

#include "engine/ui/Label.h"

namespace game {

void HeroCtrl::Init(const std::string& name) {
    if (std::find(heroName.begin(), heroName.end(), name) == heroName.end()) return;
    if (engine::ui::Label* label = myName.get()) label->SetText(name);
}

}  // namespace game
