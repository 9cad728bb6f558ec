#pragma once
// The two forms of the message box: one OK button (info) or Yes and No buttons (question).
#include <cstdint>

namespace game {

enum class MsgType : int32_t {
    info = 0,
    question = 1,
};

}  // namespace game
