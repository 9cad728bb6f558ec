#pragma once
// Key presses of the frame, for debug hooks: the window (or a test) reports a key before a step,
// and GetKeyDown answers true for that key during the next step only.
#include <cctype>
#include <set>
#include <utility>

#include "engine/Time.h"

namespace engine {

class Keyboard {
public:
    // A letter or digit key, case-insensitive; it counts during the next frame's step.
    static void Press(char key) { pressed_.insert({Time::frameCount() + 1, Normal(key)}); }
    // True during the frame the key was pressed for.
    static bool GetKeyDown(char key) {
        Forget();
        return pressed_.count({Time::frameCount(), Normal(key)}) != 0;
    }
    static void Reset() { pressed_.clear(); }

private:
    static char Normal(char key) { return static_cast<char>(std::tolower(static_cast<unsigned char>(key))); }
    // Drops presses of frames that have passed, and those left from before the clocks were reset
    // (a press counts for the current or the next frame only).
    static void Forget() {
        const int now = Time::frameCount();
        std::erase_if(pressed_, [now](const auto& p) { return p.first < now || p.first > now + 1; });
    }
    static inline std::set<std::pair<int, char>> pressed_;
};

}  // namespace engine
