/*
 * Keeps the options and the chosen index, shows the choice in the caption, and builds the pop-up
 * list anew each time it opens. Show creates a blocker layer under the root canvas and a scrolling
 * list of buttons under the dropdown; picking an item or pressing the blocker runs Hide, which
 * destroys both. SetOptions and the value setters go through Apply, which keeps the index in range
 * and notifies only when it changes.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine::ui {

void Dropdown::OnEnable() {
    Selectable::OnEnable();
    RefreshShownValue();
}

void Dropdown::OnDisable() {
    // The blocker sits under the root canvas, not under this object, so it would stay over the
    // screen if it weren't removed here.
    Hide();
    Selectable::OnDisable();
}

void Dropdown::SetOptions(std::vector<OptionData> options) {
    options_ = std::move(options);
    // The old index is kept if it still fits: 5 with three new options becomes 2 and listeners are
    // told, while 1 stays 1 without a call, even if its text differs.
    Apply(value_, true);
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (const std::string& t : texts) options_.push_back({t, nullptr});
    RefreshShownValue();
}

void Dropdown::ClearOptions() {
    options_.clear();
    // Set directly, not through Apply, so listeners aren't told.
    value_ = 0;
    RefreshShownValue();
}

void Dropdown::SetValue(int v) { Apply(v, true); }
void Dropdown::SetValueWithoutNotify(int v) { Apply(v, false); }

void Dropdown::Apply(int v, bool notify) {
    // The empty case is apart because std::clamp is undefined when the upper bound (-1) is below
    // the lower one.
    int clamped = options_.empty() ? 0 : std::clamp(v, 0, static_cast<int>(options_.size()) - 1);
    if (clamped == value_) {
        // The index is the same, but the option behind it may have been replaced.
        RefreshShownValue();
        return;
    }
    value_ = clamped;
    RefreshShownValue();
    if (notify) onValueChanged.Invoke(value_);
}

Label* Dropdown::captionText() const { return caption_.get(); }
void Dropdown::SetCaptionText(Label* l) {
    caption_ = l;
    RefreshShownValue();
}
Image* Dropdown::captionImage() const { return captionImage_.get(); }
void Dropdown::SetCaptionImage(Image* i) {
    captionImage_ = i;
    RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
    if (!gameObject()) return;
    // Null when there are no options, since value_ is then 0 with nothing to point at; the caption
    // is emptied.
    const OptionData* o = value_ >= 0 && value_ < static_cast<int>(options_.size()) ? &options_[value_] : nullptr;
    if (Label* l = captionText()) l->SetText(o ? o->text : "");
    if (Image* i = captionImage()) {
        i->SetSprite(o ? o->image : nullptr);
        i->setEnabled(o && o->image);
    }
}

void Dropdown::OnPointerClick(PointerEventData& /*data*/) {
    if (!IsInteractable()) return;
    if (isExpanded()) Hide();
    else Show();
}

