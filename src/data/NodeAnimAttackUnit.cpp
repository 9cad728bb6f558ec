/*
 * Builds the table of attack timings per unit kind and answers lookups by kind and merge level.
 * Lookups go in steps: kind to controller, controller to entry, entry to speed. The two inner
 * steps report a miss as nullptr, while the speed getters turn it into an exception.
 */
#include "data/NodeAnimAttackUnit.h"

#include <stdexcept>
#include <string>

#include "data/EnumText.h"
#include "engine/Log.h"

namespace game {

void NodeAnimAttackUnit::SetDesignerData(const JsonNode& js) {
    data.clear();
    if (!js.IsObject()) return;
    const engine::Json& obj = *js.Raw();
    for (size_t i = 0; i < obj.keys().size(); ++i) {
        auto unit = EnumText::FindMember<UnitName>(obj.keys()[i]);
        if (!unit) {
            engine::Log::Error("NodeAnimAttackUnit: no unit kind \"" + obj.keys()[i] + "\"");
            continue;
        }
        // Pairs are appended without a check for an earlier one of the same kind;
        // GetAnimController returns the first match.
        data.emplace_back(*unit, std::make_shared<const AnimAttackController>(JsonNode(obj.values()[i])));
    }
}

std::shared_ptr<const AnimAttackController> NodeAnimAttackUnit::GetAnimController(UnitName _unitName) const {
    for (const auto& p : data)
        if (p.IsCheck(_unitName)) return p.GetData();
    return nullptr;
}

const BaseAnimAttack* NodeAnimAttackUnit::GetBaseAnim(UnitName _unit, int _lvl) const {
    auto c = GetAnimController(_unit);
    // The local handle is released on return, so from then on the controller lives only through
    // data or another holder.
    return c ? c->GetBaseAnimAttack(_lvl) : nullptr;
}

float NodeAnimAttackUnit::GetDefultSpeed(UnitName _unit, int _lvl) const {
    const BaseAnimAttack* e = GetBaseAnim(_unit, _lvl);
    if (!e) throw std::out_of_range("no attack timing for " + EnumText::Name(_unit) + " at merge level " + std::to_string(_lvl));
    return e->GetDefultSpeed();
}

float NodeAnimAttackUnit::GetChangedSpeed(UnitName _unit, int _lvl, float _speed) const {
    const BaseAnimAttack* e = GetBaseAnim(_unit, _lvl);
    if (!e) throw std::out_of_range("no attack timing for " + EnumText::Name(_unit) + " at merge level " + std::to_string(_lvl));
    return e->GetChangedSpeed(_speed);
}

}  // namespace game
