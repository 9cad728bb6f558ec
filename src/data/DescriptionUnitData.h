#pragma once
// The long description text of one unit kind, shown by the card and offer detail popups.
#include <string>

#include "data/JsonNode.h"
#include "data/UnitName.h"

namespace game {

class DescriptionUnitData {
public:
    DescriptionUnitData() = default;
    // "UnitName" by the strict parse (DataError when it names no kind) and "description" (empty
    // when absent).
    explicit DescriptionUnitData(const JsonNode& js);

    UnitName _unit = UnitName::None;
    std::string _description;
};

}  // namespace game
