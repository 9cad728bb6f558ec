#pragma once
// The widgets of the board demo, declared as data ("board-demo"): the player's spawn button with
// its price, the mana counts of both sides, the strips that hold each side's deck buttons, and
// the demo's own buttons (more mana, a spawn for the opponent). The component is the screen's
// controller: its fields are the bound parts, and Connect wires them to a built match.
#include "battle/MatchScene.h"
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

class WoodDownController;

class BoardDemoHud : public engine::Behaviour {
public:
    static constexpr const char* kName = "board-demo";
    // Where the demo's two boards stand.
    static inline const engine::Vector3 kPlayerBoard{0, -2.3f, 0};
    static inline const engine::Vector3 kOppBoard{0, 2.9f, 0};

    static void Register();

    // The match's spawner, mana labels and demo buttons, once the match is built on the strips
    // and the spawn button of this screen.
    void Connect(const MatchObjects& match);
    // The match these widgets drive: both boards on screen, the demo's two decks, the player's
    // spawner on the spawn button and each side's deck buttons in its strip.
    MatchSetup Setup() const;
    // Places the buttons of a deck bar side by side across its strip.
    static void LayOutDeckBar(WoodDownController* bar, float scale);

    engine::Ref<engine::ui::Button> spawn, moreMana, oppSpawn;
    engine::Ref<engine::ui::Label> mana, oppMana;
    engine::Ref<engine::GameObject> playerDeck, oppDeck;
};

}  // namespace game
