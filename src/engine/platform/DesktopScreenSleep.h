#pragma once
// Desktop stand-in for the screen-sleep setting: remembers each change.
#include <vector>

#include "engine/platform/IScreenSleep.h"

namespace engine {

// Recording screen-sleep stand-in for desktop runs and tests.
class DesktopScreenSleep final : public IScreenSleep {
public:
    void SetNeverSleep(bool neverSleep) override {
        neverSleep_ = neverSleep;
        changes_.push_back(neverSleep);
    }
    bool NeverSleep() const override { return neverSleep_; }
    const std::vector<bool>& changes() const { return changes_; }

private:
    bool neverSleep_ = false;
    std::vector<bool> changes_;
};

}  // namespace engine
