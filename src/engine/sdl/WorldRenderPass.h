#pragma once
// Draws the scene's 2D world through the main camera: every renderer of the RenderList, back to
// front (sprites, lines, particles, world text). Nothing is drawn without a camera. An upright
// sprite is drawn on whole pixels from a copy scaled to its size, so it is a plain copy.
#include <vector>

#include "engine/Math.h"
#include "engine/sdl/RenderPass.h"

namespace engine {

class LineRenderer;
class Renderer;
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

    // Kept between frames so that a frame does not allocate.
    std::vector<Renderer*> sorted_;
    std::vector<Vector3> linePoints_;
    std::vector<float> lineAlong_;
};

}  // namespace engine
