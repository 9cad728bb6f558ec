#pragma once
// Draws the scene's 2D world through the main camera: every renderer of the RenderList, back to
// front (sprites, lines, particles, world text). Nothing is drawn without a camera.
#include "engine/sdl/RenderPass.h"

namespace engine {

class LineRenderer;
class ParticleSystem;
class SpriteRenderer;
class WorldText;

class WorldRenderPass : public RenderPass {
public:
    int order() const override { return 0; }
    void Render(SDL_Renderer* renderer, const RenderContext& context) override;

private:
    void DrawSprite(SDL_Renderer* r, const RenderContext& c, const SpriteRenderer& s);
    void DrawLine(SDL_Renderer* r, const RenderContext& c, const LineRenderer& l);
    void DrawParticles(SDL_Renderer* r, const RenderContext& c, const ParticleSystem& p);
    void DrawText(SDL_Renderer* r, const RenderContext& c, const WorldText& t);
};

}  // namespace engine
