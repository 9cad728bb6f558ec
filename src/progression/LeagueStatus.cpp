#include "progression/LeagueStatus.h"

#include <string>

#include "engine/ui/Label.h"

namespace game {

void LeagueStatus::Init(int32_t point) {
    if (txtPoint) txtPoint->SetText(std::to_string(point));
}

}  // namespace game
