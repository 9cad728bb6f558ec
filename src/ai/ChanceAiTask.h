#pragma once
// A bag of decision kinds from which one is drawn at random after shaking. The bot controller
// owns one and never fills or draws from it.
#include <cstdint>
#include <vector>

#include "ai/AiTask.h"

namespace game {

class ChanceAiTask {
public:
    // Appends `count` copies (none for 0 or less).
    void Add(int32_t count, game::AiTask aiTask);
    // Exchanges two uniformly chosen positions 50 times; nothing for an empty bag.
    void Shake();
    // Shakes, then an element at a uniformly chosen position; ChangePos for an empty bag.
    game::AiTask Rnddom();

    std::vector<game::AiTask> myList;
};

}  // namespace game
