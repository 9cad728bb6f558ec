/*
 * Sorts SDL keyboard events into typed text, editing keys and the back key. Handle passes the
 * first two to UiSystem and reports whether it took the event. UpdateTextInputState is called
 * separately and keeps SDL's text input in step with the focused field, which is what makes SDL
 * send the text events that Handle forwards.
 */
#include "engine/sdl/ui/SdlUiInput.h"

#include <SDL.h>

#include "engine/Keyboard.h"
#include "engine/ui/InputField.h"
#include "engine/ui/PageStack.h"
#include "engine/ui/UiSystem.h"

namespace engine::ui {

bool SdlUiInput::Handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_TEXTINPUT:
            UiSystem::SendText(e.text.text);
            return true;
        case SDL_KEYDOWN: {
            UiKey key;
            switch (e.key.keysym.sym) {
                case SDLK_BACKSPACE: key = UiKey::Backspace; break;
                case SDLK_DELETE: key = UiKey::Delete; break;
                case SDLK_RETURN:
                case SDLK_KP_ENTER: key = UiKey::Enter; break;
                case SDLK_ESCAPE:
                case SDLK_AC_BACK: {
                    // The focused field takes Escape (it ends the edit); otherwise it is the back key.
                    UiSystem* ui = UiSystem::Current();
                    if (!ui || !ui->PressKey(UiKey::Escape)) {
                        PageStack::SendBack();
                        // A held key sends repeated key-down events; only the first one counts as
                        // the key going down.
                        if (e.key.repeat == 0) Keyboard::Down(KeyCode::Escape);
                    }
                    return true;
                }
                case SDLK_LEFT: key = UiKey::Left; break;
                case SDLK_RIGHT: key = UiKey::Right; break;
                case SDLK_HOME: key = UiKey::Home; break;
                case SDLK_END: key = UiKey::End; break;
                default: return false;
            }
            UiSystem::SendKey(key);
            return true;
        }
        default:
            return false;
    }
}

void SdlUiInput::UpdateTextInputState() {
    UiSystem* ui = UiSystem::Current();
    auto* field = ui ? dynamic_cast<InputField*>(ui->selected()) : nullptr;
    bool want = field && field->isFocused();
    // Both tests look at SDL's current state, so calling this every frame starts or stops text
    // input only on a change.
    if (want && !SDL_IsTextInputActive()) SDL_StartTextInput();
    if (!want && SDL_IsTextInputActive()) SDL_StopTextInput();
}

}  // namespace engine::ui
