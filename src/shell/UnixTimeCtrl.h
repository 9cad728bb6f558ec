#pragma once
// The server clock: the server's unix time and seconds into its day from the profile answer,
// advanced by the real time that passes on the device. Timed features read it, never the
// device clock.
#include <cstdint>

#include "data/JsonNode.h"
#include "engine/Behaviour.h"
#include "engine/Instance.h"
#include "engine/Routine.h"

namespace game {

class UnixTimeCtrl : public engine::Behaviour {
public:
    static inline UnixTimeCtrl* ins = nullptr;

    void Awake() override { engine::RegisterInstance(ins, this); }
    void OnDestroy() override { engine::ClearInstance(ins, this); }

    // Starts the clock from the answer's "timedata" {"now_unix", "now_second"} (0 when absent),
    // taken `sinceStartup` whole seconds of real time after the app started.
    void init(const JsonNode& timedata, int32_t sinceStartup);
    void init(int32_t nowUnix, int32_t nowSecond, int32_t sinceStartup);

    int32_t Start_unix = 0;
    int32_t Start_second = 0;
    int32_t sincstartupdelay = 0;
    int32_t Now_unix = 0;
    // Keeps counting past 86400 when the device stays on across the server's midnight.
    int32_t Now_second = 0;
    bool inited = false;

private:
    void Compute();
    engine::Routine Tick();
};

}  // namespace game
