#pragma once
// Drag to merge on the player's board: pressing a unit lifts its ghost (a look only, with the
// merge frame of the unit's level), which follows the pointer while every unit that cannot take
// the dragged one is greyed; releasing the ghost on a unit within reach merges the two.
#include <memory>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/IPointerDragHandler.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
}

namespace game {

class Unit;
class UnitCreator;
class UnitGameController;

class DragController : public engine::Behaviour, public engine::IPointerDragHandler {
public:
    // Takes the player's registry from the player's spawner when missing; stores the unit and
    // whether it may be dragged.
    void Init(Unit* unit, bool canDrag);

    void OnPointerDown(const engine::WorldPointer& p) override;
    void OnDrag(const engine::WorldPointer& p) override;
    void OnPointerUp(const engine::WorldPointer& p) override;

    // The steps of a drag, for callers that hold world positions.
    void Press();
    void DragTo(engine::Vector3 world);
    void Release();

    // Puts the ghost at a world position (z = 0).
    void Move(engine::Vector3 world);
    // Greys (while dragging) every unit of the registry that cannot take the dragged unit.
    void ChangeColor(bool dragging);

    float DistanceBetweenTwoUnit = 0.5f;
    bool canDrag = false;
    bool IsMove = false;
    std::shared_ptr<game::UnitGameController> UnitGameController;
    engine::Ref<Unit> myUnit;
    std::vector<engine::Ref<Unit>> unitInstantiate;
    engine::Ref<game::UnitCreator> UnitCreator;
    engine::Ref<engine::GameObject> myGhost;

private:
    void MakeGhost();
    void RefreshGhostFrame();
};

}  // namespace game
