#pragma once
// The condition of an invitation reward step: what an invited friend must have reached.
#include <cstdint>

#include "data/EnumInfo.h"

namespace game {

enum class Case : int32_t {
    None = 0,
    Arena = 1,
    League = 2,
    Cup = 3,
    WinCount = 4,
    IsLogin = 5,
    IsEndTutorial = 6,
};

template <>
struct EnumInfo<Case> {
    static constexpr auto members =
        EnumInfoSequential<7>({"None", "Arena", "League", "Cup", "WinCount", "IsLogin", "IsEndTutorial"});
};

}  // namespace game
