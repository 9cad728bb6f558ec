#include "engine/sdl/FrameRenderer.h"

#include <SDL.h>

#include <algorithm>

#include "engine/Camera.h"
#include "engine/CameraRegistry.h"
#include "engine/Scene.h"
#include "engine/Screen.h"
#include "engine/sdl/SdlText.h"
#include "engine/sdl/SdlTextureCache.h"
#include "engine/sdl/WorldRenderPass.h"

namespace engine {

FrameRenderer::FrameRenderer(SDL_Renderer* renderer)
    : renderer_(renderer), text_(std::make_unique<SdlText>()), textures_(std::make_unique<SdlTextureCache>(renderer, *text_)) {
    AddPass(std::make_shared<WorldRenderPass>());
}

FrameRenderer::~FrameRenderer() {
    passes_.clear();
    textures_.reset();
    text_.reset();
}

void FrameRenderer::AddPass(std::shared_ptr<RenderPass> pass) {
    if (!pass) return;
    // Stable by order: after every pass of the same or a lower order.
    auto at = std::upper_bound(passes_.begin(), passes_.end(), pass->order(),
                               [](int o, const std::shared_ptr<RenderPass>& p) { return o < p->order(); });
    passes_.insert(at, std::move(pass));
}

void FrameRenderer::RemovePass(const RenderPass* pass) {
    passes_.erase(std::remove_if(passes_.begin(), passes_.end(), [pass](const auto& p) { return p.get() == pass; }),
                  passes_.end());
}

void FrameRenderer::Render(Scene& scene) {
    int w = Screen::width(), h = Screen::height();
    int lw = 0, lh = 0;
    SDL_RenderGetLogicalSize(renderer_, &lw, &lh);
    if (lw != w || lh != h) SDL_RenderSetLogicalSize(renderer_, w, h);

    // Letterbox bars first (the whole target), then the game area in the camera's colour.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    Camera* cam = scene.GetSystem<CameraRegistry>().Main();
    Color bg = cam ? cam->backgroundColor() : Color{0.12f, 0.14f, 0.2f, 1};
    auto byte = [](float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    SDL_SetRenderDrawColor(renderer_, byte(bg.r), byte(bg.g), byte(bg.b), 255);
    SDL_Rect all{0, 0, w, h};
    SDL_RenderFillRect(renderer_, &all);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);

    RenderContext ctx{scene, cam, w, h, *textures_, *text_};
    auto passes = passes_;  // a pass may add or remove passes
    for (const auto& p : passes) {
        p->Render(renderer_, ctx);
        SDL_RenderSetClipRect(renderer_, nullptr);
    }
    text_->Trim();
}

}  // namespace engine
