#pragma once
// A per-scene service stepped with the frame (tweens, animators, trigger areas, UI input...).
namespace engine {

class SceneSystem {
public:
    virtual ~SceneSystem() = default;
    virtual void OnFixedStep() {}   // after the components' FixedUpdate, once per fixed step
    virtual void OnUpdate() {}      // after the components' Update and the routines
    virtual void OnLateUpdate() {}  // after the components' LateUpdate
    virtual void OnEndOfFrame() {}  // before objects marked for destruction are removed
    virtual void OnSceneCleared() {}  // every object was destroyed (reload or scene end)
};

}  // namespace engine