void Dropdown::Show() {
    if (isExpanded() || !IsInteractable()) return;
    RectTransform* self = RectTransform::Of(gameObject());
    Canvas* canvas = self->canvas();
    if (!canvas) return;
    RectTransform* rootRect = canvas->rootCanvas()->rectTransform();

    // A transparent layer over everything else: pressing it closes the list.
    RectTransform* blocker = RectTransform::Create("Blocker", rootRect);
    blocker->Stretch();
    Canvas* blockerCanvas = blocker->gameObject()->AddComponent<Canvas>();
    blockerCanvas->SetOverrideSorting(true);
    // One below the list's 30000, so the list stays above the blocker and its items can be
    // pressed.
    blockerCanvas->SetSortingOrder(29999);
    blocker->gameObject()->AddComponent<Image>()->SetColor(Color::clear());
    // Weak, so a listener that outlives the dropdown finds null instead of a dangling pointer.
    Ref<Dropdown> me(this);
    blocker->gameObject()->AddComponent<Button>()->onClick.AddListener([me] {
        if (Dropdown* d = me.get()) d->Hide();
    });
    blocker_ = blocker->gameObject();

    // The list under the caption, drawn above the blocker.
    float height = std::min(listMaxHeight, itemHeight * static_cast<float>(options_.size()) + 8);
    RectTransform* list = RectTransform::Create("Dropdown List", self);
    // Anchored to the dropdown's bottom edge at full width with the pivot at the list's top, so it
    // hangs down from there.
    list->SetAnchors({0, 0}, {1, 0});
    list->SetPivot({0.5f, 1});
    list->SetSizeDelta({0, height});
    list->SetAnchoredPosition({0, 0});
    Canvas* listCanvas = list->gameObject()->AddComponent<Canvas>();
    listCanvas->SetOverrideSorting(true);
    listCanvas->SetSortingOrder(30000);
    list->gameObject()->AddComponent<Image>()->SetColor(listColor);
    ScrollRect* scroll = list->gameObject()->AddComponent<ScrollRect>();
    scroll->horizontal = false;
    scroll->movementType = ScrollRect::MovementType::Clamped;

    RectTransform* viewport = RectTransform::Create("Viewport", list);
    viewport->Stretch();
    // The insets of 4 above and below take up the 8 added to the list's height: three items of 40
    // give 128, leaving 120 for the rows, unless listMaxHeight cuts it short.
    viewport->SetOffsetMin({4, 4});
    viewport->SetOffsetMax({-4, -4});
    viewport->gameObject()->AddComponent<RectMask>();
    viewport->gameObject()->AddComponent<Image>()->SetColor(Color::clear());
    scroll->SetViewport(viewport);

    RectTransform* content = RectTransform::Create("Content", viewport);
    // Pinned to the viewport's top edge and as wide as it, so added height extends downwards.
    content->SetAnchors({0, 1}, {1, 1});
    content->SetPivot({0.5f, 1});
    content->SetSizeDelta({0, 0});
    auto* layout = content->gameObject()->AddComponent<VerticalLayoutGroup>();
    // Rows aren't stretched to fill the space; each asks for itemHeight through its LayoutElement,
    // and the fitter below takes the content's height from the group.
    layout->SetChildForceExpandHeight(false);
    auto* fitter = content->gameObject()->AddComponent<ContentSizeFitter>();
    fitter->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    scroll->SetContent(content);

    for (size_t i = 0; i < options_.size(); ++i) {
        RectTransform* item = RectTransform::Create("Item " + std::to_string(i) + ": " + options_[i].text, content);
        item->gameObject()->AddComponent<LayoutElement>()->SetPreferredHeight(itemHeight);
        Image* bg = item->gameObject()->AddComponent<Image>();
        // Tints the current choice; the other rows are fully transparent and show listColor behind
        // them.
        bg->SetColor(static_cast<int>(i) == value_ ? Color(0.85f, 0.9f, 1, 1) : Color(1, 1, 1, 0));
        Button* b = item->gameObject()->AddComponent<Button>();
        int index = static_cast<int>(i);
        b->onClick.AddListener([me, index] {
            if (Dropdown* d = me.get()) {
                // Closed first, so list_ and blocker_ are already cleared when onValueChanged
                // listeners run.
                d->Hide();
                d->SetValue(index);
            }
        });
        RectTransform* labelRect = RectTransform::Create("Item Label", item);
        labelRect->Stretch();
        labelRect->SetOffsetMin({16, 0});
        labelRect->SetOffsetMax({-16, 0});
        Label* label = labelRect->gameObject()->AddComponent<Label>();
        label->SetText(options_[i].text);
        label->SetFontSize(itemFontSize);
        label->SetColor(itemTextColor);
        label->SetAlignment(TextAnchor::MiddleLeft);
        label->SetWordWrapping(false);
        if (Label* caption = captionText()) {
            label->SetRightToLeftText(caption->isRightToLeftText());
            // Only a MiddleRight caption gives right-aligned items; any other alignment falls back
            // to MiddleLeft.
            label->SetAlignment(caption->alignment() == TextAnchor::MiddleRight ? TextAnchor::MiddleRight
                                                                                 : TextAnchor::MiddleLeft);
        }
    }
    list_ = list->gameObject();
}

void Dropdown::Hide() {
    // May run with nothing open, as OnDisable does, so each reference is tested before its object
    // is destroyed.
    if (GameObject* l = list_.get()) Destroy(l);
    if (GameObject* b = blocker_.get()) Destroy(b);
    list_ = nullptr;
    blocker_ = nullptr;
}

}  // namespace engine::ui
