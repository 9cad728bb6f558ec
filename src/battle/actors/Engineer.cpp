/*
 * Turns the size of an Engineer's cluster into its sprites and a damage bonus. SetConectedUnit
 * stores a new count and refreshes both; board operations run their base step first and then
 * request a scan, so the count is taken from the changed board.
 */
#include "battle/actors/Engineer.h"

#include "battle/CellCTRL.h"
#include "engine/Log.h"
#include "engine/SpriteRenderer.h"

namespace game {

void Engineer::Init(game::UnitCreator* creator, const UnitData& record, bool isPlayer, Cell* cell, int32_t card,
                    int32_t mana, int32_t merge) {
    // Cleared before the base Init, so nothing computed there can use a cluster count left from an
    // earlier use.
    CountConnect = 0;
    SetLook();
    UnitAttack::Init(creator, record, isPlayer, cell, card, mana, merge);
}

void Engineer::SetConectedUnit(int32_t count) {
    CountConnect = count;
    SetLook();
    SetData();
}

void Engineer::SetLook() {
    const engine::SpritePtr* body = &body1;
    const engine::SpritePtr* weapon = &weapon1;
    // Tested from the largest size down: a count of 5 fails the first test and takes the third
    // look.
    if (CountConnect >= 6) {
        body = &body4;
        weapon = &weapon4;
    } else if (CountConnect >= 4) {
        body = &body3;
        weapon = &weapon3;
    } else if (CountConnect >= 2) {
        body = &body2;
        weapon = &weapon2;
    }
    if (engine::SpriteRenderer* r = spriteBody.get())
        if (*body && r->sprite() != *body) r->SetSprite(*body);
    if (engine::SpriteRenderer* r = spriteWeapon.get())
        if (*weapon && r->sprite() != *weapon) r->SetSprite(*weapon);
}

void Engineer::SetData() {
    UnitAttack::SetData();
    try {
        // With 3 connected, DmgInc 0.15 and Dmg 50 the product is 22.5, stored as 22.
        damageInc = (Decimal(CountConnect) * baseData.DmgInc() * Decimal(baseData.Dmg())).ToInt32();
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("Engineer damage bonus: ") + e.what());
        damageInc = 0;
    }
}

int32_t Engineer::GetDamage() { return baseData.Dmg() + damageInc; }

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
    // Once destroyed, a repeated call triggers no further scan.
    if (IsDestroy) return;
    Unit::Destroy(action);
    Rescan();
}

void Engineer::DestroyUnit() {
    UnitAttack::DestroyUnit();
    Rescan();
}

}  // namespace game
