#pragma once
// The UI fixture's scene with its real time from a settable source and the server clock in it:
// tests move real and game time together in frames, or jump the real time alone.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "shell/UnixTimeCtrl.h"
#include "support/UiFixture.h"

namespace shell_test {

class ServerClockFixture : public test::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        engine::Time::SetClockSource([this] { return now; });
        clock = scene.CreateObject("UnixTimeCtrl")->AddComponent<game::UnixTimeCtrl>();
    }
    // The source reads this fixture, which goes before the scene does.
    void TearDown() override { engine::Time::SetClockSource(nullptr); }

    // Steps `seconds` of real time in frames of `dt`; game time follows at the time scale.
    // Frame times are counted from the start, so no rounding piles up.
    void Advance(double seconds, double dt = 0.1) {
        const double start = now;
        const int frames = static_cast<int>(std::lround(seconds / dt));
        for (int i = 1; i <= frames; ++i) {
            now = start + i * dt;
            scene.Step(static_cast<float>(dt));
        }
    }
    // Moves real time to `at` in frames of `dt`.
    void AdvanceTo(double at, double dt = 0.1) { Advance(at - now, dt); }

    double now = 0;  // real seconds since start-up, as the engine's clock source reports them
    game::UnixTimeCtrl* clock = nullptr;
};

}  // namespace shell_test
