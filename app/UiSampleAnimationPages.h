#pragma once
// Pages of the widget sample for the UI animations (run with --screen NAME):
// "anim-press" (buttons pressed at 0.2 s and released at 1.2 s, by anchor), "anim-idle" (idle
// wiggles, bounces and pulses, a spinner, a breathing badge and a popup popping in),
// "anim-stagger" (two lists popping in item after item), "anim-slide" (two slide switches shown
// at once, then slid over at 0.5 s) and "anim-background" (an endlessly scrolling background).
namespace engine {
class Scene;
}

namespace game {

class UiSampleAnimationPages {
public:
    static void BuildPress(engine::Scene& scene);
    static void BuildIdle(engine::Scene& scene);
    static void BuildStagger(engine::Scene& scene);
    static void BuildSlide(engine::Scene& scene);
    static void BuildBackground(engine::Scene& scene);
};

}  // namespace game
