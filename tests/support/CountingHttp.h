#pragma once
// The counting client of the engine under the tests' name: passes requests to another client (the
// real one, to a server on 127.0.0.1) and counts the answers, so a test waits for the client's
// worker between frames instead of sleeping.
//
//   auto http = std::make_shared<test::CountingHttp>(engine::MakeCurlHttpClient());
//   size_t seen = http->Completed();  scene.Step(dt);  http->WaitBeyond(seen, 200ms);
#include "engine/CountingHttpClient.h"

namespace test {

using CountingHttp = engine::CountingHttpClient;

}  // namespace test
