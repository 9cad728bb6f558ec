#pragma once
// Base of the in-battle deck buttons under a side's board: one per deck slot, showing the slot's
// unit card and the kind's current mana level. The two kinds of button derive from it.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "battle/UnitGameController.h"
#include "data/TypeNumber.h"
#include "data/UnitName.h"
#include "engine/Behaviour.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Label;
}

namespace game {

class GameCTRL;
class NodeUnitData;
class Unit;
class UnitCard;
class UnitCreator;

class UnitMana : public engine::Behaviour {
public:
    // Sets the button up for a kind: its side's spawner and unit list, the card, the highest
    // mana level, the booster arrow, the number and the look.
    virtual void Init(bool isPlayer, game::UnitName kind, int32_t startLvl);
    // The deck bar's form: Init(isPlayer, kind, 0).
    void Init(game::UnitName kind, bool isPlayer);
    virtual bool CanClick() { return IsActive; }
    virtual void OnClick() {}
    virtual void Refresh();
    virtual std::optional<int32_t> GetNeedEnergy() { return std::nullopt; }
    virtual void SetStatuse() {}
    virtual std::optional<int32_t> GetCurrentLvl() { return std::nullopt; }

    // On the player's side the button is greyed while it cannot be pressed.
    void SetDisplayMode();
    void CheckNumber();
    // The number of the kind's units on the side's board, when the button shows a count.
    void CheckChangeNumber();

    // The kind the button's card shows.
    game::UnitName Kind() const;
    bool IsGrey() const { return isGrey_; }

    bool IsPlayer = false;
    bool IsActive = true;
    engine::Ref<game::UnitCard> UnitCard;
    engine::Ref<game::GameCTRL> GameCTRL;
    engine::Ref<game::UnitCreator> UnitCreator;
    std::shared_ptr<UnitList> UnitCollection;
    bool IsShowNumber = false;
    engine::Ref<engine::GameObject> backTxtNumber;
    engine::Ref<engine::ui::Label> txtNumber;
    std::shared_ptr<game::NodeUnitData> NodeUnitData;
    game::TypeNumber TypeNumber = game::TypeNumber::Count;
    int32_t currentLvl = 0;
    int32_t maxLevel = 0;

private:
    bool isGrey_ = false;
};

}  // namespace game
