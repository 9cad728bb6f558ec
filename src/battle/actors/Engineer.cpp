#include "battle/actors/Engineer.h"

#include "battle/CellCTRL.h"
#include "engine/Log.h"

namespace game {

void Engineer::SetConectedUnit(int32_t count) {
    CountConnect = count;
    SetData();
}

void Engineer::SetData() {
    UnitAttack::SetData();
    try {
        damageInc = (Decimal(CountConnect) * baseData.DmgInc() * Decimal(baseData.Dmg())).ToInt32();
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("Engineer damage bonus: ") + e.what());
        damageInc = 0;
    }
}

void Engineer::Rescan() {
    if (CellCTRL) CellCTRL->ScanEngineer();
}

void Engineer::AddUnitInCell(ActionCell action) {
    Unit::AddUnitInCell(action);
    Rescan();
}

void Engineer::ChangeCell(Cell* cell) {
    Unit::ChangeCell(cell);
    Rescan();
}

bool Engineer::Merge(Unit* target) {
    bool merged = Unit::Merge(target);
    Rescan();
    return merged;
}

void Engineer::Merged(Unit* target) {
    Unit::Merged(target);
    Rescan();
}

void Engineer::Destroy(ActionCell action) {
    if (IsDestroy) return;
    Unit::Destroy(action);
    Rescan();
}

void Engineer::DestroyUnit() {
    UnitAttack::DestroyUnit();
    Rescan();
}

}  // namespace game
