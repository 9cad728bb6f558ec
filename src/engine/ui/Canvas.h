#pragma once
// A surface that UI objects draw on, covering the screen. Root canvases draw in order of their
// sorting order (ties by creation); a nested canvas with override sorting draws as if it were a
// root with its own order (pop-up lists, overlays). The canvas scales its content: a constant
// factor, or to fit a reference resolution (matching width, height or a mix).
#include "engine/Behaviour.h"
#include "engine/Math.h"

namespace engine::ui {

class RectTransform;

class Canvas : public Behaviour {
public:
    Canvas();
    Canvas(const Canvas& o);
    ~Canvas() override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    bool overrideSorting() const { return overrideSorting_; }
    void SetOverrideSorting(bool on) { overrideSorting_ = on; }

    // True when no canvas above this one.
    bool isRootCanvas() const;
    Canvas* rootCanvas();
    // True for a root canvas or a nested one with override sorting: it starts a draw batch.
    bool startsBatch() const { return isRootCanvas() || overrideSorting_; }

    // The root canvas's scale (a nested canvas uses its root's).
    float scaleFactor() const;
    void SetScaleFactor(float factor);
    // Scales the content so the reference resolution fits the screen; `match` 0 follows the
    // width, 1 the height, in between a mix (log-interpolated).
    void SetReferenceResolution(Vector2 reference, float match);
    // The canvas's size in its own units (the screen divided by the scale).
    Vector2 canvasSize() const;

    RectTransform* rectTransform() const;
    uint64_t serial() const { return serial_; }

    // Set by changes that can move the layout below this (root) canvas; the UI system lays the
    // canvas out again and clears it.
    bool layoutDirty() const { return layoutDirty_; }
    void MarkLayoutDirty() { layoutDirty_ = true; }
    void ClearLayoutDirty() { layoutDirty_ = false; }

    // Lays out every canvas of the current scene now.
    static void ForceUpdateCanvases();

private:
    int sortingOrder_ = 0;
    bool overrideSorting_ = false;
    float scaleFactor_ = 1;
    bool scaleWithScreen_ = false;
    Vector2 reference_{1080, 1920};
    float match_ = 0.5f;
    mutable int fittedWidth_ = -1, fittedHeight_ = -1;  // the screen the fitted scale was worked out for
    mutable float fitted_ = 1;
    uint64_t serial_ = 0;
    bool layoutDirty_ = true;
    static inline uint64_t nextSerial_ = 1;
};

}  // namespace engine::ui
