#pragma once
// One league block of the trophy road: the league's icon, name, number and step count over its
// step items, the highest step on top.
#include <cstdint>
#include <optional>
#include <vector>

#include "data/CoreLeagueData.h"
#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/Prefab.h"
#include "progression/League.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Image;
class Label;
class VerticalLayoutGroup;
}  // namespace engine::ui

namespace game {

class LeagueStep;

class LeagueContent : public engine::Behaviour {
public:
    void Init(const game::League& league, bool isSmall);
    // The space under the block's last item.
    void SetButtomSpace(int32_t space);

    game::League League;
    engine::Prefab ref_LeagueStep;
    engine::Ref<engine::GameObject> parentStep;
    std::vector<engine::Ref<LeagueStep>> leagueStepCollection;
    engine::Ref<engine::ui::VerticalLayoutGroup> verticalLayoutGroup;
    engine::Ref<engine::ui::Image> Icon;
    engine::Ref<engine::ui::Label> txtName, txtCountStep, txtLeagueIndex;
    std::optional<game::CoreLeagueData> CoreLeagueData;  // the designer record, taken once
};

}  // namespace game
