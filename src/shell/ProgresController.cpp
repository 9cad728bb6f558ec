/*
 * Divides a bar into equal steps by adding copies of a divider template and setting their widths.
 * Init can be called again with another count: it makes only the dividers still lacking and
 * resizes them all.
 */
#include "shell/ProgresController.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/RectTransform.h"
#include "shell/NodeProgress.h"

namespace game {

void ProgresController::Init(int countNode) {
    // Zero would divide by zero below, and a negative number of dividers would wrap to a huge
    // size_t.
    if (countNode < 1) {
        engine::Log::Warning("ProgresController on \"" + gameObject()->name() + "\": " + std::to_string(countNode) +
                             " segments, the bar is left as it is");
        return;
    }
    if (!rectTransform) rectTransform = engine::ui::RectTransform::Of(gameObject());
    if (!sizeRectTransform) sizeRectTransform = engine::ui::RectTransform::Of(gameObject());
    const float length = sizeRectTransform->rect().width + space;

    const size_t wanted = static_cast<size_t>(IsDecCount ? countNode - 1 : countNode);
    // Destroyed dividers are dropped first, so the count covers live ones and the width loop can
    // dereference each entry.
    std::erase_if(nodeCollection, [](const engine::Ref<NodeProgress>& n) { return !n; });
    if (nodeCollection.size() < wanted && !node) {
        engine::Log::Error("ProgresController on \"" + gameObject()->name() + "\": no divider template");
    } else {
        while (nodeCollection.size() < wanted) {
            engine::GameObject* made = engine::Instantiate(*node->gameObject(), &rectTransform->transform());
            NodeProgress* divider = made ? made->GetComponent<NodeProgress>() : nullptr;
            // Without this exit a template lacking NodeProgress would never lengthen the list, and
            // the loop would not end.
            if (!divider) break;
            made->SetActive(true);
            nodeCollection.emplace_back(divider);
        }
    }

    // A bar 290 wide with space 10 and 4 segments gives 300 / 4 = 75 for each divider.
    const float width = length / static_cast<float>(countNode);
    for (const auto& n : nodeCollection) {
        engine::ui::RectTransform* r = n->GetRectTransform();
        r->SetSizeDelta({width, r->sizeDelta().y});
    }
}

}  // namespace game
