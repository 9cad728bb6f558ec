#pragma once
// Runs the layout passes over a tree of UI objects: for width, then for height, first every
// layout group's input from its children (bottom up), then size fitters and groups place their
// content (top down).
namespace engine::ui {

class RectTransform;

class LayoutRebuilder {
public:
    // Lays the subtree out now.
    static void ForceRebuildLayoutImmediate(RectTransform* root);
};

}  // namespace engine::ui
