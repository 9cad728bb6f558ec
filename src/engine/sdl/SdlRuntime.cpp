#include "engine/sdl/SdlRuntime.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

namespace engine {

namespace {
int g_users = 0;
}

SdlRuntime::SdlRuntime(bool video) : video_(video) {
    if (SDL_WasInit(0) == 0 && SDL_Init(0) != 0) {
        error_ = std::string("SDL_Init: ") + SDL_GetError();
        return;
    }
    if (video && SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error_ = std::string("SDL video: ") + SDL_GetError();
        video_ = false;
        return;
    }
    if (TTF_Init() != 0) {
        error_ = std::string("TTF_Init: ") + TTF_GetError();
        if (video_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        video_ = false;
        return;
    }
    if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) {
        // PNG support is built into SDL_image on most systems even when this reports nothing;
        // failures show up as placeholders when a picture is loaded.
        SDL_ClearError();
    }
    ++g_users;
    ok_ = true;
}

SdlRuntime::~SdlRuntime() {
    if (!ok_) return;
    TTF_Quit();
    if (video_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    if (--g_users == 0) {
        IMG_Quit();
        SDL_Quit();
    }
}

}  // namespace engine
