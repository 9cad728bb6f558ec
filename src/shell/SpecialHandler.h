#pragma once
// The scene's routine runner: runs actions at the end of coming frames or after a delay of game
// time, and hosts routines of objects that may be switched off while the routine goes on.
#include <functional>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Instance.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace game {

class SpecialHandler : public engine::Behaviour {
public:
    static inline SpecialHandler* Instance = nullptr;

    void Awake() override { engine::RegisterInstance(Instance, this); }
    void OnDestroy() override { engine::ClearInstance(Instance, this); }
    void FixedUpdate() override { DropEndedHosts(); }
    void Update() override { DropEndedHosts(); }

    // Runs the actions one per frame in order: the first at the end of this frame, the next at
    // the end of the following one. An empty entry is skipped but still takes its frame.
    void ToNextFrame(std::vector<std::function<void()>> actions);
    // Runs the action (when set) after `duration` seconds of game time.
    engine::Coroutine ToNextTime(std::function<void()> action, float duration);
    // Runs a routine of `owner` on the runner: it goes on while the owner is switched off, and
    // ends without being resumed again once the owner is destroyed.
    engine::Coroutine SCoroutine(engine::Object* owner, engine::Routine routine);
    // Stops a routine started on the runner.
    void KillCoroutine(engine::Coroutine handle);

private:
    struct Hosted {
        engine::Coroutine handle;
        engine::Ref<engine::Object> owner;
    };
    // Runs before the routines of each phase resume: stops hosted routines whose owner is gone.
    void DropEndedHosts();
    engine::Routine NextFrames(std::vector<std::function<void()>> actions);
    engine::Routine AfterTime(std::function<void()> action, float duration);

    std::vector<Hosted> hosted_;
};

}  // namespace game
