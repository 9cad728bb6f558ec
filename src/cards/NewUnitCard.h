#pragma once
// The units marked as newly obtained, each at most once; stored as
// {"UnitNameCollection": [unit numbers]}.
#include <vector>

#include "data/UnitName.h"

namespace game {

class NewUnitCard {
public:
    std::vector<UnitName> UnitNameCollection;
};

}  // namespace game
