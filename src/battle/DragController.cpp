/*
 * Turns pointer events on a unit into a merge through Press, DragTo and Release, which can also be
 * called directly. IsMove marks a drag in progress: Press sets it, and the later steps act as a
 * drag only while it holds. CanMove is asked again at each step, since a unit may stop being
 * movable midway. The ghost is built on the first successful press and reused afterwards, and the
 * merge target is looked up from the place where it lies.
 */
#include "battle/DragController.h"

#include "battle/Unit.h"
#include "battle/UnitCreator.h"
#include "battle/UnitGameController.h"
#include "engine/GameObject.h"
#include "engine/SpriteRenderer.h"

namespace game {

namespace {
constexpr int kGhostOrderRise = 20;  // the ghost draws above the board's units

// Searches depth first. An object with the right name but no renderer does not end the search,
// which goes on among its children.
engine::SpriteRenderer* FindRenderer(engine::GameObject* root, const std::string& name) {
    if (!root) return nullptr;
    if (root->name() == name)
        if (auto* r = root->GetComponent<engine::SpriteRenderer>()) return r;
    for (engine::Transform* c : root->transform().children())
        if (auto* r = FindRenderer(c->gameObject(), name)) return r;
    return nullptr;
}

void CopyLook(const engine::SpriteRenderer* from, engine::SpriteRenderer* to) {
    if (!from || !to) return;
    to->SetSprite(from->sprite());
    to->SetColor(from->color());
}
}  // namespace

void DragController::Init(Unit* unit, bool allowed) {
    // Left of the :: the compiler looks for types and namespaces only, so UnitCreator here is the
    // class and not the member of the same name.
    if (!UnitGameController && UnitCreator::ins) UnitGameController = UnitCreator::ins->UnitGameController;
    myUnit = unit;
    canDrag = allowed;
}

void DragController::OnPointerDown(const engine::WorldPointer& /*p*/) { Press(); }
void DragController::OnDrag(const engine::WorldPointer& p) { DragTo(p.world); }
void DragController::OnPointerUp(const engine::WorldPointer& /*p*/) { Release(); }

void DragController::MakeGhost() {
    Unit* unit = myUnit.get();
    if (!unit || !unit->parentVisual) return;
    // Only the unit's look is copied: the ghost has no unit, so it never acts, registers or
    // counts as one.
    engine::GameObject* ghost = engine::Instantiate(*unit->parentVisual, &unit->transform());
    if (!ghost) return;
    ghost->setName("Ghost");
    ghost->transform().SetLocalPosition({0, 0, 0});
    ghost->transform().SetLocalEulerAngles({0, 0, 0});
    ghost->transform().SetLocalScale({1, 1, 1});
    // Each renderer rises by the same amount, so the layers keep their order within the ghost: 3
    // and 5 become 23 and 25.
    for (engine::SpriteRenderer* r : ghost->GetComponentsInChildren<engine::SpriteRenderer>(true)) {
        r->SetSortingOrder(r->sortingOrder() + kGhostOrderRise);
        r->SetMaterial(nullptr);
        r->setEnabled(true);
    }
    myGhost = ghost;
}

void DragController::RefreshGhostFrame() {
    Unit* unit = myUnit.get();
    engine::GameObject* ghost = myGhost.get();
    if (!unit || !ghost) return;
    // A reused ghost still shows the frame of its last drag, so the present one is copied over.
    // The renderers are paired by object name, which must therefore be the same in unit and ghost.
    if (unit->spMrgBG) CopyLook(unit->spMrgBG.get(), FindRenderer(ghost, unit->spMrgBG->gameObject()->name()));
    if (unit->spMrgBorder) CopyLook(unit->spMrgBorder.get(), FindRenderer(ghost, unit->spMrgBorder->gameObject()->name()));
}

void DragController::Press() {
    Unit* unit = myUnit.get();
    if (!unit || !unit->CanMove() || !canDrag) return;
    if (!myGhost) {
        MakeGhost();
    } else {
        myGhost->SetActive(true);
        myGhost->transform().SetLocalPosition({0, 0, 0});
    }
    RefreshGhostFrame();
    ChangeColor(true);
    IsMove = true;
    unit->OnDrag();
}

void DragController::DragTo(engine::Vector3 world) {
    if (!IsMove) return;
    Unit* unit = myUnit.get();
    if (!unit) return;
    if (unit->CanMove()) {
        Move(world);
    } else {
        unit->ResetMove();
        IsMove = false;
    }
}

void DragController::Move(engine::Vector3 world) {
    if (engine::GameObject* ghost = myGhost.get()) ghost->transform().SetPosition({world.x, world.y, 0});
}

void DragController::Release() {
    // Comes before the early returns below, so the greying also ends when the drag was broken off
    // in DragTo.
    ChangeColor(false);
    Unit* unit = myUnit.get();
    if (!unit) return;
    if (!IsMove || !unit->CanMove()) {
        unit->ResetMove();
        return;
    }
    IsMove = false;
    Unit* target = nullptr;
    if (UnitGameController && myGhost) {
        // Read before ResetMove, so the target depends on where the ghost was dropped.
        engine::Vector3 g = myGhost->transform().position();
        target = UnitGameController->GetAroundUnit(unit, {g.x, g.y});
    }
    unit->ResetMove();
    if (target) unit->Merge(target);
}

void DragController::ChangeColor(bool dragging) {
    Unit* unit = myUnit.get();
    if (!unit || !UnitGameController || !UnitGameController->UnitCollection) return;
    std::vector<Unit*> units = LiveUnits(*UnitGameController->UnitCollection);
    for (Unit* u : units) {
        if (!u) continue;
        // The merge is tested both ways: a unit the dragged one cannot merge with stays bright if
        // it has HasMirorMerge and can itself merge with the dragged one. With dragging false the
        // result is false for each unit, which clears the grey.
        bool grey = dragging && !unit->CanMerge(u) && !(u->HasMirorMerge() && u->CanMerge(unit));
        u->ChangeColor(grey);
    }
}

}  // namespace game
