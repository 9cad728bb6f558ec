#include "social/LeaderBordController.h"

#include "engine/GameObject.h"

namespace game {

void LeaderBordController::Init() {
    if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
}

}  // namespace game
