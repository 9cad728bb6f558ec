/*
 * Shows its object on start and chains a step onto the match client's connect callback that hides
 * it, still running the earlier callback first.
 */
#include "social/WaitToConnect.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "social/RealTimeManager.h"

namespace game {

void WaitToConnect::Start() {
    gameObject()->SetActive(true);
    RealTimeManager* manager = RealTimeManager::ins;
    if (!manager) {
        engine::Log::Warning("WaitToConnect: there is no match client to wait for");
        return;
    }
    // The callback may outlive this object, so it keeps a Ref and checks it.
    engine::Ref<engine::GameObject> overlay(gameObject());
    manager->OnConnected_callback = [before = std::move(manager->OnConnected_callback), overlay] {
        if (before) before();
        if (engine::GameObject* o = overlay.get()) o->SetActive(false);
    };
}

}  // namespace game
