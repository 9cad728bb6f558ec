/*
 * Keeps a weighted bag in which a kind's chance is its number of copies: 3 spown and 1 merge give
 * spown 75 percent. Drawing doesn't remove the element.
 */
#include "ai/ChanceAiTask.h"

#include <utility>

#include "engine/Log.h"
#include "engine/Random.h"

namespace game {

void ChanceAiTask::Add(int32_t count, game::AiTask aiTask) {
    for (int32_t i = 0; i < count; ++i) myList.push_back(aiTask);
}

void ChanceAiTask::Shake() {
    if (myList.empty()) return;
    const int n = static_cast<int>(myList.size());
    for (int i = 0; i < 50; ++i) {
        // The upper bound is exclusive, so n is never an index; equal positions leave the bag
        // unchanged.
        const int a = engine::Random::Range(0, n);
        const int b = engine::Random::Range(0, n);
        std::swap(myList[static_cast<size_t>(a)], myList[static_cast<size_t>(b)]);
    }
}

game::AiTask ChanceAiTask::Rnddom() {
    Shake();
    if (myList.empty()) {
        engine::Log::Warning("ChanceAiTask: nothing to draw from an empty bag");
        return game::AiTask::ChangePos;
    }
    return myList[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(myList.size())))];
}

}  // namespace game
