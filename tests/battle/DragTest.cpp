// Drag to merge on the player's board: the ghost, the greying of units that cannot take the
// dragged one, drops that merge and drops that put the unit back.
#include <gtest/gtest.h>

#include "battle/BoardFixture.h"
#include "battle/DragController.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/WorldInput.h"
#include "engine/Material.h"
#include "engine/SpriteRenderer.h"

using namespace game;

namespace {

// Drives drags by calling Press, DragTo and Release on a unit's drag controller, then reads the
// outcome from the board cells, the destroy flags and the sprites. Each test starts from a running
// player, spawns units at chosen cells and calls Settle before the first press. The last test
// sends pointer events through a camera instead, so the input path has to lead to the same merge
// as the direct calls.
class DragTest : public test::BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        StartPlayer(kDeck);
    }
    static bool Grey(Unit* u) { return u->myBody->GetComponent<engine::SpriteRenderer>()->material()->greyscale(); }
    engine::Vector3 At(int cell) { return board->GetCell(cell)->transform().position(); }
    // Press, drag to a world point, release.
    void DragOnto(Unit* u, engine::Vector3 to) {
        u->DragController->Press();
        u->DragController->DragTo(to);
        u->DragController->Release();
    }
};

TEST_F(DragTest, DroppingOnAnEqualUnitMerges) {
    Unit* a = Spawn(UnitName::archer, 1);
    Unit* b = Spawn(UnitName::archer, 7);
    Settle();
    ASSERT_NE(a->DragController.get(), nullptr);
    EXPECT_TRUE(a->DragController->canDrag);
    // The drop point lies 0.3 off the centre of cell 7 on both axes, so the target must be found
    // within a tolerance and not by an exact position.
    DragOnto(a, At(7) + engine::Vector3{0.3f, 0.3f, 0});
    // Both partners are flagged destroyed, yet cell 7 must be occupied afterwards by a unit of
    // merge level 1.
    EXPECT_TRUE(a->IsDestroy);
    EXPECT_TRUE(b->IsDestroy);
    ASSERT_NE(board->GetCell(7)->MyUnit(), nullptr);
    EXPECT_EQ(board->GetCell(7)->MyUnit()->lvlMerge, 1);
}

TEST_F(DragTest, ADropAwayFromAnyUnitOrOntoAnotherKindPutsTheUnitBack) {
    Unit* a = Spawn(UnitName::archer, 1);
    Unit* other = Spawn(UnitName::fireMage, 7);
    Settle();
    // Cells 1 and 7 are the only filled ones, so this first drop meets no unit. The ghost must be
    // hidden and moved back onto the unit, and the unit's own sprites, switched off during the
    // drag, must show again.
    DragOnto(a, At(13));
    EXPECT_FALSE(a->IsDestroy);
    EXPECT_FALSE(a->DragController->myGhost->activeSelf());
    EXPECT_EQ(a->DragController->myGhost->transform().position(), a->transform().position());
    for (const auto& r : a->SpriteRendererCollection) EXPECT_TRUE(r->enabled());
    // The second drag starts from the state the failed drop left behind. It ends on another kind,
    // so both units live on and the archer keeps cell 1.
    DragOnto(a, At(7));
    EXPECT_FALSE(a->IsDestroy);
    EXPECT_FALSE(other->IsDestroy);
    EXPECT_EQ(a->CurrentCell->GetNum(), 1);
}

TEST_F(DragTest, WhileDraggingOnlyUnitsThatCanTakeItStayInColour) {
    Unit* monk = Spawn(UnitName::Monk, 1, 2);
    Unit* equal = Spawn(UnitName::Monk, 2, 2);
    Unit* lower = Spawn(UnitName::Monk, 3, 1);
    Unit* archer = Spawn(UnitName::archer, 4, 2);
    Settle();
    monk->DragController->Press();
    // With a level 2 Monk held, the other level 2 Monk keeps its colour. The level 1 Monk fails on
    // level and the level 2 archer fails on kind.
    EXPECT_FALSE(Grey(monk));
    EXPECT_FALSE(Grey(equal));
    EXPECT_TRUE(Grey(lower));
    EXPECT_TRUE(Grey(archer));
    EXPECT_EQ(archer->spMrgBG->color(), archer->diselectedBackgrounColor);
    // Only the ghost is seen.
    for (const auto& r : monk->SpriteRendererCollection) EXPECT_FALSE(r->enabled());
    EXPECT_TRUE(monk->DragController->myGhost->activeSelf());
    // The release comes without any DragTo before it, and still has to clear the greying and the
    // background colour.
    monk->DragController->Release();
    for (Unit* u : {monk, equal, lower, archer}) EXPECT_FALSE(Grey(u));
    EXPECT_EQ(archer->spMrgBG->color(), archer->myUnitData.Color()->BG());
}

TEST_F(DragTest, ATopLevelUnitGreysEveryoneItselfIncludedAndMergesNothing) {
    Unit* top = Spawn(UnitName::archer, 1, 6);
    Unit* twin = Spawn(UnitName::archer, 2, 6);
    Settle();
    top->DragController->Press();
    // At level 6 an equal twin is no partner: kind and level match, yet both units turn grey, the
    // held one too, unlike the Monk above.
    EXPECT_TRUE(Grey(top));
    EXPECT_TRUE(Grey(twin));
    top->DragController->DragTo(At(2));
    top->DragController->Release();
    EXPECT_FALSE(top->IsDestroy);
    EXPECT_FALSE(twin->IsDestroy);
}

