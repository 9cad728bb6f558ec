/*
 * Runs a coroutine that rolls three dice side by side with the same chance, so their success
 * counts can be compared.
 */
#include "shell/Test_ChanceV2.h"

#include <string>

#include "data/Chance.h"
#include "data/ChanceV2.h"
#include "data/Decimal.h"
#include "engine/Log.h"

namespace game {

namespace {
const char* Text(bool v) { return v ? "True" : "False"; }
}  // namespace

void Test_ChanceV2::OnEnable() { StartCoroutine(Roll()); }

engine::Routine Test_ChanceV2::Roll() {
    co_await engine::WaitForSeconds(3);
    // Cleared after the wait, so the previous counts stay readable until the new run begins.
    good = shet = dice = 0;
    const Decimal exact = Decimal::FromFloat(chance);
    for (int32_t i = 0; i < count; ++i) {
        const bool a = ChanceV2::Dice(chance);
        const bool b = Chance::Dice(chance);
        const bool c = ChanceV2::DiceV1(exact);
        // A bool adds 1 or 0; with 1000 rolls at 0.1, about 100 successes are expected.
        good += a;
        shet += b;
        dice += c;
        engine::Log::Debug(std::string("Good Rnd: ") + Text(a));
        engine::Log::Debug(std::string("Shet Rnd: ") + Text(b));
        engine::Log::Debug(std::string("Dice: ") + Text(c));
    }
    done = true;
}

}  // namespace game
