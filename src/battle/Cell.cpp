/*
 * Runs one board cell: it links the unit standing there with its neighbours, its visual effects
 * and the buffs put on it. Placing a unit or changing a buff goes through ApplyEffectOnUnit, which
 * merges the buff list into one record, gives it to the unit and refreshes the two buff effects.
 * Effects are made once per kind, from a copy prepared earlier or from the template, and then
 * reused. Unit changes are announced to neighbours by UnitAction, after the cell's own state is up
 * to date.
 */
#include "battle/Cell.h"

#include <charconv>

#include "battle/Unit.h"
#include "battle/actors/EffectGamePlay.h"
#include "battle/actors/ParticleController.h"
#include "battle/actors/UnitBuf.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Prefab.h"
#include "engine/Scene.h"

namespace game {

// The whole name must be a number: "7" gives 7, while "7a", an empty name or a value too large for
// int gives 0. Cell numbers start at 1, so 0 cannot be mistaken for a cell.
int Cell::GetNum() const {
    const std::string& n = gameObject() ? gameObject()->name() : name();
    int value = 0;
    auto [ptr, ec] = std::from_chars(n.data(), n.data() + n.size(), value);
    if (ec != std::errc() || ptr != n.data() + n.size()) return 0;
    return value;
}

// ---- Effects -------------------------------------------------------------------------------------

void Cell::Awake() { particleController = ParticleController::Instance; }

// Looks in three places in turn: the effects already shown, the prepared copies, then the
// template. An entry whose effect has been destroyed counts as absent and is overwritten.
EffectGamePlay* Cell::FindOrCreateEffect(EffectOnCell kind) {
    auto it = effectCollection.find(kind);
    if (it != effectCollection.end() && it->second) return it->second.get();
    if (EffectGamePlay* effect = TakePrepared(kind)) {
        effectCollection[kind] = effect;
        return effect;
    }
    if (!particleController) return nullptr;
    const engine::Prefab* tpl = particleController->GetEffect(kind);
    if (!tpl || !tpl->valid()) return nullptr;
    engine::GameObject* copy = tpl->Instantiate(&transform());
    if (!copy) return nullptr;
    copy->transform().SetLocalPosition({0, 0, 0});
    auto* effect = copy->GetComponent<EffectGamePlay>();
    // The copy is useless without its effect component, so it is removed instead of being left on
    // the cell.
    if (!effect) {
        engine::Log::Warning("Cell effect template without an effect component: " + tpl->name());
        engine::Destroy(copy);
        return nullptr;
    }
    effectCollection[kind] = effect;
    return effect;
}

// The prepared copies are indexed by the enum value, so a kind added to the enum must also raise
// kEffectKinds.
static_assert(Cell::kEffectKinds == EnumInfo<EffectOnCell>::members.size(), "one prepared copy per effect kind");

void Cell::PrepareEffects(engine::Transform& store) {
    if (!particleController) return;
    for (size_t i = 0; i < kEffectKinds; ++i) {
        const auto kind = static_cast<EffectOnCell>(i);
        // Makes repeated calls harmless: a kind with a waiting copy or one already shown is not
        // built again.
        if (prepared_[i] || effectCollection.count(kind)) continue;
        const engine::Prefab* tpl = particleController->GetEffect(kind);
        if (!tpl || !tpl->valid()) continue;
        engine::GameObject* copy = tpl->Instantiate(&store);
        if (!copy) continue;
        // A copy the template leaves active has woken already: it would not be built as now.
        auto* effect = copy->GetComponent<EffectGamePlay>();
        if (!effect || copy->activeSelf()) {
            engine::Destroy(copy);
            continue;
        }
        prepared_[i] = effect;
    }
}

// The slot is emptied before the copy is checked, so each copy is handed out at most once. If the
// copy turns out to be unusable, the result is null and FindOrCreateEffect builds one from the
// template.
EffectGamePlay* Cell::TakePrepared(EffectOnCell kind) {
    const auto i = static_cast<size_t>(kind);
    if (i >= kEffectKinds || !prepared_[i]) return nullptr;
    EffectGamePlay* effect = prepared_[i].get();
    prepared_[i] = nullptr;
    engine::GameObject* copy = effect->gameObject();
    if (!copy || copy->destroyPending() || copy->activeSelf()) return nullptr;
    copy->transform().SetParent(&transform(), false);
    copy->transform().SetLocalPosition({0, 0, 0});
    // Behind every component made so far in the frame order, where a copy built now would run.
    if (engine::Scene* scene = engine::Scene::Current()) scene->Renew(*copy);
    return effect;
}

void Cell::EffectController(EffectOnCell kind) { EffectController(kind, 0); }

void Cell::EffectController(EffectOnCell kind, int value) {
    if (EffectGamePlay* effect = FindOrCreateEffect(kind)) effect->Init(kind, this, value);
}

void Cell::EffectController(bool on, EffectOnCell kind) {
    if (on)
        EffectController(kind, 0);
    else
        OffEffect(kind);
}

// The effect stays in the map, so the next use of the kind starts the same object again through
// Init. A kind that was never shown is ignored.
void Cell::OffEffect(EffectOnCell kind) {
    auto it = effectCollection.find(kind);
    if (it == effectCollection.end() || !it->second) return;
    it->second->gameObject()->SetActive(false);
    it->second->DeActive();
}

void Cell::CheckRemoveEffect() {
    // Only effects that describe the state of a standing unit are listed. Others, such as
    // DecUnitWithShaman, are left to play on after the unit has gone.
    for (EffectOnCell k : {EffectOnCell::AttackSpeedReduction, EffectOnCell::Sleep, EffectOnCell::HexInSide,
                           EffectOnCell::AttackSpeedInc, EffectOnCell::StunUnit, EffectOnCell::ShamanPetOnUnit,
                           EffectOnCell::SentryDmgInc})
        OffEffect(k);
}

void Cell::ResetEffect() {
    for (auto& [kind, effect] : effectCollection)
        if (effect) effect->DeActive();
}

// ---- Buffs ---------------------------------------------------------------------------------------

void Cell::ApplyCellEffectData(UnitBuf* buffer, const LevelData& effect) {
    // There is one entry per buffer unit, so a buffer whose values change replaces its old buff
    // and does not stack with itself.
    bool found = false;
    for (NodeSideBufferData& b : baseEffectData)
        if (b.identity_ == buffer) {
            b.SetEffectData(effect);
            found = true;
            break;
        }
    if (!found) baseEffectData.emplace_back(buffer, effect);
    ApplyEffectOnUnit();
}

void Cell::RemoveCellEffectData(UnitBuf* buffer) {
    for (auto it = baseEffectData.begin(); it != baseEffectData.end(); ++it)
        if (it->identity_ == buffer) {
            baseEffectData.erase(it);
            break;
        }
    // Runs even when no entry matched, which leaves the unit with the same combined record.
    ApplyEffectOnUnit();
}

void Cell::ApplyEffectOnUnit() {
    // The unit receives the full combined record each time, so a removed buff disappears simply by
    // not being in it.
    if (Unit* u = myUnit.get()) u->SetCellEffectData(GetEffectData());
    UpdateVisualEffect();
}

LevelData Cell::GetEffectData() const {
    LevelData result;
    // For each entry, the strongest similar one from there onwards is picked and added unless the
    // result already holds that kind. With attack speed 10, attack speed 20 and a kill chance, the
    // first pass adds 20, the second finds the kind taken and the third adds the kill chance.
    // Equal or incomparable entries keep the earlier one.
    for (size_t i = 0; i < baseEffectData.size(); ++i) {
        const LevelData* candidate = &baseEffectData[i].EffectData();
        for (size_t j = i + 1; j < baseEffectData.size(); ++j) {
            const LevelData& other = baseEffectData[j].EffectData();
            if (LevelData::HasSimilar(*candidate, other) && (other > *candidate).value_or(false)) candidate = &other;
        }
        if (!LevelData::HasSimilar(result, *candidate)) result.AddData(*candidate);
    }
    return result;
}

void Cell::UpdateVisualEffect() {
    // Buffs outlast the unit, so an empty cell may still have entries; their effects are hidden
    // until a unit stands here again.
    if (!myUnit) {
        OffEffect(EffectOnCell::HexInSide);
        OffEffect(EffectOnCell::AttackSpeedInc);
        return;
    }
    bool hex = false, speed = false;
    for (const NodeSideBufferData& b : baseEffectData) {
        const LevelData& e = b.EffectData();
        if (!hex && e.InstantKillChance() != Decimal(0)) {
            hex = true;
            EffectController(EffectOnCell::HexInSide);
        } else if (!speed && e.AtkSpeedInc() != Decimal(0)) {
            speed = true;
            EffectController(EffectOnCell::AttackSpeedInc);
        }
    }
    if (!hex) OffEffect(EffectOnCell::HexInSide);
    if (!speed) OffEffect(EffectOnCell::AttackSpeedInc);
}

// ---- Units ---------------------------------------------------------------------------------------

void Cell::AddUnit(Unit* unit, ActionCell action) {
    // Must come first, because the buff step reads myUnit. Neighbours are told last, so they react
    // to a unit that already has its buffs.
    myUnit = unit;
    if (action == ActionCell::Create && unit) unit->AddToSpawn();
    ApplyEffectOnUnit();
    UnitAction(action);
}

std::vector<Cell*> Cell::Sides() const {
    std::vector<Cell*> out;
    out.reserve(CellInSildeCollection.size());
    for (const engine::Ref<Cell>& c : CellInSildeCollection)
        if (c) out.push_back(c.get());
    return out;
}

Unit* Cell::NeighbourUnit(const Cell* c) const { return c ? c->myUnit.get() : nullptr; }

void Cell::UnitAction(ActionCell action) {
    // A copy (a neighbour's reaction may change this cell's state), on the stack: a cell has at
    // most four neighbours, and this runs at every spawn, merge and removal.
    constexpr size_t kInline = 4;
    if (CellInSildeCollection.size() > kInline) {
        for (Cell* c : Sides())
            if (Unit* u = NeighbourUnit(c)) u->ActionInSild(action);
        return;
    }
    // References are kept instead of raw pointers, and each neighbour's unit is read only at its
    // turn, so a cell or unit removed by an earlier reaction is skipped.
    engine::Ref<Cell> sides[kInline];
    size_t n = 0;
    for (const engine::Ref<Cell>& c : CellInSildeCollection)
        if (c) sides[n++] = c;
    for (size_t i = 0; i < n; ++i)
        if (Unit* u = NeighbourUnit(sides[i].get())) u->ActionInSild(action);
}

void Cell::RemoveUnit() {
    // The unit is told while the cell still points to it; the link is cut afterwards.
    if (Unit* u = myUnit.get()) u->ActionInSild(ActionCell::Destroy);
    myUnit = nullptr;
    CheckRemoveEffect();
}

void Cell::AbilityDestroyUnit(int levels) {
    Unit* u = myUnit.get();
    if (!u || u->IsDestroy || u->isSafe) return;
    // Set before the timed destruction starts, so the mark is already visible to anything that
    // call triggers. EndAbilityDestroy clears it.
    IsAbilityDestroyUnit = true;
    u->DestroyWithTime(levels);
}

void Cell::EndAbilityDestroy() {
    IsAbilityDestroyUnit = false;
    OffEffect(EffectOnCell::ShamanPetOnUnit);
    EffectController(EffectOnCell::DecUnitWithShaman);
}

bool Cell::IsSide(const Cell* other) const {
    // Checking the reference first means a null argument does not match a neighbour that no longer
    // exists.
    for (const engine::Ref<Cell>& c : CellInSildeCollection)
        if (c && c == other) return true;
    return false;
}

bool Cell::IsSide(UnitName kind) const {
    for (const engine::Ref<Cell>& c : CellInSildeCollection)
        if (Unit* u = NeighbourUnit(c.get()))
            if (u->UnitName() == kind) return true;
    return false;
}

void Cell::Res() {
    // Drops the unit directly, without the Destroy notice that RemoveUnit sends, so no unit reacts
    // while a board is being reset.
    myUnit = nullptr;
    IsAbilityDestroyUnit = false;
    ResetEffect();
    ResetBuf();
}

}  // namespace game
