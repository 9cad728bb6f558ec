#pragma once
// One cloud over the battle background: once told to play it drifts a fixed step along one axis
// every physics step while the match runs, and starts over at its start point with a new picture
// whenever it has drifted beyond the cloud system's return distance.
#include "battle/actors/MoveDir.h"
#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

class CloudSystem;
class GameCTRL;

class CloudMove : public engine::Behaviour {
public:
    void FixedUpdate() override { Move(); }

    // Prepares the cloud at its current position: the step along `direction` is `speed` times the
    // frame time of this moment (times 1 with `ignoreDeltaTime`).
    void Init(MoveDir direction, float speed, bool ignoreDeltaTime);
    // Shows or hides the cloud, back at its start.
    void SetEnable(bool active);
    // Back to the start point with a new picture.
    void ResetPosition();
    void Move();
    void Play(bool on);

    MoveDir direction = MoveDir::X;
    float speed = 0;
    bool ignoreDeltaTime = false;
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    engine::Ref<game::CloudSystem> CloudSystem;
    // The match whose end stops the drift (taken with the cloud system).
    engine::Ref<game::GameCTRL> gameCTRL;
    bool play = false;
    float x = 0, y = 0, z = 0;
    float deltaTime = 0;
    engine::Vector2 defaultPos{0, 0};
};

}  // namespace game
