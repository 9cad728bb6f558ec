#pragma once
// One sticker personality of the bot: its name, the chances (0..1) of its sticker reactions and
// the range of the delay before a sticker shows. A designer record of the core battle data.
#include <cstdint>
#include <string>

#include "data/JsonNode.h"

namespace game {

class StikerUsePersonality {
public:
    StikerUsePersonality() = default;
    // The seven chances, in the order StartGame, Happy, Win, Loss, Sad, Feedback, Randome.
    StikerUsePersonality(int32_t startGame, int32_t happy, int32_t win, int32_t loss, int32_t sad, int32_t feedback,
                         int32_t randome);
    // Reads {"Name", "StartGame", "Happy", "Win", "Loss", "Sad", "Feedback", "Randome", "Min", "Max"};
    // a missing or malformed member keeps its default.
    explicit StikerUsePersonality(const JsonNode& js);

    std::string Name;
    float StartGame = 0;
    float Happy = 0;
    float Win = 0;
    float Loss = 0;
    float Sad = 0;
    float Feedback = 0;
    float Randome = 0;
    float Min = 0;  // seconds
    float Max = 0;  // seconds
};

}  // namespace game
