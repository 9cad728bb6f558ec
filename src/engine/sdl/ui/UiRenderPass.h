#pragma once
// Draws the scene's UI over the world: the UI system's draw list (images, filled images, label
// glyphs) with the masks' clipping, in the target's pixels. Labels arrive laid out and shaped;
// this pass only rasterises their glyphs at the target's size (FreeType, cached as textures), so
// they are copied unscaled; upright rectangles are fills or copies, not triangles. While it lives
// it also watches the window's keyboard events and hands typing to the focused input field.
#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include "engine/sdl/RenderPass.h"

struct SDL_Texture;
struct SDL_Vertex;

namespace engine::text {
class GlyphRasterizer;
}

namespace engine::ui {

struct UiDrawCommand;
class UiDrawList;

class UiRenderPass : public RenderPass {
public:
    static constexpr int kOrder = 100;

    UiRenderPass();
    ~UiRenderPass() override;

    int order() const override { return kOrder; }
    void Render(SDL_Renderer* renderer, const RenderContext& context) override;

    size_t glyphTextureCount() const { return glyphs_.size(); }

private:
    void Draw(SDL_Renderer* r, const RenderContext& c, const UiDrawList& list, const UiDrawCommand& cmd);
    SDL_Texture* GlyphTexture(SDL_Renderer* r, int face, uint32_t glyph, float size, int& left, int& top, int& w, int& h);
    void ClearGlyphs();

    struct Glyph {
        SDL_Texture* texture = nullptr;
        int left = 0, top = 0, width = 0, height = 0;
    };
    bool watching_ = false;  // the keyboard event watch is installed
    std::unique_ptr<text::GlyphRasterizer> rasterizer_;
    std::map<std::tuple<int, uint32_t, int>, Glyph> glyphs_;
    SDL_Renderer* renderer_ = nullptr;
    std::vector<SDL_Vertex> vertices_;  // a triangles command's, kept between frames
};

}  // namespace engine::ui
