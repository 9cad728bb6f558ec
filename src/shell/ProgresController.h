#pragma once
// A segmented progress bar: lays out dividers from a template so the bar reads as a number of
// equal steps. Dividers are made on demand and kept for later, larger counts.
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"

namespace engine::ui {
class RectTransform;
}

namespace game {

class NodeProgress;

class ProgresController : public engine::Behaviour {
public:
    // Makes dividers under rectTransform until there are countNode - 1 of them (countNode without
    // IsDecCount) and gives every divider made so far the width (bar length + space) / countNode.
    // A count below 1 changes nothing.
    void Init(int countNode);

    engine::Ref<engine::ui::RectTransform> rectTransform;      // where dividers go; its own when empty
    engine::Ref<NodeProgress> node;                            // the divider template
    engine::Ref<engine::ui::RectTransform> sizeRectTransform;  // its width is the bar's length; its own when empty
    float space = 0;
    std::vector<engine::Ref<NodeProgress>> nodeCollection;
    bool IsDecCount = true;
};

}  // namespace game
