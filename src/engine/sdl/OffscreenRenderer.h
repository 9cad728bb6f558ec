#pragma once
// Renders frames of a scene into a picture in memory with SDL's software renderer, without a
// window or a display (screenshots, CI). The game's logical resolution is scaled into the
// picture's size. Saves frames as PNG files.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/Math.h"

struct SDL_Renderer;
struct SDL_Surface;

namespace engine {

class FrameRenderer;
class Scene;
class SdlRuntime;

class OffscreenRenderer {
public:
    OffscreenRenderer(int width, int height);
    ~OffscreenRenderer();
    OffscreenRenderer(const OffscreenRenderer&) = delete;
    OffscreenRenderer& operator=(const OffscreenRenderer&) = delete;

    bool ok() const { return frame_ != nullptr; }
    const std::string& error() const { return error_; }
    int width() const { return width_; }
    int height() const { return height_; }
    // Null when not ok().
    FrameRenderer* frame() const { return frame_.get(); }

    // Draws the scene's current state into the picture.
    bool Render(Scene& scene);
    // The colour at (x, y), row 0 at the top; clear outside the picture.
    Color PixelAt(int x, int y) const;
    // Writes the picture as a PNG file.
    bool SavePng(const std::string& path, std::string* error = nullptr) const;

private:
    int width_, height_;
    std::string error_;
    std::unique_ptr<SdlRuntime> runtime_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<FrameRenderer> frame_;
};

}  // namespace engine
