#pragma once
// The scene's tweens: steps each one every frame after the components' updates and routines, by the
// game delta or, for real-time tweens, by the unscaled delta. A tween made during a frame first
// moves on the next frame. Tweens of inactive objects keep running. Clearing the scene ends every
// tween silently. Tweens are indexed by target, so reaching a target's tweens costs what that
// target has.
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/BlockPool.h"
#include "engine/SceneSystem.h"
#include "engine/TweenTarget.h"

namespace engine {

class TweenCore;

class TweenSystem : public SceneSystem {
public:
    TweenSystem() = default;
    TweenSystem(const TweenSystem&) = delete;
    TweenSystem& operator=(const TweenSystem&) = delete;
    ~TweenSystem() override;

    void Add(std::shared_ptr<TweenCore> tween);

    void OnUpdate() override;
    void OnSceneCleared() override;

    // Runs `op` on every live tween of `target` (of every tween when `target` is null), in creation
    // order, and answers how many there were. Tweens made by `op` are not visited.
    int ForEach(const TweenTarget* target, const std::function<void(TweenCore&)>& op);
    // Live tweens of `target`; only playing ones when `playingOnly`.
    int Count(const TweenTarget* target, bool playingOnly) const;

private:
    void Sweep();

    std::vector<std::shared_ptr<TweenCore>> tweens_;  // in creation order
    // By target key, in creation order; nodes and lists from the block pool (targets come and go).
    using TweenList = std::vector<std::shared_ptr<TweenCore>, PoolAllocator<std::shared_ptr<TweenCore>>>;
    std::unordered_map<const void*, TweenList, std::hash<const void*>, std::equal_to<const void*>,
                       PoolAllocator<std::pair<const void* const, TweenList>>>
        byTarget_;
    bool updating_ = false;  // the list is being walked: removals wait for the end of the walk
};

}  // namespace engine
