#pragma once
// The tester page: sets up the bot's side of the next match by hand. Five drop-downs choose the
// bot's deck (kept while the deck switch is on), a field its starting mana and the rows under
// Categoree units already standing on chosen cells at chosen levels. The bot's set-up reads the
// mana and the rows only in debug mode.
#include <string>
#include <vector>

#include "data/UnitName.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

namespace engine::ui {
class Dropdown;
class InputField;
class Label;
}  // namespace engine::ui

namespace game {

class UnitSelectTest;

class TestPage : public engine::Behaviour {
public:
    // The page's first show: the five deck drop-downs list every unit kind of the unit table, in
    // table order, with the 1st to 5th kind selected.
    void Start() override;

    // The deck switch: toggles it and the bot's test-deck flag; on, the bot gets the deck of the
    // five drop-downs (index 0, slots 1 to 5).
    void ChangeDeckBot();
    // Adds a row under Categoree with every unit kind in its unit drop-down.
    void AddUnitSpawn();
    // Removes the last row; the first two children of Categoree always stay.
    void RemoveUnitSelectTest();
    // The rows: the children of Categoree from the third on, in order.
    std::vector<UnitSelectTest*> GetUnitSelectTests() const;

    // The member names of the unit table's kinds, in table order.
    static std::vector<std::string> UnitKindNames();

    engine::Ref<engine::ui::Dropdown> Dropdown1, Dropdown2, Dropdown3, Dropdown4, Dropdown5;
    engine::Ref<engine::ui::InputField> inputMana;
    engine::Ref<engine::GameObject> Categoree;
    std::string unitSelectTest;  // the row's registered template
    engine::Ref<engine::ui::Label> txtActiveDeck;
    bool CanChangeDeck = false;

private:
    std::vector<engine::ui::Dropdown*> DeckDropdowns() const;
};

}  // namespace game
