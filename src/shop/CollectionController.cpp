/*
 * Turns reward tasks into running fly-ins and credits their amounts. AddTask either runs a task at
 * once or queues it while the layer is inactive, and ChangeActive later runs the queue through the
 * same Run. Run creates the fly-in, credits the top bar and only then starts the animation, so the
 * credit doesn't depend on the icons. A fly-in leaves through RemoveTask, called by itself when it
 * ends or by Kill.
 */
#include "shop/CollectionController.h"

#include <algorithm>
#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "shell/TopMenu.h"
#include "shell/UiCtrl.h"
#include "shop/Collecting.h"
#include "shop/FlyInTemplates.h"

namespace game {

void CollectionController::AddTask(NodeInstantiateCollecting task) {
    // The test covers the parents too: a layer that is switched on under an inactive parent still
    // queues.
    if (gameObject()->activeInHierarchy())
        Run(std::move(task));
    else
        TaskCollection.push_back(std::move(task));
}

void CollectionController::ChangeActive(bool active) {
    if (gameObject()->activeSelf() == active) return;
    gameObject()->SetActive(active);
    if (!active) return;
    // The queue hands its tasks over before they run, so a running task is never queued.
    std::vector<NodeInstantiateCollecting> waiting;
    waiting.swap(TaskCollection);
    // The loop walks the local list, so a task added meanwhile can't disturb the iteration.
    for (NodeInstantiateCollecting& task : waiting) Run(std::move(task));
}

void CollectionController::Kill() {
    // RemoveTask erases from the running list, so the loop needs a copy to walk.
    const std::vector<engine::Ref<Collecting>> running = collectingCollection;
    for (const engine::Ref<Collecting>& fly : running)
        if (Collecting* c = fly.get()) RemoveTask(c);
    collectingCollection.clear();
}

void CollectionController::RemoveTask(Collecting* collecting) {
    // References whose fly-in is already gone are swept out in the same pass.
    std::erase_if(collectingCollection, [collecting](const engine::Ref<Collecting>& fly) {
        return !fly || fly.get() == collecting;
    });
    // An object already marked for destruction is not destroyed a second time.
    if (collecting && !collecting->gameObject()->destroyPending())
        gameObject()->scene()->Destroy(collecting->gameObject());
}

void CollectionController::Run(NodeInstantiateCollecting task) {
    if (!prefab.valid()) prefab = FlyInTemplates::Collecting();
    Collecting* fly = nullptr;
    if (engine::GameObject* object = prefab.Instantiate(&transform())) {
        fly = object->GetComponent<Collecting>();
        if (fly) {
            // Set before Init, which may finish at once, for example with an amount of 0; Finish
            // needs the layer to take the fly-in off the list.
            fly->collectionController = this;
            collectingCollection.emplace_back(fly);
        } else {
            engine::Log::Error("CollectionController: the fly-in template " + prefab.name() + " has no Collecting");
            gameObject()->scene()->Destroy(object);
        }
    }
    if (!task.StartPos && DefultPositionStart) task.StartPos = Collecting::PositionOf(DefultPositionStart->transform());

    // The credit comes first; the icons only picture it.
    if (!topMenu) topMenu = UiCtrl::ins ? UiCtrl::ins->topMenu.get() : nullptr;
    if (TopMenu* top = topMenu.get()) {
        switch (task.Type) {
            case TypeParticle::Coin: top->CoinValue(task.AddCount); break;
            case TypeParticle::Gem:
                // The label is refreshed before the new gems are added.
                top->fixedValueGem();
                top->GemValue(task.AddCount);
                break;
            case TypeParticle::Xp: top->XpValue(task.AddCount); break;
            case TypeParticle::Cup:
            case TypeParticle::Crystal: break;
        }
    } else if (task.Type == TypeParticle::Coin || task.Type == TypeParticle::Gem || task.Type == TypeParticle::Xp) {
        engine::Log::Error("CollectionController: no top bar to credit " + std::to_string(task.AddCount));
    }

    // Last on purpose: the experience counter reads the profile, which must already include this
    // credit. When no fly-in could be made, the amount has still been credited above.
    if (fly) fly->Init(task);
}

}  // namespace game
