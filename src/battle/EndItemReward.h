#pragma once
// One prize line of the result panel: the prize's icon and amount, the label as wide as its text.
#include "data/Prize.h"
#include "engine/Behaviour.h"
#include "engine/Object.h"

namespace engine::ui {
class Label;
class RectTransform;
}  // namespace engine::ui

namespace game {

class EndItemReward : public engine::Behaviour {
public:
    static constexpr const char* kCoinIcon = "<size=70%><sprite=1></size>";

    // Shows the line: the icon (the coin icon for coins and season-pass points, else the line's
    // data), then " {amount}".
    void Init(const Prize& prize);
    void DeActive();

    engine::Ref<engine::ui::Label> txt;
    engine::Ref<engine::ui::RectTransform> rectTransform;
};

}  // namespace game
