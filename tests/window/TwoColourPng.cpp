/*
 * Fills a small surface in memory pixel by pixel, saves it as a PNG and frees it whether or not
 * saving worked.
 */
#include "TwoColourPng.h"

#include <SDL_image.h>

namespace window_test {

std::string WriteTwoColourPng(const std::string& path, SDL_Color left, SDL_Color right) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return "";
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            const SDL_Color& c = x < 4 ? left : right;
            // Rows are pitch bytes apart, which may exceed 8 * 4; pixel (5, 2) starts at 2 * pitch
            // + 20.
            Uint8* p = static_cast<Uint8*>(s->pixels) + y * s->pitch + x * 4;
            p[0] = c.r;
            p[1] = c.g;
            p[2] = c.b;
            p[3] = 255;
        }
    const bool saved = IMG_SavePNG(s, path.c_str()) == 0;
    SDL_FreeSurface(s);
    return saved ? path : "";
}

}  // namespace window_test
