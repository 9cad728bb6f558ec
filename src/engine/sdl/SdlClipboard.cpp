/*
 * Hands text to SDL's clipboard and reads it back, copying SDL's buffer before freeing it; a null
 * buffer reads as empty text.
 */
#include "engine/sdl/SdlClipboard.h"

#include <SDL.h>

#include "engine/Log.h"

namespace engine {

void SdlClipboard::Copy(const std::string& text) {
    if (SDL_SetClipboardText(text.c_str()) != 0)
        Log::Warning(std::string("cannot put the text on the clipboard: ") + SDL_GetError());
}

std::string SdlClipboard::Text() const {
    char* text = SDL_GetClipboardText();
    if (!text) return {};
    std::string out(text);
    SDL_free(text);
    return out;
}

}  // namespace engine
