// Socket.io packets: decoding what the server sends, refusing malformed packets, encoding what the
// client sends, and engine.io packets with polling payloads.
#include "engine/net/SocketIoPacket.h"
#include "support/JsonText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;
using namespace engine::net;

namespace {

// Checks the text form of socket.io and engine.io packets in both directions, without a socket or
// server. Decoding runs through tables of good and malformed texts, while encoding builds packets
// and compares the exact text. Expected JSON is parsed with J and dumped again, so that spacing in
// the tables cannot matter.
Json J(const char* text) { return test::Parse(text); }

}  // namespace

TEST(SocketIoPacket, DecodesTheServersPackets) {
    struct Case {
        const char* text;
        SioType type;
        const char* nsp;
        // -1 means the packet has no id; 0 is a real id, as in the "30[...]" case.
        int64_t id;
        const char* data;  // nullptr: no data
    };
    // The first digit is the type and digits right before the JSON are the id: "213[" is type 2
    // with id 13, "3120[]" type 3 with id 120. A namespace ends at its comma, so "2/chat,7[" has
    // id 7. In "51-[" the 1 before the dash is the attachment count, not an id.
    const std::vector<Case> cases = {
        {R"(0{"sid":"abc"})", SioType::Connect, "/", -1, R"({"sid":"abc"})"},
        {R"(0/admin,{"sid":"x"})", SioType::Connect, "/admin", -1, R"({"sid":"x"})"},
        {"1", SioType::Disconnect, "/", -1, nullptr},
        {"1/admin,", SioType::Disconnect, "/admin", -1, nullptr},
        {R"(2["matchStart",{"matchId":"m1"}])", SioType::Event, "/", -1, R"(["matchStart",{"matchId":"m1"}])"},
        {R"(2["noArgument"])", SioType::Event, "/", -1, R"(["noArgument"])"},
        {R"(213["hello",1])", SioType::Event, "/", 13, R"(["hello",1])"},
        {R"(2/chat,7["x"])", SioType::Event, "/chat", 7, R"(["x"])"},
        {R"(30[1,"two",{"three":3}])", SioType::Ack, "/", 0, R"([1,"two",{"three":3}])"},
        {"3120[]", SioType::Ack, "/", 120, "[]"},
        {R"(4{"message":"unauthorized"})", SioType::ConnectError, "/", -1, R"({"message":"unauthorized"})"},
        {R"(51-["up",{"_placeholder":true,"num":0}])", SioType::BinaryEvent, "/", -1,
         R"(["up",{"_placeholder":true,"num":0}])"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        std::string error;
        auto p = DecodeSio(c.text, &error);
        ASSERT_TRUE(p) << error;
        EXPECT_EQ(p->type, c.type);
        EXPECT_EQ(p->nsp, c.nsp);
        EXPECT_EQ(p->id, c.id);
        // Fatal on a mismatch, because the next check dereferences data.
        ASSERT_EQ(p->data.has_value(), c.data != nullptr);
        if (c.data) {
            EXPECT_EQ(p->data->Dump(), J(c.data).Dump());
        }
    }
}

TEST(SocketIoPacket, RefusesMalformedPackets) {
    // Among these, "3[1]" is an acknowledgement without the id it needs, "5[" and "5x-[" lack a
    // numeric attachment count, and the last has an id too large for int64_t.
    for (const char* text : {"", "9", "x", R"(2{"not":"an array"})", "2[]", "2[1]", R"(2["a",)", "3[1]", R"(3{"a":1})",
                             "5[\"x\"]", "5x-[\"x\"]", "299999999999999999999[\"x\"]"}) {
        SCOPED_TRACE(text);
        std::string error;
        EXPECT_FALSE(DecodeSio(text, &error));
        EXPECT_FALSE(error.empty());
    }
}

TEST(SocketIoPacket, EncodesWhatTheClientSends) {
    SioPacket connect(SioType::Connect, "/");
    EXPECT_EQ(EncodeSio(connect), "0");
    connect.data = J(R"({"token":"t"})");
    EXPECT_EQ(EncodeSio(connect), R"(0{"token":"t"})");

    SioPacket event(SioType::Event, "/");
    event.data = EventData("matchRequest", J(R"({"matchMakingName":"a b","mmr":1200,"type":0})"));
    EXPECT_EQ(EncodeSio(event), R"(2["matchRequest",{"matchMakingName":"a b","mmr":1200,"type":0}])");
    // The id stays set for the encodings below, so "24[" there is type 2 followed by id 4.
    event.id = 4;
    // No argument leaves an array with just the name, not a null second element.
    event.data = EventData("UserPauseGame", std::nullopt);
    EXPECT_EQ(EncodeSio(event), R"(24["UserPauseGame"])");
    event.data = EventData("joinMatch", Json(R"({"matchId":"m"})"));  // a text argument stays a JSON string
    EXPECT_EQ(EncodeSio(event), R"(24["joinMatch","{\"matchId\":\"m\"}"])");

    SioPacket leave(SioType::Disconnect, "/chat");
    // The comma after the namespace is written even when no data follows.
    EXPECT_EQ(EncodeSio(leave), "1/chat,");

    // What is encoded reads back the same.
    auto back = DecodeSio(EncodeSio(event));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->id, 4);
    EXPECT_EQ(back->data->Dump(), event.data->Dump());
}

TEST(SocketIoPacket, EngineIoPacketsAndPollingPayloads) {
    EXPECT_EQ(EncodeEio({EioType::Ping, "probe"}), "2probe");
    EXPECT_EQ(EncodeEio({EioType::Upgrade, ""}), "5");
    auto open = DecodeEio(R"(0{"sid":"s","upgrades":["websocket"]})");
    ASSERT_TRUE(open);
    EXPECT_EQ(open->type, EioType::Open);
    // The content stays raw text; decoding the engine.io layer does not parse the JSON.
    EXPECT_EQ(open->data, R"({"sid":"s","upgrades":["websocket"]})");
    EXPECT_FALSE(DecodeEio(""));
    EXPECT_FALSE(DecodeEio("bAQID"));  // binary, base64: not used by these servers
    EXPECT_FALSE(DecodeEio("7"));

    // An empty payload holds no packets, rather than one empty packet.
    EXPECT_EQ(SplitPayload(""), std::vector<std::string>{});
    EXPECT_EQ(SplitPayload("2"), std::vector<std::string>{"2"});
    // The literal is split after \x1e because the escape would otherwise swallow the hex digits
    // "42". The \x1f inside the event is ordinary text, since only \x1e separates packets.
    EXPECT_EQ(SplitPayload("2\x1e" "42[\"a\",\"x\x1fy\"]\x1e" "6"),
              (std::vector<std::string>{"2", "42[\"a\",\"x\x1fy\"]", "6"}));
    EXPECT_EQ(EncodePayload({"40", R"(42["a"])"}), "40\x1e" R"(42["a"])");
    // An empty packet between two others survives the round trip.
    EXPECT_EQ(SplitPayload(EncodePayload({"3", "", "41"})), (std::vector<std::string>{"3", "", "41"}));
}
