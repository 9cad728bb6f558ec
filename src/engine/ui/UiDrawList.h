#pragma once
// The UI's drawing for one frame, back to front: what the window draws after the world, and what
// headless tests read to check what would be on screen.
#include <vector>

#include "engine/ui/UiDrawCommand.h"

namespace engine::ui {

class UiDrawList {
public:
    std::vector<UiDrawCommand> commands;
    void Clear() { commands.clear(); }
    UiDrawCommand& Add(UiDrawCommand c) {
        commands.push_back(std::move(c));
        return commands.back();
    }
};

}  // namespace engine::ui
