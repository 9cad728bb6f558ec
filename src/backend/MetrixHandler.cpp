/*
 * Collects two facts that the attribution service reports through separate callbacks and forwards
 * them to the backend. Start registers the callbacks; each stores its value and calls
 * UpdateServer, which sends whatever is known so far, so a later report can complete an earlier
 * one. When no account is logged in, the values stay in the fields, and a later Check can still
 * send them.
 */
#include "backend/MetrixHandler.h"

#include "backend/OrvexBackEnd.h"
#include "backend/OrvexUser.h"
#include "backend/profile.h"
#include "engine/Log.h"
#include "engine/Settings.h"
#include "engine/platform/Platform.h"
#include "shell/Authorization.h"

namespace game {

profile* MetrixHandler::User() const { return Authorization::Instance ? &Authorization::Instance->user : nullptr; }

void MetrixHandler::Start() {
    const std::string appId = engine::Settings::GetString("attributionAppId", "");
    if (appId.empty()) engine::Log::Warning("MetrixHandler: the attributionAppId setting is empty");
    auto service = engine::Platform::Attribution();
    service->Start(appId);
    // Both listeners capture this reference rather than a bare pointer and test it before use, as
    // the service may report after the handler is gone.
    engine::Ref<MetrixHandler> self(this);
    service->SetUserIdListener([self](const std::string& id) {
        if (self) self->MetrixUserIdListener(id);
    });
    service->SetAttributionListener([self](const engine::AttributionInfo& attribution) {
        if (self) self->MetrixAttributionChangedListener(attribution);
    });
}

void MetrixHandler::OnDestroy() {
    engine::ClearInstance(ins, this);
}

void MetrixHandler::MetrixUserIdListener(const std::string& id) {
    metrixUserId = id;
    UpdateServer();
}

void MetrixHandler::MetrixAttributionChangedListener(const engine::AttributionInfo& attribution) {
    if (attribution.status != "ATTRIBUTED") return;
    acquisitionAd = attribution.acquisitionAd;
    UpdateServer();
}

void MetrixHandler::UpdateServer() {
    OrvexBackEnd* backend = OrvexBackEnd::Ins;
    if (!backend || !backend->CurrentUser || !backend->CurrentUser->islogin) {
        engine::Platform::EventLog()->LogError("Metrix", "User Is Not Login", "UpdateServer");
        return;
    }
    engine::Json body = engine::Json::MakeObject();
    // Empty values are left out, so an id that arrives before the advertisement goes out alone.
    if (!acquisitionAd.empty()) body.Set("acquisitionAd", acquisitionAd);
    if (!metrixUserId.empty()) body.Set("metrixUserId", metrixUserId);
    engine::Ref<MetrixHandler> self(this);
    backend->RunPublicFunctinBackground("SetAcquisitionChanell", std::move(body),
                                        [self](const engine::HttpResponse& response) {
                                            // On any other status the profile stays unmarked, so
                                            // the next Check reports again.
                                            if (response.status != 200 || !self) return;
                                            if (profile* user = self->User()) user->metrixUserId = self->metrixUserId;
                                        });
}

void MetrixHandler::Check() {
    const profile* user = User();
    if (!user) {
        engine::Log::Warning("MetrixHandler::Check: no player profile");
        return;
    }
    if (user->metrixUserId.empty()) UpdateServer();
}

}  // namespace game
