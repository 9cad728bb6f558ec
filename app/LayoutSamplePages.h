#pragma once
// Pages of the widget sample for the theme colours and the right-to-left layout: panels painted
// from the colour table, and label rows and a layout group mirrored by their direction adapters in
// Persian, or switched to English after the first frame.
namespace engine {
class Scene;
}

namespace game {

class LayoutSamplePages {
public:
    static void BuildTheme(engine::Scene& scene);
    static void BuildDirectionFa(engine::Scene& scene);
    static void BuildDirectionEn(engine::Scene& scene);
};

}  // namespace game
