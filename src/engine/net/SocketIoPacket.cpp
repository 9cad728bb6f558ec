// Encoding and decoding of Engine.IO and Socket.IO packets.
#include "engine/net/SocketIoPacket.h"


namespace engine::net {
namespace {

// Converts packets to wire text and back in two layers: a Socket.IO packet's text travels as the
// data of an Engine.IO message, and several Engine.IO texts joined by a separator form one polling
// body. Reading goes the other way: SplitPayload, then DecodeEio on each piece, then DecodeSio on
// a message's data. The functions share no state, and the two packet decoders answer malformed
// text with nullopt.
constexpr char kRecordSeparator = '\x1e';

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::string EncodeEio(const EioPacket& packet) {
    std::string out;
    out.reserve(packet.data.size() + 1);
    // The enumerators are the wire characters themselves, so this cast writes '4' for a message,
    // not a byte of value 4.
    out.push_back(static_cast<char>(packet.type));
    out += packet.data;
    return out;
}

std::optional<EioPacket> DecodeEio(std::string_view text) {
    if (text.empty()) return std::nullopt;
    const char t = text[0];
    if (t < '0' || t > '6') return std::nullopt;
    return EioPacket{static_cast<EioType>(t), std::string(text.substr(1))};
}

std::string EncodePayload(const std::vector<std::string>& packets) {
    std::string out;
    for (size_t i = 0; i < packets.size(); ++i) {
        if (i > 0) out.push_back(kRecordSeparator);
        out += packets[i];
    }
    return out;
}

std::vector<std::string> SplitPayload(std::string_view body) {
    std::vector<std::string> out;
    if (body.empty()) return out;
    size_t start = 0;
    for (;;) {
        const size_t end = body.find(kRecordSeparator, start);
        // Two separators in a row, or one at the end, give an empty text, which DecodeEio then
        // refuses.
        out.emplace_back(body.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return out;
}

std::string EncodeSio(const SioPacket& packet) {
    std::string out = std::to_string(static_cast<int>(packet.type));
    const bool binary = packet.type == SioType::BinaryEvent || packet.type == SioType::BinaryAck;
    if (binary) out += std::to_string(packet.attachments) + "-";
    // The comma marks where the namespace ends: an event in "/chat" with id 12 and data ["hi"]
    // becomes 2/chat,12["hi"].
    if (!packet.nsp.empty() && packet.nsp != "/") out += packet.nsp + ",";
    if (packet.id >= 0) out += std::to_string(packet.id);
    if (packet.data) out += packet.data->Dump();
    return out;
}

std::optional<SioPacket> DecodeSio(std::string_view text, std::string* error) {
    auto fail = [&](const char* why) -> std::optional<SioPacket> {
        if (error) *error = why;
        return std::nullopt;
    };
    if (text.empty() || text[0] < '0' || text[0] > '6') return fail("unknown packet type");
    SioPacket p;
    p.type = static_cast<SioType>(text[0] - '0');
    size_t i = 1;
    if (p.type == SioType::BinaryEvent || p.type == SioType::BinaryAck) {
        const size_t dash = text.find('-', i);
        if (dash == std::string_view::npos || dash == i) return fail("binary packet without attachment count");
        int count = 0;
        for (size_t k = i; k < dash; ++k) {
            // The limit is tested before the multiplication, so count can reach at most 10000009
            // and never overflows an int.
            if (!IsDigit(text[k]) || count > 1000000) return fail("bad attachment count");
            count = count * 10 + (text[k] - '0');
        }
        p.attachments = count;
        i = dash + 1;
    }
    if (i < text.size() && text[i] == '/') {
        const size_t comma = text.find(',', i);
        if (comma == std::string_view::npos) {
            p.nsp = std::string(text.substr(i));  // a namespace alone ("1/chat")
            return p;
        }
        p.nsp = std::string(text.substr(i, comma - i));
        i = comma + 1;
    }
    if (i < text.size() && IsDigit(text[i])) {
        int64_t id = 0;
        while (i < text.size() && IsDigit(text[i])) {
            // Tested before multiplying: the largest id let through, 922337203685477579, still
            // fits in int64_t when multiplied by ten with nine added.
            if (id > (INT64_MAX - 9) / 10) return fail("acknowledgement id too large");
            id = id * 10 + (text[i] - '0');
            ++i;
        }
        p.id = id;
    }
    if (i < text.size()) {
        std::string parseError;
        auto data = Json::Parse(text.substr(i), &parseError);
        if (!data) return fail("packet data is not JSON");
        p.data = std::move(*data);
    }
    // The order of these tests matters: front() is reached only once the data is known to be a
    // non-empty array.
    if ((p.type == SioType::Event || p.type == SioType::BinaryEvent) &&
        (!p.data || !p.data->IsArray() || p.data->empty() || !p.data->values().front().IsString()))
        return fail("event packet without a name");
    // An acknowledgement may come without data, but not without the id that pairs it with the emit
    // it answers.
    if ((p.type == SioType::Ack || p.type == SioType::BinaryAck) && (p.id < 0 || (p.data && !p.data->IsArray())))
        return fail("acknowledgement packet without an id or argument array");
    return p;
}

Json EventData(std::string_view name, const std::optional<Json>& arg) {
    Json data = Json::MakeArray();
    data.push_back(Json(name));
    // An absent argument differs from a JSON null, which is written as a second element: ["name"]
    // against ["name",null].
    if (arg) data.push_back(*arg);
    return data;
}

}  // namespace engine::net
