/*
 * Points the engine's global settings and default HTTP client at the fixture's local server, then
 * runs a backend scene against it; StopApp followed by StartScene imitates a restart while server
 * and client live on.
 */
#include "backend/BackendTestSupport.h"

#include "engine/CurlHttpClient.h"
#include "engine/Device.h"
#include "engine/PlayerPrefs.h"
#include "engine/Settings.h"
#include "engine/platform/Platform.h"

namespace backend_test {

void BackendFixture::SetUp() {
    engine::Settings::Set("server", server.Url("/OrvexKZD/v1"));
    engine::Device::SetDeviceId("device-secret-0042");
    engine::Device::SetAppVersion("1.5");
    analytics = std::make_shared<engine::DesktopGameAnalytics>();
    engine::Platform::SetGameAnalytics(analytics);
    http = std::make_shared<test::CountingHttp>(engine::MakeCurlHttpClient());
    engine::Http::SetDefault(http);
    StartScene();
}

void BackendFixture::TearDown() {
    scene.reset();
    backend = nullptr;
    // Joins the client's workers while the counting wrapper is still alive.
    engine::Http::SetDefault(nullptr);
    http.reset();
}

void BackendFixture::StartScene() {
    // Without this, the new scene would be built before the assignment destroyed the old one, and
    // both would briefly coexist.
    scene.reset();
    scene = std::make_unique<engine::Scene>("Beta Game");
    backend = scene->CreateObject("OrvexBackEnd")->AddComponent<game::OrvexBackEnd>();
}

void BackendFixture::StopApp() {
    scene.reset();
    backend = nullptr;
    engine::PlayerPrefs::Reset();
}

bool BackendFixture::StepUntil(const std::function<bool()>& done, int maxFrames) {
    for (int frame = 0; frame < maxFrames; ++frame) {
        // Read before the step, so a request completing during it already counts and the wait need
        // not last its full 200 ms.
        size_t seen = http->Completed();
        scene->Step(1.0f / 60.0f);
        if (done()) return true;
        http->WaitBeyond(seen, std::chrono::milliseconds(200));
    }
    // Catches a condition met during the last wait; with maxFrames 0 it is the only check.
    return done();
}

}  // namespace backend_test
