#pragma once
// Shared set-up of the backend tests: a scripted HTTP server on 127.0.0.1, the real HTTP client
// wrapped so a test can wait for its worker between frames, a scene with the backend object, a
// temporary data folder and desktop analytics that record what was asked.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "support/CountingHttp.h"
#include "support/JsonText.h"
#include "support/LoopbackServer.h"
#include "support/TempDir.h"
#include "backend/OrvexBackEnd.h"
#include "engine/Http.h"
#include "engine/Json.h"
#include "engine/Scene.h"
#include "engine/platform/DesktopGameAnalytics.h"

namespace backend_test {

// The parsed body of a recorded request (null when it is not JSON).
inline engine::Json BodyOf(const test::LoopbackRequest& request) { return test::ParseOrNull(request.body); }
using test::KeysOf;

class BackendFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A new scene with a backend object, as at start-up (the earlier scene, if any, goes first).
    void StartScene();
    // Ends the scene and forgets the in-memory preferences, as when the app is closed.
    void StopApp();
    // Steps frames until `done` holds, waiting for the HTTP worker between frames; false when it
    // still does not hold after a bounded number of frames.
    bool StepUntil(const std::function<bool()>& done, int maxFrames = 60);
    // "/OrvexKZD/v1" + path, the server-side path of a backend resource.
    static std::string Path(const std::string& path) { return "/OrvexKZD/v1" + path; }

    test::TempDir dir;
    test::LoopbackServer server;
    std::shared_ptr<test::CountingHttp> http;
    std::shared_ptr<engine::DesktopGameAnalytics> analytics;
    std::unique_ptr<engine::Scene> scene;
    game::OrvexBackEnd* backend = nullptr;
};

}  // namespace backend_test
