#include "social/ProfileController.h"

#include "data/JsonNode.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/text/RichText.h"
#include "engine/ui/Label.h"
#include "progression/PrizeClaim.h"

namespace game {

void ProfileController::Init(const std::string& _userId) {
    PrizeClaim::Loading(true);
    userId = _userId;
    Ask(1);
}

void ProfileController::GetProfile(const std::string& _userId,
                                   std::function<void(const engine::HttpResponse&)> callback) {
    engine::Json body = engine::Json::MakeObject();
    body.Set("id", _userId);
    PrizeClaim::Send("GetOtherUserProfile", std::move(body), std::move(callback));
}

void ProfileController::Ask(int attempt) {
    engine::Ref<ProfileController> self(this);
    const std::string id = userId;
    GetProfile(id, [self, id, attempt](const engine::HttpResponse& response) {
        ProfileController* page = self.get();
        if (!page || page->userId != id) return;
        if (response.status == 200) {
            std::optional<engine::Json> doc = engine::Json::Parse(response.body);
            page->SetProfile(doc ? BaseProfile(JsonNode(*doc)) : BaseProfile());
            return;
        }
        if (attempt < kAttempts) {
            page->Ask(attempt + 1);
            return;
        }
        PrizeClaim::Loading(false);
        PrizeClaim::ShowNetworkProblem();
    });
}

void ProfileController::SetProfile(const BaseProfile& profile) {
    Page::Init();
    engine::Log::Debug("UserID: " + userId);
    PrizeClaim::Loading(false);
    if (engine::ui::Label* label = txtCountKill.get())
        label->SetText(profile.CountKill == 0 ? "0" : std::to_string(profile.CountKill));
    if (engine::ui::Label* label = txtNam.get()) label->SetText(engine::text::RichText::Escape(profile.Nam));
    if (engine::ui::Label* label = txtLvl.get()) label->SetText("سطح " + std::to_string(profile.Level));
    if (action) action(true);
}

}  // namespace game
