/*
 * Walks an enemy over a three-leg route and works out when and how fast it may move. Init sets the
 * first leg, and Update then takes one step per frame while CanMove holds, with ChangePos
 * switching legs at the corners. Slows change tmpSpeed through CSlow, while stuns, trap holds and
 * boss pauses are separate conditions that CanJump and CanMove combine. SkillJump replaces normal
 * steps with a tween for the length of a dash, using the same corner logic.
 */
#include "battle/actors/Move.h"

#include <cmath>

#include "battle/GameCTRL.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Rigidbody2D.h"
#include "engine/Show.h"
#include "engine/Time.h"
#include "engine/TweenTransform.h"

namespace game {

namespace {
constexpr float kDash = 0.5f;         // route length of one dash
constexpr float kDashSeconds = 0.4f;  // length of the dash

engine::Vector2 Towards(engine::Vector2 from, engine::Vector2 to, float maxDelta) {
    return engine::Vector3::MoveTowards(engine::Vector3(from), engine::Vector3(to), maxDelta);
}

using engine::Show;
}  // namespace

// ---- Walking ----------------------------------------------------------------------------------

engine::Vector2 Move::Position() const { return transform().position(); }

void Move::SetPosition2(engine::Vector2 p) { transform().SetPosition({p.x, p.y, 0}); }

engine::Vector2 Move::RoutePoint(int corner) const {
    GameCTRL* match = _GameCTRL.get();
    if (!match) return Position();
    // Row 0 holds the opponent's points and row 1 the player's, so `corner` must be 0, 1 or 2.
    const engine::Ref<engine::GameObject>* points[2][3] = {{&match->p1Opp, &match->p2Opp, &match->endPOpp},
                                                           {&match->p1, &match->p2, &match->endP}};
    engine::GameObject* point = points[IsPlayer ? 1 : 0][corner]->get();
    if (!point) {
        engine::Log::Error("Move: the route of the " + std::string(IsPlayer ? "player" : "opponent") +
                           " lacks a point");
        // The enemy's own position stands in for a missing point, which makes the leg zero long
        // instead of sending it elsewhere.
        return Position();
    }
    return point->transform().position();
}

void Move::Init() {
    if (gameObject()) rig = gameObject()->GetComponent<engine::Rigidbody2D>();
    // RoutePoint reads the match from this field, so it has to be set before the first target is
    // fetched.
    if (!_GameCTRL) _GameCTRL = GameCTRL::ins;
    BasedEnemy::Init();
    dir = IsPlayer ? engine::Vector2{0, 1} : engine::Vector2{0, -1};
    curpointindex = 0;
    target = RoutePoint(0);
    SetDefult();
}

void Move::SetDefult() {
    distance = 0;
    coldMageSlow = Decimal{};
    isSlow = false;
    Show(objIce, false);
    if (engine::Animator* a = animator.get()) a->SetFloat("speed", 1);
    WaitForSkiilJump = WaitForSkiilDestroy = WaitForSkiilSleepUnit = false;
    canMove = true;
    isStun = false;
    Show(objStun, false);
    // Assigned straight from the kind's speed, so a trap slow still in force shows in tmpSpeed
    // only at the next CSlow.
    tmpSpeed = speed.ToFloat();
    countTrap = 0;
}

// Leaves out WaitForSkiilJump because SkillJump sets that flag itself and would otherwise block
// its own dash.
bool Move::CanJump() const {
    return canMove && countTrap == 0 && !isStun && !WaitForSkiilDestroy && !WaitForSkiilSleepUnit && _GameCTRL &&
           _GameCTRL->isGamePlay;
}

bool Move::CanMove() const { return CanJump() && !WaitForSkiilJump; }

DirectionOfMovement Move::GetdirectionMoving() const {
    if (dir.y > 0) return DirectionOfMovement::ToUP;
    if (dir.y < 0) return DirectionOfMovement::ToDown;
    return dir.x > 0 ? DirectionOfMovement::ToRight : DirectionOfMovement::ToLeft;
}

bool Move::IsChangePos() const { return IsChangePos(tmpSpeed * engine::Time::deltaTime()); }

// Only the axis of the current leg is compared. Going up from y 1.0 to a target at 1.2, a step of
// 0.3 gives 1.2 < 1.3, so the corner is passed. Landing exactly on the corner does not count; the
// next step makes the turn. The route has no leftward leg, hence the final false.
bool Move::IsChangePos(float step) const {
    engine::Vector2 p = Position();
    if (dir.y > 0) return target.y < p.y + step;
    if (dir.y < 0) return target.y > p.y - step;
    if (dir.x > 0) return target.x < p.x + step;
    return false;
}

float Move::LegRemaining(engine::Vector2 from) const {
    return dir.y != 0 ? std::fabs(target.y - from.y) : std::fabs(target.x - from.x);
}

// The legs run vertically, then to the right, then vertically back. After the third leg neither
// target nor direction changes, so further steps leave the enemy on the end point.
void Move::ChangePos() {
    ++curpointindex;
    if (curpointindex == 1) {
        target = RoutePoint(1);
        dir = {1, 0};
    } else if (curpointindex == 2) {
        target = RoutePoint(2);
        dir = IsPlayer ? engine::Vector2{0, -1} : engine::Vector2{0, 1};
    }
}

void Move::Walk(float step) {
    engine::Vector2 p = Position();
    if (IsChangePos(step)) {
        // Measured before ChangePos replaces the target. With a step of 0.3 and 0.1 left to the
        // corner, the enemy is put on the corner and walks the other 0.2 along the next leg, so
        // turning costs no distance.
        float leftover = step - LegRemaining(p);
        p = target;
        ChangePos();
        p = Towards(p, target, leftover);
    } else {
        p = Towards(p, target, step);
    }
    SetPosition2(p);
    distance += step;
}

void Move::Update() {
    if (!CanMove()) return;
    Walk(tmpSpeed * engine::Time::deltaTime());
    if (IsBoss) CheckBeforeMove();
}

// ---- Slows ------------------------------------------------------------------------------------

void Move::CSlow() {
    // Both slows are added and applied to the unslowed speed, so repeated calls do not compound.
    // Speed 2 with trap slow 0.2 and cold slow 0.5 gives 2 * 0.3 = 0.6.
    Decimal factor = Decimal(1) - (trapSlow + coldMageSlow);
    if (factor < Decimal{}) factor = Decimal{};
    tmpSpeed = (speed * factor).ToFloat();
    // The ice and the animation speed follow the cold slow alone; a trap slow changes only the
    // walking speed.
    isSlow = coldMageSlow != Decimal{};
    Show(objIce, isSlow);
    if (engine::Animator* a = animator.get()) a->SetFloat("speed", (Decimal(1) - coldMageSlow).ToFloat());
}

void Move::ColdMageSlow(Decimal intensity) {
    if (IsDead) return;
    if (coldMageSlow < maxSimumSlow) {
        // With the cap at 0.5, a slow of 0.4 plus 0.2 stops at 0.5 and marks the enemy frozen,
        // while 0.2 plus 0.2 stays an ordinary slow.
        if (coldMageSlow + intensity < maxSimumSlow) {
            coldMageSlow += intensity;
        } else {
            coldMageSlow = maxSimumSlow;
            IsFreaz = true;
        }
    } else if (!IsFreaz) {
        IsFreaz = true;
    }
    CSlow();
}

bool Move::TraperSlow(Decimal intensity, Decimal max) {
    if (IsDead || trapSlow == max) return false;
    trapSlow += intensity;
    // The last addition may be cut short: with a maximum of 0.3, two slows of 0.2 end at 0.3, and
    // the second call still returns true.
    if (trapSlow > max) trapSlow = max;
    CSlow();
    return true;
}

void Move::RemoveTraperSlow(Decimal intensity) {
    trapSlow -= intensity;
    if (trapSlow < Decimal{}) trapSlow = Decimal{};
    CSlow();
}

bool Move::TraperSlow(Decimal intensity, Decimal max, uint32_t life) {
    return IsLife(life) && TraperSlow(intensity, max);
}

void Move::RemoveTraperSlow(Decimal intensity, uint32_t life) {
    if (IsLife(life)) RemoveTraperSlow(intensity);
}

// ---- Stuns and trap holds -----------------------------------------------------------------------

void Move::stun(float seconds, bool isWaitForNextStun) {
    // Tested before the timers, so a stun refused here does not open the immunity window.
    if (IsDead || !isActiveAndEnabled()) return;
    float now = static_cast<float>(engine::Time::realtimeSinceStartup());
    if (isWaitForNextStun) {
        if (now < tmpTimeEndForNextStun) return;
        // The window runs from the start of the stun, not its end: one at 10 s blocks further
        // stuns of this sort until 19 s.
        tmpTimeEndForNextStun = now + timeWaitForCanNextStun;
    }
    StartCoroutine(StunFor(seconds));
}

engine::Routine Move::StunFor(float seconds) {
    // The end is fixed once in real time, so the game's time scale does not stretch the stun.
    // Checking every 0.1 s means it can run slightly over.
    const double end = engine::Time::realtimeSinceStartup() + seconds;
    Show(objStun, true);
    isStun = true;
    while (engine::Time::realtimeSinceStartup() < end) co_await engine::WaitForSecondsRealtime(0.1f);
    isStun = false;
    Show(objStun, false);
}

void Move::StunLight() {
    float now = static_cast<float>(engine::Time::realtimeSinceStartup());
    if (now < timeNextCanStunLight) return;
    // This timer is separate from the one in stun, which is called without its waiting rule. A
    // light stun at 10 s allows the next from 14 s.
    timeNextCanStunLight = now + basedAddTimeNextCanStunLight;
    stun(waitForCanMove);
}

void Move::ApplyTrap(int32_t delta) {
    // A count rather than a flag, so an enemy held by two traps stays held when one lets go.
    if (!IsDead) countTrap += delta;
}

void Move::ApplyTrap(int32_t delta, uint32_t life) {
    if (IsLife(life)) ApplyTrap(delta);
}

// ---- Boss dash ----------------------------------------------------------------------------------

void Move::TurnDash() {
    if (engine::GameObject* r = ParentRotate.get()) {
        // Angles are measured from facing right, so up is 90 and down is 270.
        float angle = 180;
        switch (GetdirectionMoving()) {
            case DirectionOfMovement::ToRight: angle = 0; break;
            case DirectionOfMovement::ToUP: angle = 90; break;
            case DirectionOfMovement::ToDown: angle = 270; break;
            case DirectionOfMovement::ToLeft: angle = 180; break;
        }
        r->transform().SetEulerAngles({0, 0, angle});
    }
}

engine::Routine Move::SkillJump() {
    // Stops the normal steps in Update, so that only the tween moves the enemy during the dash.
    WaitForSkiilJump = true;
    TurnDash();
    Show(DashJump, true);
    if (CanJump()) {
        engine::Vector2 p = Position();
        // Runs on each tween update, so a stun, a trap hold or the end of play halts the dash
        // midway.
        auto stopWhenHeld = [this] {
            if (!CanJump()) glide_.Kill();
        };
        if (!IsChangePos(kDash)) {
            distance += kDash;
            glide_ = engine::DOMove(transform(), engine::Vector3(Towards(p, target, kDash)), kDashSeconds)
                         .OnUpdate(stopWhenHeld);
        } else {
            // With 0.2 left to the corner, 0.3 of the dash remains for the next leg. Each part
            // takes 0.2 s whatever its length.
            float leftover = kDash - LegRemaining(p);
            // Kept aside because ChangePos overwrites target with the end of the next leg.
            engine::Vector2 corner = target;
            ChangePos();
            engine::Vector2 end = Towards(corner, target, leftover);
            distance += kDash;
            glide_ = engine::DOMove(transform(), engine::Vector3(corner), kDashSeconds / 2)
                         .OnUpdate(stopWhenHeld)
                         .OnComplete([this, end, stopWhenHeld] {
                             // The direction already belongs to the new leg, so the figure turns
                             // only once it has reached the corner.
                             TurnDash();
                             glide_ = engine::DOMove(transform(), engine::Vector3(end), kDashSeconds / 2)
                                          .OnUpdate(stopWhenHeld);
                         });
        }
    }
    // Waited out even when the dash was halted or never began, so the pause has the same length in
    // each case.
    co_await engine::WaitForSeconds(kDashSeconds);
    glide_.Kill();
    Show(DashJump, false);
    WaitForSkiilJump = false;
}

}  // namespace game
