#pragma once
// One local notification to show after a delay, whether or not the game is running then.
#include <array>
#include <string>

namespace engine {

// A notification's id, texts, delay and icons.
struct LocalNotification {
    int id = 0;                 // 0: the service picks a free id; an id in use is replaced
    std::string title;
    std::string text;
    double delaySeconds = 0;    // from now; zero or negative values are passed on unchanged
    std::string ticker;         // optional accessibility ticker text
    std::string smallIcon;      // icon resource names; empty: the service's default icon
    std::string largeIcon;
    std::array<float, 4> smallIconColor{0, 0, 0, 0};  // red, green, blue, alpha; all 0: default
};

}  // namespace engine
