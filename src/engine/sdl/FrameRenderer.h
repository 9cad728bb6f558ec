#pragma once
// Draws one frame of a scene into an SDL renderer: fills the game area with the main camera's
// background colour (and the bars beside it black; each pixel once), then runs the render passes
// from the lowest order up (the world pass, order 0, is always there; the UI adds its own). The
// game's logical resolution (Screen::width() x Screen::height()) is fitted to the target,
// letterboxed; the passes draw in the target's own pixels, so the renderer scales nothing. The
// renderer's logical size is kept set outside Render, for the window's pointer coordinates.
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
    std::vector<std::shared_ptr<RenderPass>> running_;  // this frame's, kept so a frame does not allocate
};

}  // namespace engine
