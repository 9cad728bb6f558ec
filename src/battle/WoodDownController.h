#pragma once
// One side's deck bar: one deck button per deck slot under the board, a mana level-up button for
// an ordinary kind and a timed-power button for a kind without mana levels.
#include <array>
#include <memory>

#include "backend/Deck.h"
#include "data/UnitName.h"
#include "engine/Behaviour.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
}

namespace game {

class NodeUnitData;
class Player;
class UnitMana;

class WoodDownController : public engine::Behaviour {
public:
    // Destroys the previous buttons and makes one per slot, in slot order.
    void Init(game::Player* player, const Deck& deck);
    // The display mode of every button.
    void Refresh();
    // The first button whose card shows that kind; null otherwise.
    UnitMana* GetCardMana(UnitName kind) const;
    // The five slots' buttons (null for an empty slot).
    std::array<UnitMana*, 5> Buttons() const;

    engine::Ref<engine::GameObject> rootCardMana;
    std::array<engine::Ref<UnitMana>, 5> UnitManaCollection;
    bool IsPlayer = false;
    engine::Ref<game::Player> player;
    Deck _deck;
    std::shared_ptr<game::NodeUnitData> NodeUnitData;
};

}  // namespace game
