/*
 * Builds and logs one line showing the curve's coefficient at Mana multiplied by Dmg.
 */
#include "shell/TestMana.h"

#include <string>

#include "data/Decimal.h"
#include "engine/Log.h"
#include "shell/LogAI.h"

namespace game {

std::string TestMana::Line() const {
    // Both factors become Decimal before multiplying: a curve value of 1.5 with Dmg 10 gives 15.
    const Decimal coefficient = Decimal::FromFloat(animationCurve.Evaluate(Mana));
    const Decimal dmg = Decimal::FromFloat(Dmg);
    return "Culc=> " + (coefficient * dmg).ToString() + " Mana: " + LogAI::Number(Mana) + " ,Dmg: " + LogAI::Number(Dmg) +
           " ,Coefficient: " + coefficient.ToString();
}

void TestMana::Start() { engine::Log::Debug(Line()); }

}  // namespace game
