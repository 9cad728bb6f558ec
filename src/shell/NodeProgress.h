#pragma once
// One divider of a segmented progress bar (made from a template by ProgresController).
#include "engine/Behaviour.h"
#include "engine/Object.h"

namespace engine::ui {
class RectTransform;
}

namespace game {

class NodeProgress : public engine::Behaviour {
public:
    NodeProgress() = default;
    // A copy finds its own rectangle rather than the template's.
    NodeProgress(const NodeProgress& o) : engine::Behaviour(o) {}

    // Its own rectangle, taken on first use.
    engine::ui::RectTransform* GetRectTransform();

private:
    engine::Ref<engine::ui::RectTransform> rectTransform;
};

}  // namespace game
