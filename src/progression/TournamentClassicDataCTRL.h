#pragma once
// Owner of the classic tournament pages, read from the remote configuration once per start of
// the app; the scene's one instance is TournamentClassicDataCTRL::Instance.
#include <cstdint>
#include <memory>

#include "engine/Behaviour.h"
#include "engine/Instance.h"
#include "progression/TournamentClassicData.h"

namespace game {

class TournamentClassicDataCTRL : public engine::Behaviour {
public:
    static inline TournamentClassicDataCTRL* Instance = nullptr;

    void Awake() override { engine::RegisterInstance(Instance, this); }
    void OnDestroy() override { engine::ClearInstance(Instance, this); }

    // Reads "TournamentClassic" into new data (no pages without a remote configuration).
    void Init();
    // The page with that index; null when there is none.
    const TournamentClassicPageStep* GetPage(int32_t index) const { return data ? data->get(index) : nullptr; }

    std::shared_ptr<TournamentClassicData> data = std::make_shared<TournamentClassicData>();
};

}  // namespace game
