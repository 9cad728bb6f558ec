// The saved account ("CurrentUser" in the preferences) as the backend client reads it when it
// wakes: any stored text gives an account or none without a fault; a read account saves to the
// same record it reads back from, never holds a password, and its token never reaches the log.
#include <memory>
#include <optional>
#include <string>

#include "FuzzTarget.h"
#include "backend/OrvexBackEnd.h"
#include "backend/OrvexUser.h"
#include "data/JsonNode.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/Scene.h"

using namespace game;

namespace {

std::string g_secret;  // the token read this time, when long enough to tell apart

void Sink(engine::Log::Level, std::string_view line) {
    if (!g_secret.empty()) FUZZ_CHECK(line.find(g_secret) == std::string_view::npos);
}

}  // namespace

MD_FUZZ_TARGET(SavedAccount) {
    static const bool ready = (fuzz::UseSandbox(), engine::Log::SetSink(Sink), true);
    (void)ready;
    fuzz::FreshPlatform();
    const std::string_view stored = fuzz::Text(data, size);
    if (std::optional<engine::Json> doc = engine::Json::Parse(stored); doc && doc->IsObject()) {
        const engine::Json& token = (*doc)["api_token"];
        g_secret = token.IsString() && token.Text().size() >= 8 ? token.Text() : "";
    }
    engine::PlayerPrefs::SetString("CurrentUser", stored);

    {
        engine::Scene scene("SavedAccount");
        OrvexBackEnd* backend = scene.CreateObject("OrvexBackEnd")->AddComponent<OrvexBackEnd>();
        FUZZ_CHECK(backend->CurrentUser != nullptr);
        const OrvexBackEnd::OrvexUser& user = *backend->CurrentUser;
        const engine::Json saved = user.ToJson();
        FUZZ_CHECK(!saved.contains("password"));
        OrvexBackEnd::OrvexUser copy;
        copy.FromJson(JsonNode(saved));
        FUZZ_CHECK(copy.ToJson() == saved);

        backend->SaveCurrentUser();
        std::optional<engine::Json> written = engine::Json::Parse(engine::PlayerPrefs::GetString("CurrentUser"));
        FUZZ_CHECK(written && *written == saved);
        scene.Step(0.02f);
    }
    g_secret.clear();
    return 0;
}
