#pragma once
// One chat message between two friends, as the chat server sends it.
#include <string>

#include "data/JsonNode.h"

namespace game {

class Chat_Msg {
public:
    Chat_Msg() = default;
    // Reads {"rel_id", "sender", "date", "msg"}; a missing text reads as "".
    explicit Chat_Msg(const JsonNode& json);

    std::string rel_id;
    std::string sender;
    std::string date;
    std::string msg;
};

}  // namespace game
