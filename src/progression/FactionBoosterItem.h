#pragma once
// One picture of the booster window's booster strip: the booster kind it stands for.
#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "progression/FactionBooster.h"

namespace engine::ui {
class Image;
}

namespace game {

class FactionBoosterItem : public engine::Behaviour {
public:
    void Init(game::FactionBooster kind) { factionBooster = kind; }
    bool IsFactionBooster(game::FactionBooster kind) const { return factionBooster == kind; }

    engine::Ref<engine::ui::Image> icon;
    game::FactionBooster factionBooster = game::FactionBooster::None;
};

}  // namespace game
