/*
 * Converts a deck slot from and to JSON; lvl and IsFixed are not read, so they keep their
 * defaults, 0 and false.
 */
#include "backend/DeckNode.h"

#include "backend/ProfileJson.h"
#include "data/EnumText.h"

namespace game {

DeckNode::DeckNode(const JsonNode& json)
    : index(ProfileJson::Int(json["index"], 0)),
      _unit(ProfileJson::Member<UnitName>(json["unit"]).value_or(UnitName::None)) {}

engine::Json DeckNode::toJson() const {
    engine::Json j = engine::Json::MakeObject();
    j.Set("index", index);
    j.Set("unit", EnumText::Name(_unit));
    return j;
}

}  // namespace game
