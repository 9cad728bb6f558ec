#pragma once
// The text forms of the socket.io wire protocol (Socket.IO v5 over Engine.IO revision 4): Engine.IO
// packets and the long-polling payloads that carry several of them, and the Socket.IO packets
// carried in Engine.IO messages. Pure functions, no I/O.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Json.h"

namespace engine::net {

// Engine.IO packet types, as their one-character codes.
enum class EioType : char { Open = '0', Close = '1', Ping = '2', Pong = '3', Message = '4', Upgrade = '5', Noop = '6' };

// One Engine.IO packet: its type and the text after the type character.
struct EioPacket {
    EioType type = EioType::Noop;
    std::string data;
};

// The packet's text ("4" + data for a message).
std::string EncodeEio(const EioPacket& packet);
// Reads one packet; nullopt for an empty text, an unknown type or a binary ("b...") packet.
std::optional<EioPacket> DecodeEio(std::string_view text);

// A long-polling body: packets joined by the record separator (0x1E).
std::string EncodePayload(const std::vector<std::string>& packets);
// Splits a long-polling body into packet texts (an empty body gives none).
std::vector<std::string> SplitPayload(std::string_view body);

// Socket.IO packet types.
enum class SioType : int { Connect = 0, Disconnect = 1, Event = 2, Ack = 3, ConnectError = 4, BinaryEvent = 5, BinaryAck = 6 };

// One Socket.IO packet: type, namespace ("/" by default), acknowledgement id (-1: none) and data.
struct SioPacket {
    SioPacket() = default;
    SioPacket(SioType t, std::string ns) : type(t), nsp(std::move(ns)) {}

    SioType type = SioType::Event;
    std::string nsp = "/";
    int64_t id = -1;
    std::optional<Json> data;
    int attachments = 0;  // binary packets only
};

// "<type>[<nsp>,][<id>][<json>]", the namespace written only when it is not "/".
std::string EncodeSio(const SioPacket& packet);
// Reads one packet; nullopt (with `error`) for a malformed text.
std::optional<SioPacket> DecodeSio(std::string_view text, std::string* error = nullptr);

// The data of an EVENT packet: [name, args...]; an absent argument writes just [name].
Json EventData(std::string_view name, const std::optional<Json>& arg);

}  // namespace engine::net
