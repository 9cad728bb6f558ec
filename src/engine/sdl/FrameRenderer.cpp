/*
 * Works out where the letterboxed game area lies on the target, paints it and the bars, then hands
 * that geometry and the shared caches to each pass in a RenderContext. The pass list is kept
 * sorted as passes are added, so drawing a frame needs no sort. The texture cache is told of the
 * new frame before the first pass, and text is trimmed after the last, so trimming cannot destroy
 * a text texture between passes.
 */
#include "engine/sdl/FrameRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/Camera.h"
#include "engine/CameraRegistry.h"
#include "engine/Scene.h"
#include "engine/Screen.h"
#include "engine/sdl/SdlText.h"
#include "engine/sdl/SdlTextureCache.h"
#include "engine/sdl/WorldRenderPass.h"

namespace engine {

// The header declares text_ before textures_, so *text_ exists by the time the texture cache is
// built on it.
FrameRenderer::FrameRenderer(SDL_Renderer* renderer)
    : renderer_(renderer), text_(std::make_unique<SdlText>()), textures_(std::make_unique<SdlTextureCache>(renderer, *text_)) {
    AddPass(std::make_shared<WorldRenderPass>());
}

// Tears down in reverse: passes while both caches still exist, then the texture cache, then the
// text it was built on.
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
    // Matches by address; an unknown pointer changes nothing. A pass removed during Render still
    // runs in that frame, because running_ holds it.
    passes_.erase(std::remove_if(passes_.begin(), passes_.end(), [pass](const auto& p) { return p.get() == pass; }),
                  passes_.end());
}

void FrameRenderer::Render(Scene& scene) {
    const int w = Screen::width(), h = Screen::height();
    // Draw in the target's pixels: no scaling by the renderer.
    SDL_RenderSetLogicalSize(renderer_, 0, 0);
    int outW = w, outH = h;
    // If the size cannot be read, the logical size stands in, which gives a scale of 1 and no
    // bars.
    if (SDL_GetRendererOutputSize(renderer_, &outW, &outH) != 0 || outW <= 0 || outH <= 0) outW = w, outH = h;
    // The smaller ratio makes both sides fit: 1080x1920 on a 1080x2400 target gives min(1, 1.25) =
    // 1, so the area starts at y = (2400 - 1920) / 2 = 240.
    const float scale = std::min(static_cast<float>(outW) / static_cast<float>(w), static_cast<float>(outH) / static_cast<float>(h));
    const int areaW = std::clamp(static_cast<int>(std::lround(w * scale)), 1, outW);
    const int areaH = std::clamp(static_cast<int>(std::lround(h * scale)), 1, outH);
    const SDL_Rect area{(outW - areaW) / 2, (outH - areaH) / 2, areaW, areaH};

    Camera* cam = scene.GetSystem<CameraRegistry>().Main();
    Color bg = cam ? cam->backgroundColor() : Color{0.12f, 0.14f, 0.2f, 1};
    auto byte = [](float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, byte(bg.r), byte(bg.g), byte(bg.b), 255);
    if (area.w == outW && area.h == outH) {
        SDL_RenderClear(renderer_);
    } else {
        SDL_RenderFillRect(renderer_, &area);
        // The bars around the game area.
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        // Top and bottom bars take the full width and the side bars only the area's height, so
        // none overlap. An odd spare pixel goes to the bottom or right bar.
        const SDL_Rect bars[4] = {{0, 0, outW, area.y},
                                  {0, area.y + area.h, outW, outH - area.y - area.h},
                                  {0, area.y, area.x, area.h},
                                  {area.x + area.w, area.y, outW - area.x - area.w, area.h}};
        for (const SDL_Rect& b : bars)
            if (b.w > 0 && b.h > 0) SDL_RenderFillRect(renderer_, &b);
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);

    textures_->BeginFrame();
    RenderContext ctx{scene, cam, w, h, *textures_, *text_, scale, static_cast<float>(area.x), static_cast<float>(area.y),
                      area.x, area.y, area.w, area.h};
    // Nothing is drawn over the bars.
    const bool bars = area.w != outW || area.h != outH;
    running_.assign(passes_.begin(), passes_.end());  // a pass may add or remove passes
    for (const auto& p : running_) {
        // Set again for each pass, so a clip rectangle left by one does not limit the next.
        SDL_RenderSetClipRect(renderer_, bars ? &area : nullptr);
        p->Render(renderer_, ctx);
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
    running_.clear();
    text_->Trim();
    // Pointer positions arrive in logical pixels.
    SDL_RenderSetLogicalSize(renderer_, w, h);
}

}  // namespace engine
