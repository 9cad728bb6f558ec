// The socket component: events that arrived are delivered on the frame update in order, and the
// connection closes when the component is destroyed.
#include "engine/net/SocketIOComponent.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Scene.h"
#include "support/JsonText.h"
#include "support/ScriptedSocket.h"

using namespace engine;
using namespace engine::net;

TEST(SocketIOComponent, DeliversWhatArrivedInTheFrameUpdateInOrderAndClosesWhenDestroyed) {
    test::ScriptedSocketFactory sockets;
    Scene scene;
    GameObject* object = scene.CreateObject("Socket");
    auto* component = object->AddComponent<SocketIOComponent>();
    component->serverUrl = "ws://127.0.0.1:3000";
    component->options.websocketOnly = true;

    std::vector<std::string> got;
    component->Socket().On("connect", [&](const SocketEvent&) { got.push_back("connect"); });
    component->Socket().On("turnGame", [&](const SocketEvent& e) { got.push_back("turnGame " + e.Data()["n"].Text()); });
    ASSERT_EQ(sockets.Made().size(), 1u);
    auto& fake = *sockets.Last();
    EXPECT_EQ(fake.url, "ws://127.0.0.1:3000");
    EXPECT_TRUE(fake.options.websocketOnly);

    fake.ServerConnect();
    fake.Receive("turnGame", test::Parse(R"({"n":1})"));
    fake.Receive("turnGame", test::Parse(R"({"n":2})"));
    EXPECT_TRUE(got.empty());  // nothing runs outside the frame
    scene.Step(1.0f / 60.0f);
    EXPECT_EQ(got, (std::vector<std::string>{"connect", "turnGame 1", "turnGame 2"}));
    EXPECT_EQ(&component->Socket(), &fake);  // one connection for the component's life

    scene.Destroy(object);
    scene.Step(1.0f / 60.0f);
    EXPECT_EQ(fake.disconnectCalls, 1);
}
