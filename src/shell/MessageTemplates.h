#pragma once
// The screens of the message box and the toast, declared and registered by name (a popup each):
// each sits on its own canvas layer above the screens, with its controller bound to its labels and
// buttons. Instantiate the object templates under a screen canvas, or push the pages by name.
#include "engine/Prefab.h"

namespace game {

class MessageTemplates {
public:
    // "MsgCTRL": a dimmed cover "bg" (hidden until the first Init) holding the panel with the
    // title, the message, the Yes, No and OK buttons and the close button.
    static engine::Prefab MessageBox();
    // "MsgInfoController": the toast near the bottom of the screen, hidden until its first Init.
    static engine::Prefab Toast();

    // Registers both screens (an earlier one of the same name is replaced).
    static void Register();

    static constexpr const char* kMessageBox = "MsgCTRL";
    static constexpr const char* kToast = "MsgInfoController";
    // Sort orders of the two layers.
    static constexpr int kMessageBoxLayer = 100;
    static constexpr int kToastLayer = 110;
};

}  // namespace game
