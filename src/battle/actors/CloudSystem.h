#pragma once
// The clouds drifting over the battle background: made anew for every match from the designer
// template, started one by one after a random delay (a cloud waits while an earlier one still
// sits within 0.5 of it), hidden when the match's result arrives.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Instance.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/Sprite.h"

namespace engine {
class GameObject;
}

namespace game {

class CloudMove;
class CloudSystemData;

class CloudSystem : public engine::Behaviour {
public:
    static inline CloudSystem* Instance = nullptr;
    // How close two clouds may start, and how long a cloud waits for the one before to move on.
    static constexpr float kStartClearance = 0.5f;
    static constexpr float kStartRetry = 1.0f;

    void Awake() override { engine::RegisterInstance(Instance, this); }
    void OnDestroy() override { engine::ClearInstance(Instance, this); }

    // Makes the clouds anew and starts them one by one.
    void Init();
    // Hides every cloud (back at its start); the start-up routine goes on.
    void Stop();
    // Starts the start-up routine again.
    void Play();
    engine::Routine IE_Play();

    void SetActive(bool active);
    // Forgets the clouds and destroys every child but the first.
    void Clear();
    // Makes clouds from the template at the pivot until there are cloudCount.
    void Spawn();
    // Whether a cloud before `index` lies within kStartClearance of cloud `index`.
    bool IsAroundRun(int index) const;
    // A picture drawn uniformly from the designer list; null when the list is empty.
    engine::SpritePtr GetRandomCloudSprite() const;

    int32_t cloudCount = 0;
    float distanceToReturn = 10;
    float cloudSpeed = 1;
    engine::Ref<engine::GameObject> pivot;
    engine::Vector2 spawnDelay{1, 3};
    std::shared_ptr<CloudSystemData> cloudSystemData;
    std::vector<engine::Ref<CloudMove>> cloudMoveList;
};

}  // namespace game
