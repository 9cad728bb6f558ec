/*
 * Builds an ability line from its JSON node, parsing the two enumeration names before the optional
 * parts.
 */
#include "data/Skill.h"

#include "data/EnumText.h"
#include "data/ExtensionMethods.h"

namespace game {

Skill::Skill(const JsonNode& js) {
    _when = EnumText::Parse<When>(js["when"].Text());
    _action = EnumText::Parse<Ability>(js["action"].Text());
    JsonNode a = js["amount"];
    if (!a.IsNull()) amount = ExtensionMethods::ParseBool(a.Text());
    JsonNode t = js["target"];
    // A target that is not an array leaves the list empty.
    if (t.IsArray())
        for (size_t i = 0; i < t.Count(); ++i) target.emplace_back(t[i].Text());
}

}  // namespace game
