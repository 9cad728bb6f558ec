#include "shop/CollectionController.h"

#include "engine/GameObject.h"
#include "shell/TopMenu.h"
#include "shell/UiCtrl.h"

namespace game {

void CollectionController::AddTask(NodeInstantiateCollecting task) {
    if (gameObject()->activeInHierarchy())
        Run(task);
    else
        TaskCollection.push_back(task);
}

void CollectionController::ChangeActive(bool active) {
    if (gameObject()->activeSelf() == active) return;
    gameObject()->SetActive(active);
    if (!active) return;
    std::vector<NodeInstantiateCollecting> waiting;
    waiting.swap(TaskCollection);
    for (const auto& task : waiting) Run(task);
}

void CollectionController::Run(const NodeInstantiateCollecting& task) {
    TopMenu* top = UiCtrl::ins ? UiCtrl::ins->topMenu.get() : nullptr;
    if (!top) return;
    // The credit comes first; the icons only picture it.
    switch (task.Type) {
        case TypeParticle::Coin: top->CoinValue(task.AddCount); break;
        case TypeParticle::Gem:
            top->fixedValueGem();
            top->GemValue(task.AddCount);
            break;
        case TypeParticle::Xp: top->XpValue(task.AddCount); break;
        case TypeParticle::Cup:
        case TypeParticle::Crystal: break;
    }
}

}  // namespace game
