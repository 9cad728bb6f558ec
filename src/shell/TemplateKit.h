#pragma once
// The pieces the game's screen templates share on top of the engine's template parts: a coloured
// panel, a centred label, a bold button, and an object template whose group registers on first
// use. Open with `using namespace game::kit;` or name the pieces one by one.
#include <string>
#include <string_view>

#include "engine/Math.h"
#include "engine/Prefab.h"
#include "engine/ui/ScreenRegistry.h"
#include "engine/ui/TemplateParts.h"
#include "engine/ui/WidgetDecl.h"

namespace game::kit {

// An image `name` between two anchor points, filled with `color`.
inline engine::ui::WidgetDecl Shade(const std::string& name, engine::Vector2 min, engine::Vector2 max,
                                    engine::Color color) {
    return engine::ui::parts::Box(engine::ui::widget::Image(name), min, max).Color(color);
}

// A right-to-left label `name` centred between two anchor points that lets touches through.
inline engine::ui::WidgetDecl CentredText(const std::string& name, engine::Vector2 min, engine::Vector2 max,
                                          const std::string& text, float size, engine::Color color) {
    return engine::ui::parts::Text(name, min, max, text, size, color, engine::ui::TextAnchor::MiddleCenter);
}

// A button `name` between two anchor points: its caption bold, right to left, in `textColor` on
// `color`.
inline engine::ui::WidgetDecl BoldButton(const std::string& name, engine::Vector2 min, engine::Vector2 max,
                                         const std::string& caption, engine::Color color, float size,
                                         engine::Color textColor) {
    return engine::ui::parts::Box(engine::ui::widget::Button(name), min, max).Text(caption).Color(color)
        .FontSize(size).TextColor(textColor).RightToLeft().Bold();
}

// The template registered under `name` as an object template; `registerGroup` registers the group
// it belongs to first when it is not registered yet.
inline engine::Prefab Registered(std::string_view name, void (*registerGroup)()) {
    if (!engine::ui::ScreenRegistry::Find(name)) registerGroup();
    return engine::ui::ScreenRegistry::AsPrefab(name);
}

}  // namespace game::kit
