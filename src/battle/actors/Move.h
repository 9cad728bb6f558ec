#pragma once
// An enemy's walk along its side's route, frame by frame over three straight legs, and everything
// that changes how it walks: its speed, the cold and trap slows, stuns with their immunity, trap
// holds, a boss's pauses while it uses a skill and the boss's forward dash. It keeps `distance`,
// the route length walked in the current life, by which targeting orders enemies.
#include <cstdint>

#include "battle/actors/BasedEnemy.h"
#include "battle/actors/DirectionOfMovement.h"
#include "data/Decimal.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/Tween.h"

namespace engine {
class Animator;
class GameObject;
class Rigidbody2D;
}  // namespace engine

namespace game {

class GameCTRL;

class Move : public BasedEnemy {
public:
    // ---- Walking ------------------------------------------------------------------------------
    // Starts the walk of a life: first leg (up on the player's route, down on the opponent's)
    // toward the side's first corner, walking state reset.
    void Init() override;
    // distance 0, no cold slow, no boss pause, may move, no stun, speed back to the kind's, no
    // trap hold. The trap slow is left: traps take back what they added.
    void SetDefult();
    // May move, no trap hold, not stunned, no boss pause, and the match is running.
    bool CanMove() const;
    // CanMove without the dash pause.
    bool CanJump() const;
    void MoveCtrl(bool can) { canMove = can; }
    DirectionOfMovement GetdirectionMoving() const;
    // Whether this frame's normal step reaches the end of the current leg.
    bool IsChangePos() const;
    // Walks one step when the enemy can move, then lets a boss check its skill distance.
    void Update() override;

    // ---- Slows --------------------------------------------------------------------------------
    // Adds to the cold slow up to its cap of 0.5, where the enemy counts as frozen.
    void ColdMageSlow(Decimal intensity);
    // Adds to the trap slow up to `max`; false (nothing done) when it is at `max` already.
    bool TraperSlow(Decimal intensity, Decimal max);
    // Takes back trap slow, not below 0.
    void RemoveTraperSlow(Decimal intensity);

    // ---- Stuns and trap holds -------------------------------------------------------------------
    void stun(float seconds) { stun(seconds, false); }
    // With `isWaitForNextStun`, a stun within 9 s (real time) of the previous such stun is ignored.
    void stun(float seconds, bool isWaitForNextStun);
    // A 0.5 s stun, at most once every 4 s of real time.
    void StunLight();
    // +1 when a trap catches the enemy, -1 when it lets go; it walks only at 0.
    void ApplyTrap(int32_t delta);
    bool isTrap() const { return countTrap != 0; }
    void SetTrap(bool) {}

    // The same, acting only while life `life` lasts: a trap or net made in an earlier life of this
    // pooled enemy neither holds, slows nor releases the current one.
    void ApplyTrap(int32_t delta, uint32_t life);
    bool TraperSlow(Decimal intensity, Decimal max, uint32_t life);
    void RemoveTraperSlow(Decimal intensity, uint32_t life);

    // ---- Boss dash ------------------------------------------------------------------------------
    // The dash of a boss's jump: 0.5 forward along the route in 0.4 s.
    engine::Routine SkillJump();

    // ---- Fields -------------------------------------------------------------------------------
    engine::Ref<engine::Rigidbody2D> rig;
    engine::Vector2 dir{0, 1};
    engine::Vector2 target;
    int32_t curpointindex = 0;
    engine::Ref<game::GameCTRL> _GameCTRL;
    bool canMove = true;
    Decimal speed;
    float tmpSpeed = 0;
    float distance = 0;
    bool isSlow = false;
    engine::Ref<engine::GameObject> objIce;
    engine::Ref<engine::GameObject> objStun;
    engine::Ref<engine::GameObject> ParentRotate;
    bool WaitForSkiilJump = false;
    bool WaitForSkiilDestroy = false;
    bool WaitForSkiilSleepUnit = false;
    int32_t countTrap = 0;
    engine::Ref<engine::Animator> animator;
    Decimal maxSimumSlow = Decimal::Parse("0.5");
    Decimal trapSlow;
    Decimal coldMageSlow;
    float timeWaitForCanNextStun = 9;
    float tmpTimeEndForNextStun = 0;
    float basedAddTimeNextCanStunLight = 4;
    float timeNextCanStunLight = 0;
    float waitForCanMove = 0.5f;
    bool isStun = false;
    engine::Ref<engine::GameObject> DashJump;

protected:
    // The boss's skill check after a step (nothing for other enemies).
    virtual void CheckBeforeMove() {}
    // The corner test for a step of `step`.
    bool IsChangePos(float step) const;
    // The next leg begins.
    void ChangePos();
    // One step along the route: over a corner the leftover continues on the next leg.
    void Walk(float step);
    // The current speed after the slows (never below a full stop).
    void CSlow();
    engine::Vector2 Position() const;
    void SetPosition2(engine::Vector2 p);
    // The remaining length of the current leg from `from`.
    float LegRemaining(engine::Vector2 from) const;

private:
    engine::Routine StunFor(float seconds);
    void TurnDash();
    engine::Vector2 RoutePoint(int corner) const;
    engine::Tween glide_;
};

}  // namespace game
