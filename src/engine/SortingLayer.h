#pragma once
// The named sorting layers of the 2D world, back to front. Renderers draw by layer, then by
// their order within the layer. "Default" always exists; names not in the list sort as
// "Default" (each unknown name is reported once). Main thread only.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SortingLayer {
public:
    // Replaces the list; "Default" is put first when the list lacks it. Duplicates are dropped.
    static void SetLayers(std::vector<std::string> backToFront);
    static const std::vector<std::string>& layers();
    // Position of the layer in the list (the value renderers sort by).
    static int GetLayerValueFromName(std::string_view name);
    // Back to the single "Default" layer (tests).
    static void Reset();
};

}  // namespace engine
