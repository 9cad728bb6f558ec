#pragma once
// What each unit kind adds to its battle template: the component of the kind's own class, its
// special bullets and traps, the looks it switches between, and its own parts (the Tesla's
// charge label, the Zealot's sword gauge and damage curve, the Engineer's body and weapon
// pictures by cluster size). Placeholder pictures.
#include "data/UnitName.h"

namespace engine {
class GameObject;
}

namespace game {

class Unit;

class UnitKindTemplates {
public:
    // Adds the component of the kind's class to `root` (the common attacker for None).
    static Unit* AddUnit(engine::GameObject& root, UnitName kind);
    // Wires the kind's own templates and parts; `body` is the unit's body picture, under its
    // visual object. Called once the attack rig is on.
    static void Dress(Unit& unit, UnitName kind, engine::GameObject& body);

    // Child names of the looks' marks under the visual object.
    static constexpr const char* kLookAbility = "LookAbility";
    static constexpr const char* kLookOff = "LookOff";
    static constexpr const char* kLookRow = "LookRow";
    static constexpr const char* kLookColumn = "LookColumn";
    static constexpr const char* kCharges = "Charges";
    static constexpr const char* kWeapon = "Weapon";
};

}  // namespace game
