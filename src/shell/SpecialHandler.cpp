/*
 * Runs delayed actions and other objects' routines as coroutines of this component. Routines
 * started through SCoroutine are also listed in hosted_ with their owner, and that list is pruned
 * on each update so that none outlives its owner for long. Actions from ToNextFrame and ToNextTime
 * have no owner and are not listed.
 */
#include "shell/SpecialHandler.h"

#include <algorithm>
#include <utility>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"

namespace game {

void SpecialHandler::ToNextFrame(std::vector<std::function<void()>> actions) {
    if (actions.empty()) return;
    StartCoroutine(NextFrames(std::move(actions)));
}

engine::Coroutine SpecialHandler::ToNextTime(std::function<void()> action, float duration) {
    return StartCoroutine(AfterTime(std::move(action), duration));
}

engine::Coroutine SpecialHandler::SCoroutine(engine::Object* owner, engine::Routine routine) {
    if (!owner) {
        engine::Log::Error("SpecialHandler: a hosted routine needs its owner");
        return {};
    }
    engine::Coroutine handle = StartCoroutine(std::move(routine));
    // Only a routine still running after its start is listed; one that has already ended needs no
    // watching.
    if (IsRunning(handle)) hosted_.push_back({handle, engine::Ref<engine::Object>(owner)});
    return handle;
}

void SpecialHandler::KillCoroutine(engine::Coroutine handle) {
    if (!handle) return;
    StopCoroutine(handle);
    // A handle from ToNextTime matches no entry, so for it only the stop above has an effect.
    std::erase_if(hosted_, [handle](const Hosted& h) { return h.handle.id == handle.id; });
}

void SpecialHandler::DropEndedHosts() {
    std::erase_if(hosted_, [this](const Hosted& h) {
        // Ended routines leave the list first, whatever their owner's state; only a running one
        // without an owner has to be stopped.
        if (!IsRunning(h.handle)) return true;
        if (h.owner) return false;
        StopCoroutine(h.handle);
        return true;
    });
}

// The actions are taken by value so that they live in the coroutine after ToNextFrame has
// returned.
engine::Routine SpecialHandler::NextFrames(std::vector<std::function<void()>> actions) {
    for (auto& action : actions) {
        co_await engine::WaitForEndOfFrame();
        if (action) engine::Scene::SafeCall("SpecialHandler::ToNextFrame", this, action);
    }
}

engine::Routine SpecialHandler::AfterTime(std::function<void()> action, float duration) {
    co_await engine::WaitForSeconds(duration);
    if (action) engine::Scene::SafeCall("SpecialHandler::ToNextTime", this, action);
}

}  // namespace game
