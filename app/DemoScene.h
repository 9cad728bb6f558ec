#pragma once
// The small scene the client shows until the real game takes over: sprites from PNGs and
// placeholders, an animated tower whose attack event fires a particle burst and a sound, a gem
// to drag, a bell to click, and an enemy walking a route into a trigger area.
namespace engine {
class Scene;
}

namespace game {

class DemoScene {
public:
    // Fills the scene (use as its builder, so a reload builds it again).
    static void Build(engine::Scene& scene);
    // The tower's animator states and events, as the data a template carries.
    static const char* const kTowerAnimator;
};

}  // namespace game
