#pragma once
// Keys of the frame: the window (or a test) reports a key before a step; GetKeyDown answers true
// for that key during the next step only, GetKey while it is held (from the step after it went
// down until it comes up). Letters and digits by character, the other keys by KeyCode.
#include <cctype>
#include <set>
#include <utility>

#include "engine/Time.h"

namespace engine {

// Keys that are not letters or digits. Escape is also the phone's back key.
enum class KeyCode : char { Escape = 27 };

class Keyboard {
public:
    // A letter or digit key, case-insensitive; it counts during the next frame's step.
    static void Press(char key) { pressed_.insert({Time::frameCount() + 1, Normal(key)}); }
    static void Press(KeyCode key) { Press(static_cast<char>(key)); }
    // The key went down (a press that is held) or came up.
    static void Down(char key) {
        Press(key);
        held_.insert(Normal(key));
    }
    static void Down(KeyCode key) { Down(static_cast<char>(key)); }
    static void Up(char key) { held_.erase(Normal(key)); }
    static void Up(KeyCode key) { Up(static_cast<char>(key)); }
    // True during the frame the key was pressed for.
    static bool GetKeyDown(char key) {
        Forget();
        return pressed_.count({Time::frameCount(), Normal(key)}) != 0;
    }
    static bool GetKeyDown(KeyCode key) { return GetKeyDown(static_cast<char>(key)); }
    // True while the key is held.
    static bool GetKey(char key) { return held_.count(Normal(key)) != 0; }
    static bool GetKey(KeyCode key) { return GetKey(static_cast<char>(key)); }
    static void Reset() {
        pressed_.clear();
        held_.clear();
    }

private:
    static char Normal(char key) { return static_cast<char>(std::tolower(static_cast<unsigned char>(key))); }
    // Drops presses of frames that have passed, and those left from before the clocks were reset
    // (a press counts for the current or the next frame only).
    static void Forget() {
        const int now = Time::frameCount();
        std::erase_if(pressed_, [now](const auto& p) { return p.first < now || p.first > now + 1; });
    }
    static inline std::set<std::pair<int, char>> pressed_;
    static inline std::set<char> held_;
};

}  // namespace engine
