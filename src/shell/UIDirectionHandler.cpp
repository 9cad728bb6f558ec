/*
 * Applies the selected locale at Start and again on each locale change, until OnDestroy removes
 * the listener. UpdateDirection reduces the locale code to one right-to-left flag and picks
 * alignment, anchors and layout settings from it. Label, rectangle and layout are handled
 * separately, so a missing one does not hold up the others.
 */
#include "shell/UIDirectionHandler.h"

#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace game {

using engine::ui::Localization;

void UIDirectionHandler::Start() {
    UpdateDirection(Localization::SelectedLocale());
    listener_ = Localization::AddLocaleChangedListener([me = engine::Ref<UIDirectionHandler>(this)](const std::string& code) {
        if (UIDirectionHandler* handler = me.get()) handler->UpdateDirection(code);
    });
}

void UIDirectionHandler::OnDestroy() {
    // Zero means no listener is registered, as when Start never ran.
    if (listener_) Localization::RemoveLocaleChangedListener(listener_);
    listener_ = 0;
}

bool UIDirectionHandler::IsRightToLeft(std::string_view localeCode) { return Localization::IsRightToLeft(localeCode); }

void UIDirectionHandler::UpdateDirection(std::string_view localeCode) {
    const bool isRTL = IsRightToLeft(localeCode);

    if (engine::ui::Label* label = TextComponent.get()) {
        if (SetFont && FontSize.GetCount() > 0)
            label->SetFontSize(static_cast<float>(FontSize.GetData(Localization::SelectedLocale())));
        if (IsAlignment) label->SetHorizontalAlignment(isRTL ? RTLAlignment : LTRAlignment);
    }

    if (engine::ui::RectTransform* rect = RectTransform.get()) {
        // Both anchors get the same x, so the rectangle hangs on one edge instead of stretching;
        // "fa" gives 1, the right edge.
        const float x = isRTL ? 1.0f : 0.0f;
        rect->SetAnchors({x, rect->anchorMin().y}, {x, rect->anchorMax().y});
    }

    if (engine::ui::LayoutGroup* group = Layout.get()) {
        // A cast to another kind gives null, which also clears a reference left from an earlier
        // Layout.
        HorizontalLayoutGroup = dynamic_cast<engine::ui::HorizontalLayoutGroup*>(group);
        VerticalLayoutGroup = dynamic_cast<engine::ui::VerticalLayoutGroup*>(group);
        GridLayoutGroup = dynamic_cast<engine::ui::GridLayoutGroup*>(group);
        if (IsSetReverse) {
            const bool reverse = isRTL ? RTLReverse : LTRReverse;
            if (auto* row = HorizontalLayoutGroup.get()) row->SetReverseArrangement(reverse);
            if (auto* column = VerticalLayoutGroup.get()) column->SetReverseArrangement(reverse);
        }
        if (IsSetChildAligent) group->SetChildAlignment(isRTL ? RTLChildAligent : LTRChildAligent);
    }
}

}  // namespace game
