#pragma once
// The operations a live-match screen would call on the match client; none does anything yet.
#include "engine/Behaviour.h"
#include "engine/Json.h"
#include "engine/Object.h"

namespace game {

class RealTimeManager;
class UiCtrl;

class GamePlayCtrl : public engine::Behaviour {
public:
    static GamePlayCtrl* Instance;

    engine::Ref<RealTimeManager> realTimeManager;
    engine::Ref<UiCtrl> uiCtrl;

    void Awake() override;
    void Start() override;  // takes the match client and the screen hub
    void OnDestroy() override;

    void matchRequest() {}
    void imReady() {}
    void cancelMatchMaking() {}
    void matchEvent(const engine::Json& /*data*/) {}
};

}  // namespace game
