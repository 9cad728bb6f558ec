/*
 * Turns an enemy's health into a short text and writes it to a label that init looks up and
 * SetText reuses.
 */
#include "battle/actors/TxtHealthEnemy.h"

#include "engine/GameObject.h"
#include "engine/WorldText.h"

namespace game {

namespace {
// A whole number as "###" writes it: no digits for 0.
std::string Hashes(int64_t n) { return n == 0 ? std::string() : std::to_string(n); }
}  // namespace

std::string TxtHealthEnemy::Format(int32_t health) {
    if (health / VALUE_K < 1) return Hashes(health);
    if (health < VALUE_M) return Hashes(health / VALUE_K) + KEY_SIMBOL_K;
    // The tenths are cut, not rounded: 1,290,000 leaves 290,000 after the whole million, and
    // dividing by 100,000 gives 2, so the label reads 1.2 before the M tag.
    const int32_t tenths = (health % VALUE_M) / (VALUE_M / 10);
    if (tenths >= 1) return std::to_string(health / VALUE_M) + "." + std::to_string(tenths) + KEY_SIMBOL_M;
    return Hashes(health / VALUE_M) + KEY_SIMBOL_M;
}

void TxtHealthEnemy::init(int32_t health) {
    if (!myTxtHealth && gameObject()) myTxtHealth = gameObject()->GetComponentInChildren<engine::WorldText>(true);
    SetText(health);
}

void TxtHealthEnemy::SetText(int32_t health) {
    if (engine::WorldText* label = myTxtHealth.get()) label->SetText(Format(health));
}

}  // namespace game
