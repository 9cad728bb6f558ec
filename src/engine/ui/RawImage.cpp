/*
 * Sizes, measures and draws one picture over its rectangle; the share of the texture that uvRect_
 * shows scales the pixel size given to layout.
 */
#include "engine/ui/RawImage.h"

#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDrawList.h"

namespace engine::ui {

void RawImage::SetNativeSize() {
    if (!texture_) return;
    RectTransform* rt = rectTransform();
    // Bringing the anchors together makes the size delta the whole size: a 200 x 100 texture shown
    // half wide becomes 100 x 100.
    rt->SetAnchorMax(rt->anchorMin());
    rt->SetSizeDelta({texture_->width * uvRect_.width, texture_->height * uvRect_.height});
}

bool RawImage::LayoutSizes(int axis, float& min, float& preferred, float& flexible) const {
    min = 0;
    flexible = 0;
    preferred = !texture_ ? 0 : axis == 0 ? texture_->width * uvRect_.width : texture_->height * uvRect_.height;
    return true;
}

void RawImage::Draw(UiDrawList& out, const UiClip& clip, float groupAlpha) {
    UiDrawCommand c = MakeCommand(UiDrawCommand::Kind::Quad, clip, groupAlpha);
    c.sprite = texture_;
    c.uv = uvRect_;
    c.corners = rectTransform()->GetWorldCorners();
    out.Add(std::move(c));
}

}  // namespace engine::ui
