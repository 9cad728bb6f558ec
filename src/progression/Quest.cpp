/*
 * Holds a quest's progress rules and its JSON form. Progress climbs through AddValue until it
 * reaches the target, while RequestAddValue only reports to the server and leaves the local value
 * alone. ToJson(true) and the JSON constructor are a pair: numbers, flags and the prize array are
 * written as text, and the constructor reads that form back, so a changed key must be changed in
 * both.
 */
#include "progression/Quest.h"

#include <algorithm>
#include <optional>
#include <string>

#include "backend/ProfileJson.h"
#include "backend/profile.h"
#include "data/EnumText.h"
#include "data/ExtensionMethods.h"
#include "progression/QuestDesing.h"
#include "shell/Authorization.h"

namespace game {

Quest::Quest(const QuestDesing& design) : var(design.Var), prizeCollection(design.PrizeCollection), max(design.TargetMax) {}

Quest::Quest(const JsonNode& json)
    : type(ExtensionMethods::ToEnum(ExtensionMethods::GetJsonValue(json["type"], ""), QuestType::Dailies)),
      var(ExtensionMethods::ToEnum(ExtensionMethods::GetJsonValue(json["questVar"], ""), QuestVar::None)),
      id(ExtensionMethods::GetJsonValue(json["id"], 0)),
      max(ExtensionMethods::GetJsonValue(json["targetMax"], 0)),
      value(ExtensionMethods::GetJsonValue(json["value"], 0)),
      data(ExtensionMethods::GetJsonValue(json["data"], "")),
      isTake(ExtensionMethods::GetJsonValue(json["taken"], false)) {
    JsonNode prizes = json["prizes"];
    std::optional<engine::Json> parsed;
    // A text value is the form ToJson saves and needs a second parse; text that does not parse
    // gives an empty node and so no prizes. parsed is declared outside this block so that its tree
    // is still alive while the loop below reads it.
    if (prizes.Raw() && prizes.Raw()->IsString()) {
        parsed = engine::Json::Parse(prizes.Text());
        prizes = parsed ? JsonNode(*parsed) : JsonNode();
    }
    for (size_t i = 0; i < ProfileJson::Count(prizes); ++i) prizeCollection.emplace_back(prizes[i]);
}

bool Quest::AddValue(int32_t amount) {
    if (value >= max) return false;
    // The sum is taken in 64 bits so a large amount cannot overflow before the clamp: value 8,
    // target 10 and amount 5 give 13, stored as 10.
    value = static_cast<int32_t>(std::min<int64_t>(int64_t{value} + amount, max));
    return true;
}

bool Quest::CheckTypeQuest(QuestVar goal, UnitName unit) const {
    return var == goal && ExtensionMethods::ToEnum(data, UnitName::None, false) == unit;
}

void Quest::RequestAddValue(int32_t amount) const {
    if (value >= max || !Authorization::Instance) return;
    Authorization::Instance->user.QuestAddValue(var, amount);
}

engine::Json Quest::ToJson(bool isSave) const {
    engine::Json js = engine::Json::MakeObject();
    js.Set("type", EnumText::Name(type));
    js.Set("id", std::to_string(id));
    // The short form stops here, with type and id only.
    if (!isSave) return js;
    js.Set("taken", isTake ? "True" : "False");
    js.Set("value", std::to_string(value));
    js.Set("questVar", EnumText::Name(var));
    js.Set("data", data);
    js.Set("targetMax", std::to_string(max));
    engine::Json prizes = engine::Json::MakeArray();
    for (const Prize& prize : prizeCollection) prizes.push_back(prize.ToJson());
    // Dumped to one string instead of nested as an array; the constructor parses it back.
    js.Set("prizes", prizes.Dump());
    return js;
}

}  // namespace game
