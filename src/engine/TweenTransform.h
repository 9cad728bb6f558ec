#pragma once
// Tweens of a transform: move (world or local, whole or one axis), scale, rotate, and shakes and
// punches that end where they began. Their target is the transform, so Tweens::Kill(transform)
// stops them; they end silently when its object is destroyed. Shakes and punches move the local
// values; a plain number strength shakes the 2D plane (x and y; rotation about z).
#include "engine/Math.h"
#include "engine/Tween.h"

namespace engine {

class Transform;

Tween DOMove(Transform& t, Vector3 end, float duration);
Tween DOMoveX(Transform& t, float end, float duration);
Tween DOMoveY(Transform& t, float end, float duration);
Tween DOMoveZ(Transform& t, float end, float duration);
Tween DOLocalMove(Transform& t, Vector3 end, float duration);
Tween DOLocalMoveX(Transform& t, float end, float duration);
Tween DOLocalMoveY(Transform& t, float end, float duration);
Tween DOLocalMoveZ(Transform& t, float end, float duration);

// Local scale.
Tween DOScale(Transform& t, Vector3 end, float duration);
Tween DOScale(Transform& t, float end, float duration);  // (end, end, end)
Tween DOScaleX(Transform& t, float end, float duration);
Tween DOScaleY(Transform& t, float end, float duration);
Tween DOScaleZ(Transform& t, float end, float duration);

// World (DORotate) or local (DOLocalRotate) Euler angles in degrees.
Tween DORotate(Transform& t, Vector3 endEuler, float duration, RotateMode mode = RotateMode::Shortest);
Tween DOLocalRotate(Transform& t, Vector3 endEuler, float duration, RotateMode mode = RotateMode::Shortest);

// Shakes: `vibrato` swings per second, each turned from the reverse of the last by up to
// `randomness` degrees (0..180), weakening to nothing when `fadeOut`. Random directions come from
// the engine's seeded Random.
Tween DOShakePosition(Transform& t, float duration, float strength = 1, int vibrato = 10, float randomness = 90,
                      bool fadeOut = true);
Tween DOShakePosition(Transform& t, float duration, Vector3 strength, int vibrato = 10, float randomness = 90,
                      bool fadeOut = true);
Tween DOShakeRotation(Transform& t, float duration, float strength = 90, int vibrato = 10, float randomness = 90,
                      bool fadeOut = true);
Tween DOShakeScale(Transform& t, float duration, float strength = 1, int vibrato = 10, float randomness = 90,
                   bool fadeOut = true);

// Punches: out by `punch`, then springing back and forth around the start `vibrato` times per
// second; `elasticity` (0..1) is how far past the start each swing back goes.
Tween DOPunchPosition(Transform& t, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1);
Tween DOPunchScale(Transform& t, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1);
Tween DOPunchRotation(Transform& t, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1);

}  // namespace engine
