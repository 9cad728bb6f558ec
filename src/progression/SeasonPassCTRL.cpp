#include "progression/SeasonPassCTRL.h"

#include "battle/GameCTRL.h"
#include "engine/GameObject.h"

namespace game {

void SeasonPassCTRL::Init() {
    if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
}

void SeasonPassCTRL::RequestAddPoint(int32_t /*value*/) {
    if (GameCTRL* match = GameCTRL::ins) match->RequestEndMatch(true, true);
}

}  // namespace game
