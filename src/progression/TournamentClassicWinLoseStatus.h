#pragma once
// The wins and losses of the tournament window: the win count and one marker per allowed loss,
// the losses so far filled.
#include <cstdint>

#include "engine/Behaviour.h"
#include "engine/Object.h"

namespace engine::ui {
class Label;
class RectTransform;
}  // namespace engine::ui

namespace game {

class TournamentClassicWinLoseStatus : public engine::Behaviour {
public:
    // Rebuilds the loss markers and writes the win count as a plain number.
    void Refresh(int32_t wins, int32_t losses, int32_t loseLimit);

    engine::Ref<engine::ui::Label> txtWinCount;
    engine::Ref<engine::ui::RectTransform> loseProgress;
};

}  // namespace game
