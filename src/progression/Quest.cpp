#include "progression/Quest.h"

#include "backend/ProfileJson.h"
#include "data/ExtensionMethods.h"

namespace game {

Quest::Quest(const JsonNode& json)
    : type(ExtensionMethods::ToEnum(ExtensionMethods::GetJsonValue(json["type"], ""), QuestType::Dailies)),
      var(ExtensionMethods::ToEnum(ExtensionMethods::GetJsonValue(json["questVar"], ""), QuestVar::None)),
      id(ExtensionMethods::GetJsonValue(json["id"], 0)),
      max(ExtensionMethods::GetJsonValue(json["targetMax"], 0)),
      value(ExtensionMethods::GetJsonValue(json["value"], 0)),
      data(ExtensionMethods::GetJsonValue(json["data"], "")),
      isTake(ExtensionMethods::GetJsonValue(json["taken"], false)) {
    JsonNode prizes = json["prizes"];
    for (size_t i = 0; i < ProfileJson::Count(prizes); ++i) prizeCollection.emplace_back(prizes[i]);
}

bool Quest::AddValue(int32_t amount) {
    if (value >= max) return false;
    value += amount;
    if (value > max) value = max;
    return true;
}

}  // namespace game
