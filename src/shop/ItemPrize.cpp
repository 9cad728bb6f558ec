#include "shop/ItemPrize.h"

#include "engine/GameObject.h"

namespace game {

void ItemPrize::Taked(bool taken) {
    if (engine::GameObject* tick = tikeIsTaked.get())
        if (tick->activeSelf() != taken) tick->SetActive(taken);
}

}  // namespace game
