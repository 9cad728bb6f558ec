#include "progression/EndLeague.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/ui/Label.h"

namespace game {
namespace {

void Write(const engine::Ref<engine::ui::Label>& label, const std::string& text) {
    if (label) label->SetText(text);
}

}  // namespace

void EndLeague::Init(const SeasionProfile& lastSeasion) {
    if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
    Write(txtLeague, "لیگ " + std::to_string(lastSeasion.League));
    Write(txtSeasionID, "پایان فصل " + std::to_string(lastSeasion.SeasionId));
    Write(txtFactor, "*" + std::to_string(lastSeasion.factor));
    Write(txtRank, "#" + std::to_string(lastSeasion.Rank));
    Write(txtPoint, std::to_string(lastSeasion.Point));
}

}  // namespace game
