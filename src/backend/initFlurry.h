#pragma once
// The game's door to the crash-reporting and event-logging service: starts it with the
// application key (the "eventLogApiKey" setting) and logs named events, events with text
// parameters and the service's predefined events.
#include <map>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Instance.h"
#include "engine/platform/IEventLog.h"

namespace game {

class initFlurry : public engine::Behaviour {
public:
    using Parameters = std::map<std::string, std::string>;

    static inline initFlurry* Instance = nullptr;

    void Awake() override { engine::RegisterInstance(Instance, this); }
    // Starts the service: crash reports on, its log on at the verbose level, the application key.
    void Start() override;
    void OnDestroy() override { engine::ClearInstance(Instance, this); }

    void SendLog(const std::string& name);
    void SendLog(const std::string& name, const Parameters& parameters);
    // One of the service's predefined events (the tutorial's start and completion).
    void SendLog(engine::PredefinedEvent kind, const Parameters& parameters);
    // Nothing to do: the service reports its state itself.
    void LogStatus(const std::string& /*status*/) {}
};

}  // namespace game
