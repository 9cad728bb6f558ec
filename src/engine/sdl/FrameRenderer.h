#pragma once
// Draws one frame of a scene into an SDL renderer: clears to the main camera's background colour,
// then runs the render passes from the lowest order up (the world pass, order 0, is always
// there; the UI adds its own). Everything is drawn in the game's logical resolution
// (Screen::width() x Screen::height()), which SDL scales to the target, letterboxed.
// Owns the texture and text caches of that renderer; destroy it before the SDL renderer.
#include <memory>
#include <vector>

#include "engine/sdl/RenderPass.h"

struct SDL_Renderer;

namespace engine {

class Scene;
class SdlText;
class SdlTextureCache;

class FrameRenderer {
public:
    explicit FrameRenderer(SDL_Renderer* renderer);
    ~FrameRenderer();
    FrameRenderer(const FrameRenderer&) = delete;
    FrameRenderer& operator=(const FrameRenderer&) = delete;

    void AddPass(std::shared_ptr<RenderPass> pass);
    void RemovePass(const RenderPass* pass);
    size_t passCount() const { return passes_.size(); }

    // Draws the frame (does not present it).
    void Render(Scene& scene);

    SDL_Renderer* renderer() const { return renderer_; }
    SdlTextureCache& textures() { return *textures_; }
    SdlText& text() { return *text_; }

private:
    SDL_Renderer* renderer_;
    std::unique_ptr<SdlText> text_;
    std::unique_ptr<SdlTextureCache> textures_;
    std::vector<std::shared_ptr<RenderPass>> passes_;
};

}  // namespace engine
