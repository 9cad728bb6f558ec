#pragma once
// A unit's card view: the kind it shows, the kind's card record and, in battle, the side's card
// level of the kind. The in-battle deck buttons show one each.
#include <cstdint>
#include <memory>

#include "data/UnitData.h"
#include "data/UnitName.h"
#include "engine/Behaviour.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Image;
}

namespace game {

class UnitCard : public engine::Behaviour {
public:
    // Shows a unit's card. In battle its level is the player's card level of the kind, or the
    // opponent side's level when `isOther`.
    void Init(game::UnitName kind, bool isGamePlay, bool isOther, bool isSelectable, bool isShowColorBack,
              bool isShowCountCard, bool isShowLvl);
    // Shows a unit's card at a given card level (no upgrade cost, no new-card label).
    void Init(game::UnitName kind, int32_t lvl, bool isSelectable, bool isShowColorBack, bool isShowCountCard,
              bool isShowLvl);
    // Shows the faction-booster arrow exactly while the booster is active and favours the card's
    // unit's faction.
    void SetArrowBooster();
    // Shows or hides the card's new-card label.
    void ShowLabelNewCard(bool show);
    // The player can level the card up now: enough spare cards for the next level
    // ("unitLvlCardNeed_{rarity}" at the level index), enough coins ("unitLvlCoin_{rarity}") and,
    // for a Legendary unit, enough crystals ("unitLvlCrystalNeed_Legendary"). False while a list
    // is missing.
    bool CanUpgrade() const;

    game::UnitName UnitName = game::UnitName::None;
    std::shared_ptr<const game::UnitData> UnitData;
    bool IsGamePlay = false;
    int32_t lvl = 0;
    engine::Ref<engine::ui::Image> imgUnit;        // the card picture, when the view has one
    engine::Ref<engine::ui::Image> imgBack;        // the coloured background, when the view has one
    engine::Ref<engine::GameObject> arrowBooster;  // the booster arrow, when the view has one
    engine::Ref<engine::GameObject> labelNewCard;  // the new-card label, when the view has one

private:
    void ShowCard(bool isShowColorBack);
};

}  // namespace game
