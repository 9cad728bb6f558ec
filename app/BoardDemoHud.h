#pragma once
// The widgets of the board demo, declared as data ("board-demo"): the player's spawn button with
// its price, the mana counts of both sides, the strips that hold each side's deck buttons, and
// the demo's own buttons (more mana, a spawn for the opponent). The component is the screen's
// controller: its fields are the bound parts, and Connect wires them to a built match.
#include "engine/Behaviour.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Button;
class Label;
}  // namespace engine::ui

namespace game {

struct MatchObjects;

class BoardDemoHud : public engine::Behaviour {
public:
    static constexpr const char* kName = "board-demo";

    static void Register();

    // The match's spawner, mana labels and demo buttons, once the match is built on the strips
    // and the spawn button of this screen.
    void Connect(const MatchObjects& match);

    engine::Ref<engine::ui::Button> spawn, moreMana, oppSpawn;
    engine::Ref<engine::ui::Label> mana, oppMana;
    engine::Ref<engine::GameObject> playerDeck, oppDeck;
};

}  // namespace game
