#pragma once
// The reward fly-in layer: each task credits its coins, gems or experience to the profile through
// the top bar when it starts. While the layer is inactive, tasks wait and start when it is
// activated again.
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Instance.h"
#include "shop/NodeInstantiateCollecting.h"

namespace game {

class CollectionController : public engine::Behaviour {
public:
    static inline CollectionController* instance = nullptr;

    void Awake() override { engine::RegisterInstance(instance, this); }
    void OnDestroy() override { engine::ClearInstance(instance, this); }

    // Runs the task now when the layer is active, else queues it.
    void AddTask(NodeInstantiateCollecting task);
    // Activates or deactivates the layer (only when it differs); activation runs the queue.
    void ChangeActive(bool active);

    std::vector<NodeInstantiateCollecting> TaskCollection;

private:
    void Run(const NodeInstantiateCollecting& task);
};

}  // namespace game
