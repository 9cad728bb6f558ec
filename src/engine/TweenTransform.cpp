/*
 * Builds tweens that move, turn, scale, shake and punch a transform. Each function pairs a getter
 * and a setter on the transform with an end value or a list of offsets, and returns the tween made
 * from them. Plain moves and scales go through Tweens::To, while rotations, shakes and punches
 * build their own driver and go through Run. The lambdas hold a bare pointer to the transform, so
 * they must not be called once it is gone.
 */
#include "engine/TweenTransform.h"

#include <memory>

#include "engine/Transform.h"
#include "engine/TweenPathDriver.h"
#include "engine/TweenRotationDriver.h"
#include "engine/Tweens.h"

namespace engine {

namespace {

// One axis (0 x, 1 y, 2 z) of a vector.
float& Axis(Vector3& v, int axis) { return axis == 0 ? v.x : axis == 1 ? v.y : v.z; }

// Tweens a single float, one component of the world position.
Tween WorldAxis(Transform& t, int axis, float end, float duration) {
    Transform* tr = &t;
    return Tweens::To(
        t, [tr, axis] { Vector3 p = tr->position(); return Axis(p, axis); },
        [tr, axis](float v) {
            // The vector is read afresh on every write and only one component replaced, so tweens
            // on different axes can run side by side without undoing each other.
            Vector3 p = tr->position();
            Axis(p, axis) = v;
            tr->SetPosition(p);
        },
        end, duration);
}

Tween LocalAxis(Transform& t, int axis, float end, float duration) {
    Transform* tr = &t;
    return Tweens::To(
        t, [tr, axis] { Vector3 p = tr->localPosition(); return Axis(p, axis); },
        [tr, axis](float v) {
            // Same read, change and write as in WorldAxis, but relative to the parent: the other
            // two local components keep whatever they hold at that moment.
            Vector3 p = tr->localPosition();
            Axis(p, axis) = v;
            tr->SetLocalPosition(p);
        },
        end, duration);
}

Tween ScaleAxis(Transform& t, int axis, float end, float duration) {
    Transform* tr = &t;
    return Tweens::To(
        t, [tr, axis] { Vector3 s = tr->localScale(); return Axis(s, axis); },
        [tr, axis](float v) {
            // The scale has only a local form here, so there is no world counterpart to this
            // helper.
            Vector3 s = tr->localScale();
            Axis(s, axis) = v;
            tr->SetLocalScale(s);
        },
        end, duration);
}

// Making the target from the transform gives the tween the transform's key and the life of its
// game object. That weak link is what tells when the pointer held by the driver's lambdas has gone
// stale.
Tween Run(Transform& t, std::unique_ptr<TweenDriver> driver, float duration) {
    return Tweens::Run(TweenTarget(t), std::move(driver), duration);
}

// World and local turns differ only in the accessors; the choice of way round is left to the
// driver.
Tween Rotate(Transform& t, Vector3 end, float duration, RotateMode mode, bool local) {
    Transform* tr = &t;
    std::function<Vector3()> get;
    std::function<void(Vector3)> set;
    if (local) {
        get = [tr] { return tr->localEulerAngles(); };
        set = [tr](Vector3 e) { tr->SetLocalEulerAngles(e); };
    } else {
        get = [tr] { return tr->eulerAngles(); };
        set = [tr](Vector3 e) { tr->SetEulerAngles(e); };
    }
    // From 350 to 10 degrees, Shortest turns forward by 20 and ends at 370, which is the same
    // angle. Other modes go through the numbers as given, back by 340.
    return Run(t, std::make_unique<TweenRotationDriver>(std::move(get), std::move(set), end, mode == RotateMode::Shortest),
               duration);
}

enum class Channel { Position, Rotation, Scale };

// Shared by shakes and punches. Each write sets the whole local vector to the captured start plus
// an offset, so a change made to the same channel by other code meanwhile is overwritten by the
// next step.
Tween Path(Transform& t, Channel channel, std::vector<Vector3> offsets, float duration) {
    Transform* tr = &t;
    std::function<Vector3()> get;
    std::function<void(Vector3)> set;
    switch (channel) {
        case Channel::Position:
            // Being local, the offsets follow the parent: if it moves during the shake, the object
            // is carried along.
            get = [tr] { return tr->localPosition(); };
            set = [tr](Vector3 v) { tr->SetLocalPosition(v); };
            break;
        case Channel::Rotation:
            // Offsets are added to the Euler angles as plain degrees per axis, with no search for
            // the shorter way as in Rotate.
            get = [tr] { return tr->localEulerAngles(); };
            set = [tr](Vector3 v) { tr->SetLocalEulerAngles(v); };
            break;
        case Channel::Scale:
            // Offsets are added to the scale, not multiplied: 0.2 on a scale of 1 peaks at 1.2, on
            // a scale of 2 at 2.2.
            get = [tr] { return tr->localScale(); };
            set = [tr](Vector3 v) { tr->SetLocalScale(v); };
            break;
    }
    return Run(t, std::make_unique<TweenPathDriver>(std::move(get), std::move(set), std::move(offsets)), duration);
}

}  // namespace

Tween DOMove(Transform& t, Vector3 end, float duration) {
    Transform* tr = &t;
    return Tweens::To(t, [tr] { return tr->position(); }, [tr](Vector3 p) { tr->SetPosition(p); }, end, duration);
}
Tween DOMoveX(Transform& t, float end, float duration) { return WorldAxis(t, 0, end, duration); }
Tween DOMoveY(Transform& t, float end, float duration) { return WorldAxis(t, 1, end, duration); }
Tween DOMoveZ(Transform& t, float end, float duration) { return WorldAxis(t, 2, end, duration); }

Tween DOLocalMove(Transform& t, Vector3 end, float duration) {
    Transform* tr = &t;
    return Tweens::To(t, [tr] { return tr->localPosition(); }, [tr](Vector3 p) { tr->SetLocalPosition(p); }, end,
                      duration);
}
Tween DOLocalMoveX(Transform& t, float end, float duration) { return LocalAxis(t, 0, end, duration); }
Tween DOLocalMoveY(Transform& t, float end, float duration) { return LocalAxis(t, 1, end, duration); }
Tween DOLocalMoveZ(Transform& t, float end, float duration) { return LocalAxis(t, 2, end, duration); }

Tween DOScale(Transform& t, Vector3 end, float duration) {
    Transform* tr = &t;
    return Tweens::To(t, [tr] { return tr->localScale(); }, [tr](Vector3 s) { tr->SetLocalScale(s); }, end, duration);
}
// Uniform scale: the same end value on all three axes, passed on to the vector overload.
Tween DOScale(Transform& t, float end, float duration) { return DOScale(t, Vector3(end, end, end), duration); }
Tween DOScaleX(Transform& t, float end, float duration) { return ScaleAxis(t, 0, end, duration); }
Tween DOScaleY(Transform& t, float end, float duration) { return ScaleAxis(t, 1, end, duration); }
Tween DOScaleZ(Transform& t, float end, float duration) { return ScaleAxis(t, 2, end, duration); }

Tween DORotate(Transform& t, Vector3 endEuler, float duration, RotateMode mode) {
    return Rotate(t, endEuler, duration, mode, false);
}
Tween DOLocalRotate(Transform& t, Vector3 endEuler, float duration, RotateMode mode) {
    return Rotate(t, endEuler, duration, mode, true);
}

Tween DOShakePosition(Transform& t, float duration, float strength, int vibrato, float randomness, bool fadeOut) {
    // Zero strength on z keeps the shake in the xy plane; the vector overload can shake depth as
    // well.
    return DOShakePosition(t, duration, Vector3(strength, strength, 0), vibrato, randomness, fadeOut);
}
Tween DOShakePosition(Transform& t, float duration, Vector3 strength, int vibrato, float randomness, bool fadeOut) {
    // The same duration goes to both calls: it sets the number of waypoints here and the time they
    // are spread over there. Half a second at vibrato 10 makes 5 waypoints, 0.1 seconds apart
    // under a linear ease.
    return Path(t, Channel::Position, TweenPathDriver::ShakeOffsets(duration, strength, vibrato, randomness, fadeOut),
                duration);
}
Tween DOShakeRotation(Transform& t, float duration, float strength, int vibrato, float randomness, bool fadeOut) {
    // Only z is shaken, so strength is the largest tilt in degrees, reached when the random
    // direction points along the axis that z follows.
    return Path(t, Channel::Rotation,
                TweenPathDriver::ShakeOffsets(duration, Vector3(0, 0, strength), vibrato, randomness, fadeOut), duration);
}
Tween DOShakeScale(Transform& t, float duration, float strength, int vibrato, float randomness, bool fadeOut) {
    // x and y get separate factors from the random direction, so the shape is stretched and
    // squashed rather than scaled evenly; z keeps its scale.
    return Path(t, Channel::Scale,
                TweenPathDriver::ShakeOffsets(duration, Vector3(strength, strength, 0), vibrato, randomness, fadeOut),
                duration);
}

Tween DOPunchPosition(Transform& t, Vector3 punch, float duration, int vibrato, float elasticity) {
    // The first waypoint is the full punch, so punch is the farthest offset from the start under
    // an ease that stays within 0 to 1.
    return Path(t, Channel::Position, TweenPathDriver::PunchOffsets(duration, punch, vibrato, elasticity), duration);
}
Tween DOPunchScale(Transform& t, Vector3 punch, float duration, int vibrato, float elasticity) {
    // The punch is added to the current scale, so (0.2, 0.2, 0) swells x and y by 0.2 and leaves z
    // alone.
    return Path(t, Channel::Scale, TweenPathDriver::PunchOffsets(duration, punch, vibrato, elasticity), duration);
}
Tween DOPunchRotation(Transform& t, Vector3 punch, float duration, int vibrato, float elasticity) {
    // Here punch is in degrees around each axis.
    return Path(t, Channel::Rotation, TweenPathDriver::PunchOffsets(duration, punch, vibrato, elasticity), duration);
}

}  // namespace engine
