#pragma once
// The font sizes of one text style in one language: the size, and the auto-size range.
#include <cstdint>
#include <string>

#include "shell/FontStyleName.h"

namespace game {

struct OrvexFontStyle {
    FontStyleName type = FontStyleName::none;
    std::string language;
    int32_t Min = 18;
    int32_t Max = 72;
    int32_t Font = 36;
};

}  // namespace game