TEST_F(DragTest, ASleepingOrLockedUnitCannotBeDragged) {
    Unit* a = Spawn(UnitName::archer, 1);
    Unit* b = Spawn(UnitName::archer, 2);
    Settle();
    a->SetSleeped(true);
    a->DragController->Press();
    // A refused press leaves no trace: no move starts, no ghost is made and the equal archer is
    // not greyed.
    EXPECT_FALSE(a->DragController->IsMove);
    EXPECT_FALSE(a->DragController->myGhost);
    EXPECT_FALSE(Grey(b));
    a->SetSleeped(false);
    // Awake again, the archer is held back by canDrag alone. Without it, this drop onto an equal
    // unit would merge.
    a->DragController->canDrag = false;
    DragOnto(a, At(2));
    EXPECT_FALSE(a->IsDestroy);
    EXPECT_FALSE(b->IsDestroy);
}

TEST_F(DragTest, FallingAsleepDuringADragDropsTheGhost) {
    Unit* a = Spawn(UnitName::archer, 1);
    Unit* b = Spawn(UnitName::archer, 2);
    Settle();
    a->DragController->Press();
    a->DragController->DragTo(At(5));
    a->SetSleeped(true);
    a->DragController->DragTo(At(2));
    EXPECT_FALSE(a->DragController->IsMove);
    EXPECT_FALSE(a->DragController->myGhost->activeSelf());
    // The unit is awake again before the release, but its drag has already ended, so letting go
    // after moving to cell 2 must not merge it with the equal archer there.
    a->SetSleeped(false);
    a->DragController->Release();
    EXPECT_FALSE(a->IsDestroy);
    EXPECT_FALSE(b->IsDestroy);
}

TEST_F(DragTest, TheGhostIsALookOnly) {
    Unit* a = Spawn(UnitName::archer, 1, 3);
    Spawn(UnitName::archer, 2);
    Settle();
    a->DragController->Press();
    engine::GameObject* ghost = a->DragController->myGhost.get();
    ASSERT_NE(ghost, nullptr);
    // The search includes inactive children. A Unit inside the ghost could be taken for a third
    // unit, so the board and the creator must still count two.
    EXPECT_EQ(ghost->GetComponentInChildren<Unit>(true), nullptr);
    EXPECT_EQ(PlayerUnits().size(), 2u);
    EXPECT_EQ(creator->GetCount(), 2);
    // It carries the frame of the unit's level.
    engine::SpriteRenderer* frame = nullptr;
    // The ghost has no Unit whose fields could lead to the frame, so the frame is found by the
    // object name it shares with the original's border.
    for (auto* r : ghost->GetComponentsInChildren<engine::SpriteRenderer>(true))
        if (r->gameObject()->name() == a->spMrgBorder->gameObject()->name()) frame = r;
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->sprite(), a->spMrgBorder->sprite());
    // The depth of 7 must not be taken over: the ghost follows x and y and stays at z 0.
    a->DragController->DragTo({4, 4, 7});
    engine::Vector3 g = ghost->transform().position();
    EXPECT_NEAR(g.x, 4, 1e-4);
    EXPECT_NEAR(g.y, 4, 1e-4);
    EXPECT_NEAR(g.z, 0, 1e-4);
    a->DragController->Release();
    // A later press reuses the ghost.
    a->DragController->Press();
    EXPECT_EQ(a->DragController->myGhost.get(), ghost);
    a->DragController->Release();
}

TEST_F(DragTest, PointerEventsOnTheBoardDriveTheDrag) {
    engine::GameObject* camObject = scene.CreateObject("Main Camera");
    camObject->setTag("MainCamera");
    camObject->transform().SetLocalPosition({0, 0, -10});
    auto* cam = camObject->AddComponent<engine::Camera>();
    cam->SetOrthographicSize(6);
    engine::WorldInput::Install();
    Unit* a = Spawn(UnitName::archer, 3);
    Unit* b = Spawn(UnitName::archer, 6);
    Settle();
    // A pointer event carries a screen position, so the world point is converted through the
    // camera first. Dispatch's result is passed on for the check of the Down event.
    auto send = [cam](engine::PointerPhase phase, engine::Vector3 world) {
        engine::Vector3 s = cam->WorldToScreenPoint(world);
        engine::PointerEvent e;
        e.phase = phase;
        e.screen = {s.x, s.y};
        return engine::Input::Dispatch(e);
    };
    EXPECT_TRUE(send(engine::PointerPhase::Down, At(3)));
    EXPECT_TRUE(a->DragController->IsMove);
    send(engine::PointerPhase::Drag, At(6));
    send(engine::PointerPhase::Up, At(6));
    EXPECT_TRUE(a->IsDestroy);
    EXPECT_TRUE(b->IsDestroy);
    ASSERT_NE(board->GetCell(6)->MyUnit(), nullptr);
    EXPECT_EQ(board->GetCell(6)->MyUnit()->lvlMerge, 1);
}

}  // namespace
