/*
 * Keeps the layer list and the set of already reported names in function-local statics, so they
 * exist on first use. A layer's value is its index in the list, so replacing the list can change
 * the value of a name looked up earlier.
 */
#include "engine/SortingLayer.h"

#include <algorithm>
#include <set>

#include "engine/Log.h"

namespace engine {

namespace {
std::vector<std::string>& Layers() {
    static std::vector<std::string> layers{"Default"};
    return layers;
}
std::set<std::string, std::less<>>& Reported() {
    static std::set<std::string, std::less<>> reported;
    return reported;
}
}  // namespace

void SortingLayer::SetLayers(std::vector<std::string> backToFront) {
    std::vector<std::string> out;
    for (auto& n : backToFront)
        if (!n.empty() && std::find(out.begin(), out.end(), n) == out.end()) out.push_back(std::move(n));
    // {"Back", "Front"} becomes {"Default", "Back", "Front"}, giving Front the value 2.
    if (std::find(out.begin(), out.end(), "Default") == out.end()) out.insert(out.begin(), "Default");
    Layers() = std::move(out);
    Reported().clear();
}

const std::vector<std::string>& SortingLayer::layers() { return Layers(); }

int SortingLayer::GetLayerValueFromName(std::string_view name) {
    const auto& l = Layers();
    for (size_t i = 0; i < l.size(); ++i)
        if (l[i] == name) return static_cast<int>(i);
    if (Reported().find(name) == Reported().end()) {
        Reported().insert(std::string(name));
        Log::Warning("sorting layer \"" + std::string(name) + "\" is not defined; drawn as \"Default\"");
    }
    // Searched for, not assumed to be 0: SetLayers leaves "Default" wherever the given list puts
    // it.
    return static_cast<int>(std::find(l.begin(), l.end(), "Default") - l.begin());
}

void SortingLayer::Reset() {
    Layers() = {"Default"};
    Reported().clear();
}

}  // namespace engine
