#pragma once
// One board decoration that moves in when the match opens (after 1 s, to its first stop in 1 s,
// then to its second in 0.5 s) and out when it ends (to the second stop, then back down to the
// height it was made at). All its moves run in real time.
#include "engine/Behaviour.h"
#include "engine/Ease.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/Tween.h"

namespace engine {
class GameObject;
}

namespace game {

class StaticGameplayAnim : public engine::Behaviour {
public:
    static constexpr float kEntryWait = 1.0f;
    static constexpr float kFirstMove = 1.0f;
    static constexpr float kSecondMove = 0.5f;
    static constexpr float kExitWait = 0.1f;

    // Remembers where the decoration was made.
    void Awake() override;
    void OnDisable() override { StopAnim(); }

    // Starts the entry (kept in `starter`).
    void StartAnim();
    // Starts the exit.
    void Reverse();
    // Back to the remembered height at once; the entry and both moves stop without completing.
    void StopAnim();
    engine::Routine StarterAnim();
    engine::Routine ReverseAnim();

    engine::Ref<engine::GameObject> pos1;
    engine::Ref<engine::GameObject> pos2;
    engine::Ease ease1 = engine::Ease::OutQuad;
    engine::Ease ease2 = engine::Ease::OutBack;
    engine::Vector2 defaultPos{0, 0};
    engine::Coroutine starter;
    engine::Tween anim1;
    engine::Tween anim2;
};

}  // namespace game
