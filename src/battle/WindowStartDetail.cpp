/*
 * Writes one player's values into the card's labels, with the record overload forwarding to the
 * other so that the text is formatted in one place.
 */
#include "battle/WindowStartDetail.h"

#include "battle/NodePreMatch.h"
#include "engine/ui/Label.h"

namespace game {

namespace {
void Write(const engine::Ref<engine::ui::Label>& label, std::string text) {
    // An unset label is skipped, so a card may lack some of them.
    if (engine::ui::Label* l = label.get()) l->SetText(std::move(text));
}
}  // namespace

void WindowStartDetail::Init(const NodePreMatch& node) {
    Init(node.Name, node.Level, node.WinRate, node.CritDmg, node.Cup);
}

void WindowStartDetail::Init(const std::string& name, int32_t lvl, int32_t winRate, int32_t critDmg, int32_t cup) {
    Write(lblName, name);
    Write(lblLvl, "سطح " + std::to_string(lvl));
    Write(lblCup, std::to_string(cup));
    Write(lblCritDmg, std::to_string(critDmg) + "%");
    Write(lblWinRate, std::to_string(winRate) + "%");
}

}  // namespace game
