#pragma once
// Mirrors an object for right-to-left languages whenever the selected locale changes: aligns its
// label right or left (and sets the label's size per locale), sticks its rectangle to the right
// or left edge of the parent, and reverses a row or column and its child alignment.
#include <cstdint>
#include <string>
#include <string_view>

#include "data/CollectionParametrGeneric.h"
#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/TextAnchor.h"

namespace engine::ui {
class GridLayoutGroup;
class HorizontalLayoutGroup;
class Label;
class LayoutGroup;
class RectTransform;
class VerticalLayoutGroup;
}  // namespace engine::ui

namespace game {

class UIDirectionHandler : public engine::Behaviour {
public:
    // Applies the selected locale, then follows every change of it.
    void Start() override;
    void OnDestroy() override;

    // The text, anchor and layout rules for the locale code; each applies only to what is set.
    void UpdateDirection(std::string_view localeCode);
    // True when the code starts with "ar", "fa", "he" or "ur".
    static bool IsRightToLeft(std::string_view localeCode);

    engine::Ref<engine::ui::Label> TextComponent;
    bool IsAlignment = true;
    engine::text::HorizontalAlignment RTLAlignment = engine::text::HorizontalAlignment::Right;
    engine::text::HorizontalAlignment LTRAlignment = engine::text::HorizontalAlignment::Left;
    bool SetFont = false;
    // Font size by the selected locale's code; a code it lacks takes the first pair's size.
    CollectionParametrGeneric<std::string, int32_t> FontSize{{{"en", 24}, {"fa", 32}}};
    engine::Ref<engine::ui::RectTransform> RectTransform;
    engine::Ref<engine::ui::LayoutGroup> Layout;
    bool IsSetReverse = true;
    bool RTLReverse = true;
    bool LTRReverse = false;
    bool IsSetChildAligent = true;
    engine::ui::TextAnchor RTLChildAligent = engine::ui::TextAnchor::MiddleRight;
    engine::ui::TextAnchor LTRChildAligent = engine::ui::TextAnchor::MiddleLeft;
    // Filled from Layout by its kind.
    engine::Ref<engine::ui::HorizontalLayoutGroup> HorizontalLayoutGroup;
    engine::Ref<engine::ui::VerticalLayoutGroup> VerticalLayoutGroup;
    engine::Ref<engine::ui::GridLayoutGroup> GridLayoutGroup;

private:
    uint64_t listener_ = 0;
};

}  // namespace game
