#pragma once
// Hands the window's keyboard events to the UI: typed text (SDL text input) and the editing keys
// (Backspace, Delete, Enter, Escape, arrows, Home, End) go to the focused input field of the
// current scene; Escape that no field takes, and a phone's back button, are the back key of the
// scene's page stack. The window calls Handle for each event it polls.
union SDL_Event;

namespace engine::ui {

class SdlUiInput {
public:
    // True when the event was keyboard input for the UI.
    static bool Handle(const SDL_Event& e);
    // Starts SDL's text input (the on-screen keyboard on phones) while a field is focused.
    static void UpdateTextInputState();
};

}  // namespace engine::ui
