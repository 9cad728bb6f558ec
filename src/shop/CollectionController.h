#pragma once
// The reward fly-in layer: runs one fly-in (Collecting) per task. Starting a task credits its
// coins, gems or experience to the profile through the top bar; the icons only picture it. While
// the layer is inactive, tasks wait in its queue and start, in order, when it is activated again.
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Instance.h"
#include "engine/Object.h"
#include "engine/Prefab.h"
#include "shop/NodeInstantiateCollecting.h"

namespace engine {
class GameObject;
}

namespace game {

class Collecting;
class TopMenu;

class CollectionController : public engine::Behaviour {
public:
    static inline CollectionController* instance = nullptr;

    void Awake() override { engine::RegisterInstance(instance, this); }
    void OnDestroy() override { engine::ClearInstance(instance, this); }

    // Runs the task now when the layer is active, else queues it. Running: a fly-in from the
    // template inside the layer joins the running list, a task without a start gets the default
    // start, the amount is credited (Coin: CoinValue; Gem: the gem label refreshed, then GemValue;
    // Xp: XpValue; Cup and Crystal are not credited here), then the fly-in starts.
    void AddTask(NodeInstantiateCollecting task);
    // Activates or deactivates the layer (only when it differs); activation runs the queue.
    void ChangeActive(bool active);
    // Stops every running fly-in; what they credited stays credited.
    void Kill();
    // Takes one fly-in off the running list and destroys it.
    void RemoveTask(Collecting* collecting);

    // The fly-in template; the shipped one (FlyInTemplates::Collecting) when unset.
    engine::Prefab prefab;
    std::vector<engine::Ref<Collecting>> collectingCollection;  // the running fly-ins
    std::vector<NodeInstantiateCollecting> TaskCollection;      // the waiting tasks, in order
    engine::Ref<engine::GameObject> DefultPositionStart;
    // A start point by the battle button, for callers' fly-ins.
    engine::Ref<engine::GameObject> StartPosButtonStartGamePlay;
    engine::Ref<TopMenu> topMenu;

private:
    void Run(NodeInstantiateCollecting task);
};

}  // namespace game
