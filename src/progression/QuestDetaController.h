#pragma once
// The quest generator: draws new daily and seasonal quest sets from the quest designs and sends
// them to the server as the player's current quests.
#include "engine/Behaviour.h"
#include "engine/Instance.h"

namespace game {

class QuestDetaController : public engine::Behaviour {
public:
    static inline QuestDetaController* instance = nullptr;

    void Awake() override { engine::RegisterInstance(instance, this); }
    void OnDestroy() override { engine::ClearInstance(instance, this); }

    // Hands out the newcomer designs as the current daily and seasonal quests.
    void TakeQuestDesing(bool isSave);
    // Resets the fully given daily packs, then draws a new daily set.
    void TakeQuestDailies();
};

}  // namespace game
