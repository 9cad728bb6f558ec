/*
 * Fills a chat message from JSON, reading its four fields independently, so one missing field
 * leaves the others intact.
 */
#include "social/Chat_Msg.h"

#include "data/ExtensionMethods.h"

namespace game {

Chat_Msg::Chat_Msg(const JsonNode& json)
    : rel_id(ExtensionMethods::GetJsonValue(json["rel_id"], "")),
      sender(ExtensionMethods::GetJsonValue(json["sender"], "")),
      date(ExtensionMethods::GetJsonValue(json["date"], "")),
      msg(ExtensionMethods::GetJsonValue(json["msg"], "")) {}

}  // namespace game
