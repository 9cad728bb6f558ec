#pragma once
// The screen-sleep setting: keep the screen on, or follow the system's sleep timeout.
namespace engine {

// Interface of the screen-sleep setting.
class IScreenSleep {
public:
    virtual ~IScreenSleep() = default;
    // True: the screen never sleeps; false: it follows the system setting.
    virtual void SetNeverSleep(bool neverSleep) = 0;
    virtual bool NeverSleep() const = 0;
};

}  // namespace engine
