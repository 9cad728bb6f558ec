#pragma once
// The situation in which the bot shows a sticker.
// Stored as a 32-bit number; travels in JSON and preferences as the member name.
#include <cstdint>

#include "data/EnumInfo.h"

namespace game {

enum class StickerUseType : int32_t {
    None = 0,
    Happy = 1,
    Sad = 2,
    Angry = 3,
    StartGame = 4,
};

template <>
struct EnumInfo<StickerUseType> {
    static constexpr auto members = EnumInfoSequential<5>({
        "None", "Happy", "Sad", "Angry", "StartGame"});
};

}  // namespace game
