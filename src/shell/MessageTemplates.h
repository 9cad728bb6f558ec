#pragma once
// The object templates of the message box and the toast: each builds its widget tree on its own
// canvas layer above the screens, with its controller wired to its labels and buttons.
// Instantiate them under a screen canvas.
#include "engine/Prefab.h"

namespace game {

class MessageTemplates {
public:
    // "MsgCTRL": a dimmed cover "bg" (hidden until the first Init) holding the panel with the
    // title, the message, the Yes, No and OK buttons and the close button.
    static engine::Prefab MessageBox();
    // "MsgInfoController": the toast near the bottom of the screen, hidden until its first Init.
    static engine::Prefab Toast();

    // Sort orders of the two layers.
    static constexpr int kMessageBoxLayer = 100;
    static constexpr int kToastLayer = 110;
};

}  // namespace game
