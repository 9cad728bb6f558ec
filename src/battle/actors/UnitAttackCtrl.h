#pragma once
// Sits on a unit's animated child and relays its clips' events to the unit: `Attack` releases the
// bullet, `Activation` runs the ability's work and `Rotate` turns the unit to its target again.
#include "engine/Behaviour.h"
#include "engine/Object.h"

namespace game {

class UnitAttack;

class UnitAttackCtrl : public engine::Behaviour {
public:
    static constexpr const char* kAttack = "Attack";
    static constexpr const char* kActivation = "Activation";
    static constexpr const char* kRotate = "Rotate";

    // Registers the three events.
    void Awake() override;
    // Without a unit set, takes the first UnitAttack among the parent objects.
    void Start() override;

    void Attack();
    void Activation();
    void Rotate();

    engine::Ref<UnitAttack> codeUnit;

private:
    UnitAttack* Owner();
};

}  // namespace game
