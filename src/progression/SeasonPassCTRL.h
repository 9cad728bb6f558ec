#pragma once
// The season-pass page: opened from the menu and after an end-of-match answer that asked for it;
// its point request goes through the match controller's report.
#include <cstdint>

#include "engine/Behaviour.h"
#include "engine/Instance.h"

namespace game {

class SeasonPassCTRL : public engine::Behaviour {
public:
    static inline SeasonPassCTRL* Instance = nullptr;

    void Awake() override { engine::RegisterInstance(Instance, this); }
    void OnDestroy() override { engine::ClearInstance(Instance, this); }

    // Opens the page.
    void Init();
    // Reports a won match outside a match, opening this page after the answer.
    void RequestAddPoint(int32_t value);
};

}  // namespace game
