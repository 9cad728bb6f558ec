/*
 * Sets the boss flag from the component's runtime class.
 */
#include "battle/actors/BasedEnemy.h"

#include "battle/actors/Boss.h"

namespace game {

void BasedEnemy::Init() { IsBoss = dynamic_cast<const Boss*>(this) != nullptr; }

}  // namespace game
