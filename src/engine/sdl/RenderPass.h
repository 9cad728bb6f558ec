#pragma once
// One layer of a drawn frame. The frame renderer clears the target, then runs its passes in
// order (lowest first): the world pass (order 0) draws the scene's renderers; the UI adds its
// own pass with a higher order so it draws over the world. Passes think in the game's reference
// resolution (RenderContext::width x height, origin top left, y down, as SDL draws; the engine's
// screen coordinates have y up, so sdlY = height - screenY) and draw in the target's own pixels
// (RenderContext::X and Y), so a picture the size it shows is copied without scaling.
// Kept free of SDL's headers: include <SDL.h> in the pass's source.
struct SDL_Renderer;

namespace engine {

class Camera;
class Scene;
class SdlText;
class SdlTextureCache;

struct RenderContext {
    Scene& scene;
    Camera* camera;             // the main camera, or null
    int width;                  // logical pixels (Screen::width())
    int height;
    SdlTextureCache& textures;  // textures for sprites (PNG or placeholder)
    SdlText& text;              // fonts and text textures
    float scale = 1;            // target pixels per logical pixel
    float offsetX = 0, offsetY = 0;  // where the game area starts on the target (letterboxing)
    int areaX = 0, areaY = 0, areaWidth = 0, areaHeight = 0;  // the game area, in target pixels

    // Logical pixels (y down) to the target's.
    float X(float logicalX) const { return offsetX + logicalX * scale; }
    float Y(float logicalY) const { return offsetY + logicalY * scale; }
};

class RenderPass {
public:
    virtual ~RenderPass() = default;
    // Passes run from the lowest order to the highest; equal orders in the order they were added.
    virtual int order() const { return 0; }
    virtual void Render(SDL_Renderer* renderer, const RenderContext& context) = 0;
};

}  // namespace engine
