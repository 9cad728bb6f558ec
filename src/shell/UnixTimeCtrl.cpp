#include "shell/UnixTimeCtrl.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "backend/ProfileJson.h"
#include "engine/Time.h"

namespace game {

void UnixTimeCtrl::init(const JsonNode& timedata, int32_t sinceStartup) {
    init(ProfileJson::Int(timedata["now_unix"], 0), ProfileJson::Int(timedata["now_second"], 0), sinceStartup);
}

void UnixTimeCtrl::init(int32_t nowUnix, int32_t nowSecond, int32_t sinceStartup) {
    Start_unix = nowUnix;
    Start_second = nowSecond;
    sincstartupdelay = sinceStartup;
    inited = true;
    StartCoroutine(Tick());
}

void UnixTimeCtrl::Compute() {
    if (!inited) return;
    const auto elapsed = static_cast<int64_t>(std::trunc(engine::Time::realtimeSinceStartup()));
    // Summed in 64 bits and kept in the int range: a start time near the top of the range from a
    // malformed answer must not overflow.
    auto advance = [elapsed, this](int32_t start) {
        const int64_t v = int64_t{start} + elapsed - sincstartupdelay;
        return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX));
    };
    Now_unix = advance(Start_unix);
    Now_second = advance(Start_second);
}

engine::Routine UnixTimeCtrl::Tick() {
    for (;;) {
        Compute();
        co_await engine::WaitForSecondsRealtime(1.0f);
    }
}

}  // namespace game
