/*
 * Creates an empty row and returns it, leaving the caller to put tiles under it, which the row's
 * layout group then places.
 */
#include "SampleLayout.h"

#include "engine/GameObject.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace game {

engine::ui::RectTransform* SampleLayout::TileRow(const char* name, engine::ui::RectTransform* parent, float y,
                                                 float height, float spacing) {
    namespace ui = engine::ui;
    ui::RectTransform* row = ui::RectTransform::Create(name, parent);
    // The anchors span the parent's full width at half its height, so the width in SetSizeDelta is
    // relative: -40 on a parent 1080 wide gives a row of 1040.
    row->SetAnchors({0, 0.5f}, {1, 0.5f});
    row->SetAnchoredPosition({0, y});
    row->SetSizeDelta({-40, height});
    auto* layout = row->gameObject()->AddComponent<ui::HorizontalLayoutGroup>();
    layout->SetSpacing(spacing);
    // With size control and forced expansion both off, the group only positions its children and
    // never stretches them to fill the row.
    layout->SetChildControlWidth(false);
    layout->SetChildControlHeight(false);
    layout->SetChildForceExpandWidth(false);
    layout->SetChildForceExpandHeight(false);
    layout->SetChildAlignment(ui::TextAnchor::MiddleCenter);
    return row;
}

}  // namespace game
