#pragma once
// A whole picture (a downloaded banner, a render) drawn over the rectangle, with the part of it
// to show as a 0..1 rectangle; beyond 0..1 the picture repeats (a scrolling or tiled background).
#include "engine/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

class RawImage : public Graphic {
public:
    const SpritePtr& texture() const { return texture_; }
    void SetTexture(SpritePtr t) { texture_ = std::move(t); }
    Rect uvRect() const { return uvRect_; }
    void SetUvRect(Rect r) { uvRect_ = r; }
    void SetNativeSize();

    void Draw(UiDrawList& out, const UiClip& clip, float groupAlpha) override;
    bool LayoutSizes(int axis, float& min, float& preferred, float& flexible) const override;

private:
    SpritePtr texture_;
    Rect uvRect_{0, 0, 1, 1};
};

}  // namespace engine::ui
