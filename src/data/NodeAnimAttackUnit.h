#pragma once
// The attack-timing table: per unit kind, the animation timings of each merge level. The battle
// takes its intervals from the unit statistics; these timings are reference data only.
#include <memory>
#include <optional>
#include <vector>

#include "data/AnimAttackController.h"
#include "data/JsonNode.h"
#include "data/ParametrGeneric.h"
#include "data/UnitName.h"

namespace game {

class NodeAnimAttackUnit {
public:
    using Pair = ParametrGeneric<UnitName, std::shared_ptr<const AnimAttackController>>;

    // The start-up parse of the attack-timing text asset: nothing is kept from it.
    void SetData(const JsonNode& _js) { (void)_js; }
    // Fills the designer table from the designer asset: an object whose members are unit kind
    // names, each an array of timing entries. Members that name no kind are skipped (logged).
    void SetDesignerData(const JsonNode& js);

    // The controller of the first pair for the kind; nullptr when none.
    std::shared_ptr<const AnimAttackController> GetAnimController(UnitName _unitName) const;
    // The first entry for that merge level in the kind's controller; nullptr when none.
    const BaseAnimAttack* GetBaseAnim(UnitName _unit, int _lvl) const;
    // The entry's default speed, and a speed limited to its range; the entry must exist
    // (std::out_of_range otherwise).
    float GetDefultSpeed(UnitName _unit, int _lvl) const;
    float GetChangedSpeed(UnitName _unit, int _lvl, float _speed) const;

    std::vector<Pair> data;
};

}  // namespace game
