/*
 * Builds a chain in which each link needs the one before: runtime, surface, software renderer,
 * frame renderer. The first failure stores its reason in error_ and leaves frame_ null, which
 * makes ok() and Render answer false. Render draws into surface_, which PixelAt and SavePng then
 * read.
 */
#include "engine/sdl/OffscreenRenderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstring>

#include "engine/sdl/FrameRenderer.h"
#include "engine/sdl/SdlRuntime.h"

namespace engine {

// Sizes are clamped, so asking for 0 by 9000 makes a 1 by 8192 picture, and width() and height()
// report that.
OffscreenRenderer::OffscreenRenderer(int width, int height)
    : width_(std::clamp(width, 1, 8192)), height_(std::clamp(height, 1, 8192)), runtime_(std::make_unique<SdlRuntime>(false)) {
    if (!runtime_->ok()) {
        error_ = runtime_->error();
        return;
    }
    // The format SDL's software blitters are fastest at, which the sprite textures share.
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface_) {
        error_ = std::string("cannot make the picture: ") + SDL_GetError();
        return;
    }
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_) {
        error_ = std::string("cannot make the software renderer: ") + SDL_GetError();
        return;
    }
    // SDL reads this hint when a texture is created, so it is set before the frame renderer can
    // make one.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    frame_ = std::make_unique<FrameRenderer>(renderer_);
}

OffscreenRenderer::~OffscreenRenderer() {
    frame_.reset();  // its textures belong to the renderer
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
    runtime_.reset();
}

bool OffscreenRenderer::Render(Scene& scene) {
    if (!frame_) return false;
    frame_->Render(scene);
    // Flushes drawing commands still queued, so the surface holds the finished frame.
    SDL_RenderPresent(renderer_);
    return true;
}

Color OffscreenRenderer::PixelAt(int x, int y) const {
    if (!surface_ || x < 0 || y < 0 || x >= width_ || y >= height_) return Color::clear();
    SDL_LockSurface(surface_);
    Uint32 pixel = 0;
    // Rows are pitch bytes apart, which may be more than width * 4; pixel (3, 2) starts at 2 *
    // pitch + 12.
    std::memcpy(&pixel, static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch + x * 4, sizeof pixel);
    SDL_UnlockSurface(surface_);
    Uint8 r = 0, g = 0, b = 0, a = 0;
    SDL_GetRGBA(pixel, surface_->format, &r, &g, &b, &a);
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}

bool OffscreenRenderer::SavePng(const std::string& path, std::string* error) const {
    if (!surface_) {
        if (error) *error = error_.empty() ? "no picture" : error_;
        return false;
    }
    if (IMG_SavePNG(surface_, path.c_str()) != 0) {
        if (error) *error = std::string("cannot write \"") + path + "\": " + IMG_GetError();
        return false;
    }
    return true;
}

}  // namespace engine
