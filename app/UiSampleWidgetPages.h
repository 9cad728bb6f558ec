#pragma once
// Pages of the widget sample for the shell's timing and list widgets (run with --screen NAME):
// "countdown" (the three countdown formats with their words and the clock
// hand), "tips" (a rotating tip with its two step buttons), "scroll" (a list scrolled to an item)
// and "progress" (segmented bars).
#include <string_view>

namespace engine {
class Scene;
}

namespace game {

class UiSampleWidgetPages {
public:
    // Builds the named page into the scene; false when no page has that name.
    static bool Build(std::string_view page, engine::Scene& scene);

    static void BuildCountdown(engine::Scene& scene);
    static void BuildTips(engine::Scene& scene);
    static void BuildScroll(engine::Scene& scene);
    static void BuildProgress(engine::Scene& scene);
};

}  // namespace game
