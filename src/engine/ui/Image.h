#pragma once
// A sprite (or a flat colour when it has none) stretched over the rectangle. A filled image
// shows only part of it: a horizontal or vertical share, or a radial sweep of 90, 180 or 360
// degrees from an origin, clockwise or not (progress bars, cooldown rings).
#include <vector>

#include "engine/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

class Image : public Graphic {
public:
    enum class Type { Simple, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
    // Fill origins by method: Horizontal Left 0, Right 1; Vertical Bottom 0, Top 1; Radial90
    // BottomLeft 0, TopLeft 1, TopRight 2, BottomRight 3; Radial180 Bottom 0, Left 1, Top 2,
    // Right 3; Radial360 Bottom 0, Right 1, Top 2, Left 3.

    const SpritePtr& sprite() const { return sprite_; }
    void SetSprite(SpritePtr s);
    Type type() const { return type_; }
    void SetType(Type t) { type_ = t; }
    FillMethod fillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod m) { fillMethod_ = m; }
    int fillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(int origin) { fillOrigin_ = origin; }
    float fillAmount() const { return fillAmount_; }
    // Kept to 0..1; a ratio that is not a number (0 / 0) fills nothing.
    void SetFillAmount(float amount) { fillAmount_ = amount == amount ? Mathf::Clamp01(amount) : 0.0f; }
    bool fillClockwise() const { return fillClockwise_; }
    void SetFillClockwise(bool on) { fillClockwise_ = on; }
    bool preserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool on) { preserveAspect_ = on; }

    // The sprite's size in canvas units (100 pixels per unit make one unit per pixel).
    Vector2 nativeSize() const;
    // Sizes the rectangle to the sprite.
    void SetNativeSize();

    void Draw(UiDrawList& out, const UiClip& clip, float groupAlpha) override;
    bool LayoutSizes(int axis, float& min, float& preferred, float& flexible) const override;

    // The filled part of `r` as triangles (3 vertices each) with their 0..1 coordinates in `r`.
    static void FillShape(const Rect& r, FillMethod method, int origin, float amount, bool clockwise,
                          std::vector<Vector2>& vertices, std::vector<Vector2>& uvs);

private:
    Rect DrawRect() const;  // the rectangle, shrunk to the sprite's aspect when asked

    SpritePtr sprite_;
    Type type_ = Type::Simple;
    FillMethod fillMethod_ = FillMethod::Radial360;
    int fillOrigin_ = 0;
    float fillAmount_ = 1;
    bool fillClockwise_ = true;
    bool preserveAspect_ = false;
    std::vector<Vector2> fillVertices_, fillUvs_;  // the filled shape's, kept between frames
};

}  // namespace engine::ui
