#pragma once
// The pages of the widget sample (--ui-sample, chosen with --ui-sample-page NAME): the widget
// screen itself ("widgets", the default) and the pages of the shell's UI kit.
#include <string>
#include <string_view>

namespace engine {
class Scene;
}

namespace game {

class UiSamplePages {
public:
    using Builder = void (*)(engine::Scene&);
    // The page's scene builder; the widget screen for an empty name; null for an unknown name.
    static Builder Find(std::string_view name);
    // Every page name, separated by spaces.
    static std::string Names();
};

}  // namespace game
