#include "shell/UnixTimeCtrl.h"

#include <cmath>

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
    auto elapsed = static_cast<int32_t>(std::trunc(engine::Time::realtimeSinceStartup()));
    Now_unix = Start_unix + elapsed - sincstartupdelay;
    Now_second = Start_second + elapsed - sincstartupdelay;
}

engine::Routine UnixTimeCtrl::Tick() {
    for (;;) {
        Compute();
        co_await engine::WaitForSecondsRealtime(1.0f);
    }
}

}  // namespace game
