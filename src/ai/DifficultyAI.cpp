/*
 * Turns one configuration row into three counts and expands them into a flat list of difficulties,
 * the form in which DifficultyAICTRL keeps its refill.
 */
#include "ai/DifficultyAI.h"

#include "data/ExtensionMethods.h"

namespace game {

DifficultyAI::DifficultyAI(const JsonNode& js)
    : Index(ExtensionMethods::GetJsonValue(js["index"], int32_t{0})),
      Easy(ExtensionMethods::GetJsonValue(js["easy"], int32_t{0})),
      Normal(ExtensionMethods::GetJsonValue(js["normal"], int32_t{0})),
      Hard(ExtensionMethods::GetJsonValue(js["hard"], int32_t{0})) {}

// Noob has no count in a row, so it is not added here; counts of 2, 1 and 0 give easy, easy,
// normal.
std::vector<Difficulty> DifficultyAI::GetDifficulty() const {
    std::vector<Difficulty> out;
    ExtensionMethods::AddCount(out, Easy, Difficulty::easy);
    ExtensionMethods::AddCount(out, Normal, Difficulty::normal);
    ExtensionMethods::AddCount(out, Hard, Difficulty::hard);
    return out;
}

}  // namespace game
