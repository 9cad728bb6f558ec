#pragma once
// The game's door to the install-attribution service: starts it with the application id (the
// "attributionAppId" setting), keeps the install's id and the advertisement it is attributed to
// as the service reports them, and tells the backend ("SetAcquisitionChanell").
#include <string>

#include "engine/Behaviour.h"
#include "engine/Instance.h"
#include "engine/platform/AttributionInfo.h"

namespace game {

class profile;

class MetrixHandler : public engine::Behaviour {
public:
    static inline MetrixHandler* ins = nullptr;

    void Awake() override { engine::RegisterInstance(ins, this); }
    // Starts the service and registers the two listeners below (called on the main thread).
    void Start() override;
    void OnDestroy() override;

    // The service's id of this install: kept, then reported.
    void MetrixUserIdListener(const std::string& id);
    // Only an attribution whose status is "ATTRIBUTED": its advertisement is kept, then reported.
    void MetrixAttributionChangedListener(const engine::AttributionInfo& attribution);

    // Sends "SetAcquisitionChanell" with "acquisitionAd" and "metrixUserId" when they are known;
    // a 200 answer makes metrixUserId the id the profile knows the backend was told. Without a
    // logged-in account nothing is sent and the event log gets the error
    // ("Metrix", "User Is Not Login", "UpdateServer").
    void UpdateServer();
    // After the profile is loaded: reports when the backend does not know this install's id yet
    // (the profile's metrixUserId is "").
    void Check();

    // The player profile (none outside a running app).
    profile* User() const;

    std::string metrixUserId;
    std::string acquisitionAd;
};

}  // namespace game
