/*
 * Init fixes the start point and the step, Move applies that step and checks the distance from the
 * start, and ResetPosition brings the cloud back. The cloud system supplies both the return
 * distance and the pictures; without it the cloud drifts on with no return. The cloud must already
 * be in place when Init runs, since its current position becomes the start.
 */
#include "battle/actors/CloudMove.h"

#include "battle/GameCTRL.h"
#include "battle/actors/CloudSystem.h"
#include "engine/GameObject.h"
#include "engine/SpriteRenderer.h"
#include "engine/Time.h"

namespace game {

void CloudMove::Init(MoveDir dir, float spd, bool ignore) {
    CloudSystem = game::CloudSystem::Instance;
    gameCTRL = GameCTRL::ins;
    direction = dir;
    speed = spd;
    ignoreDeltaTime = ignore;
    // Sampled once, so later frame times don't change the drift: speed 1 at a frame time of 0.02
    // gives 0.02 units on every physics step.
    deltaTime = ignore ? 1.0f : engine::Time::deltaTime();
    const engine::Vector3 p = transform().position();
    defaultPos = {p.x, p.y};
    const float step = speed * deltaTime;
    switch (direction) {
        case MoveDir::X: x = step; break;
        case MoveDir::Y: y = step; break;
        case MoveDir::Z: z = step; break;
    }
}

void CloudMove::Move() {
    const engine::Vector3 p = transform().position();
    const GameCTRL* match = gameCTRL.get();
    if (play && !(match && match->isEndGamePlay)) transform().Translate({x, y, z});
    const game::CloudSystem* system = CloudSystem.get();
    if (!system) return;
    // p was read before the step above, so a cloud that crosses the limit now is sent back on the
    // next call.
    if (engine::Vector2::Distance({p.x, p.y}, defaultPos) > system->distanceToReturn) ResetPosition();
}

void CloudMove::ResetPosition() {
    transform().SetPosition({defaultPos.x, defaultPos.y, 0});
    if (!spriteRenderer) spriteRenderer = gameObject()->GetComponent<engine::SpriteRenderer>();
    engine::SpriteRenderer* renderer = spriteRenderer.get();
    game::CloudSystem* system = CloudSystem.get();
    if (renderer && system)
        if (engine::SpritePtr sprite = system->GetRandomCloudSprite()) renderer->SetSprite(std::move(sprite));
}

void CloudMove::SetEnable(bool active) {
    gameObject()->SetActive(active);
    ResetPosition();
}

void CloudMove::Play(bool on) {
    play = on;
    ResetPosition();
}

}  // namespace game
