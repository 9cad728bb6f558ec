#pragma once
// A scene with the backend object (signed in as "u1"), the real-time client and the chat client,
// whose connection is a scripted socket the test plays the server on; the chat REST server is the
// backend fixture's loopback server.
#include <string>

#include "backend/BackendTestSupport.h"
#include "backend/OrvexUser.h"
#include "engine/Settings.h"
#include "social/OrvexChat.h"
#include "social/OrvexRealTimeClient.h"
#include "support/JsonText.h"
#include "support/ScriptedSocket.h"

namespace social_test {

class SocialSocketFixture : public backend_test::BackendFixture {
protected:
    void SetUp() override {
        BackendFixture::SetUp();
        engine::Settings::Set("socketServer", "ws://127.0.0.1:3000");
        engine::Settings::Set("chatServer", server.Url("/word/v1"));
        backend->CurrentUser->UserId = "u1";
        backend->CurrentUser->token = "token-of-u1";
        engine::GameObject* object = scene->CreateObject("OrvexRealTime");
        realtime = object->AddComponent<game::OrvexRealTimeClient>();
        chat = scene->CreateObject("OrvexChat")->AddComponent<game::OrvexChat>();
        Frame();  // the components start
        ASSERT_EQ(sockets.Made().size(), 1u);
        socket = sockets.Last().get();
    }

    void Frame() { scene->Step(1.0f / 60.0f); }

    // The server side connects the socket and the client sees it.
    void ConnectSocket() {
        socket->ServerConnect();
        Frame();
    }

    // The payload of the last emit of that name, as compact JSON ("<none>" without an argument).
    std::string Payload(std::string_view event) const {
        auto sent = socket->Emitted(event);
        if (sent.empty()) return "<not sent>";
        return sent.back().arg ? sent.back().arg->Dump() : "<none>";
    }

    static engine::Json J(const char* text) { return test::Parse(text); }

    test::ScriptedSocketFactory sockets;
    test::ScriptedSocket* socket = nullptr;
    game::OrvexRealTimeClient* realtime = nullptr;
    game::OrvexChat* chat = nullptr;
};

}  // namespace social_test
