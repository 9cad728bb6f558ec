/*
 * Assembles widgets from rectangles, graphics and controls. Apart from the panel, a Create
 * function makes a named rectangle and hands it to the matching Add function, which adds the
 * components and, where the widget needs them, a size and child parts linked through the control's
 * setters. Parts are built back to front, because UiSystem draws later siblings over earlier ones.
 * The sizes set here are starting values that a caller may change afterwards.
 */
#include "engine/ui/UiFactory.h"

#include "engine/GameObject.h"
#include "engine/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

namespace engine::ui {

namespace {
const Color kWidget{0.93f, 0.93f, 0.95f, 1};
const Color kText{0.1f, 0.1f, 0.1f, 1};
const Color kAccent{0.25f, 0.55f, 0.95f, 1};

RectTransform* Child(const std::string& name, RectTransform* parent) { return RectTransform::Create(name, parent); }
}  // namespace

Canvas* UiFactory::CreateCanvas(std::string name, int sortingOrder) {
    return AddCanvas(RectTransform::Create(std::move(name)), sortingOrder);
}

Canvas* UiFactory::AddCanvas(RectTransform* rt, int sortingOrder) {
    Canvas* c = rt->gameObject()->AddComponent<Canvas>();
    c->SetSortingOrder(sortingOrder);
    c->SetReferenceResolution({static_cast<float>(Screen::kReferenceWidth), static_cast<float>(Screen::kReferenceHeight)},
                              0.5f);
    return c;
}

Image* UiFactory::CreatePanel(std::string name, RectTransform* parent, Color color) {
    RectTransform* rt = Child(name, parent);
    rt->Stretch();
    Image* image = rt->gameObject()->AddComponent<Image>();
    image->SetColor(color);
    return image;
}

Image* UiFactory::CreateImage(std::string name, RectTransform* parent, SpritePtr sprite, Color color) {
    return AddImage(Child(name, parent), std::move(sprite), color);
}

Image* UiFactory::AddImage(RectTransform* rt, SpritePtr sprite, Color color) {
    Image* image = rt->gameObject()->AddComponent<Image>();
    image->SetColor(color);
    // The native size is asked for after the sprite is in place. With a null sprite the rectangle
    // keeps the size it already had.
    if (sprite) {
        image->SetSprite(std::move(sprite));
        image->SetNativeSize();
    }
    return image;
}

Label* UiFactory::CreateLabel(std::string name, RectTransform* parent, std::string text, float fontSize, Color color) {
    return AddLabel(Child(name, parent), std::move(text), fontSize, color);
}

Label* UiFactory::AddLabel(RectTransform* rt, std::string text, float fontSize, Color color) {
    // The height follows the font: size 36 gives 57.6. Widgets that use a label as a part call
    // Stretch() afterwards, which replaces this size.
    rt->SetSizeDelta({400, fontSize * 1.6f});
    Label* label = rt->gameObject()->AddComponent<Label>();
    label->SetText(std::move(text));
    label->SetFontSize(fontSize);
    label->SetColor(color);
    return label;
}

Button* UiFactory::CreateButton(std::string name, RectTransform* parent, std::string caption) {
    return AddButton(Child(name, parent), std::move(caption));
}

Button* UiFactory::AddButton(RectTransform* rt, std::string caption) {
    rt->SetSizeDelta({320, 96});
    Image* bg = rt->gameObject()->AddComponent<Image>();
    bg->SetColor(kWidget);
    Button* button = rt->gameObject()->AddComponent<Button>();
    button->SetTargetGraphic(bg);
    Label* text = CreateLabel("Text", rt, std::move(caption), 36, kText);
    text->rectTransform()->Stretch();
    text->SetAlignment(TextAnchor::MiddleCenter);
    return button;
}

Toggle* UiFactory::CreateToggle(std::string name, RectTransform* parent, std::string caption) {
    return AddToggle(Child(name, parent), std::move(caption));
}

Toggle* UiFactory::AddToggle(RectTransform* rt, std::string caption) {
    rt->SetSizeDelta({400, 64});
    Toggle* toggle = rt->gameObject()->AddComponent<Toggle>();
    RectTransform* bgRect = Child("Background", rt);
    // The box hangs on the middle of the left edge. 28 is half its width of 56, so with a centred
    // pivot it spans 0 to 56, with 4 to spare above and below in the row of 64.
    bgRect->SetAnchors({0, 0.5f}, {0, 0.5f});
    bgRect->SetSizeDelta({56, 56});
    bgRect->SetAnchoredPosition({28, 0});
    Image* bg = bgRect->gameObject()->AddComponent<Image>();
    bg->SetColor(kWidget);
    RectTransform* checkRect = Child("Checkmark", bgRect);
    checkRect->Stretch();
    // Stretch comes first because it sets the offsets too. The inset of 10 a side leaves a 36
    // square inside the 56 box.
    checkRect->SetOffsetMin({10, 10});
    checkRect->SetOffsetMax({-10, -10});
    Image* check = checkRect->gameObject()->AddComponent<Image>();
    check->SetColor(kAccent);
    check->SetRaycastTarget(false);
    Label* label = CreateLabel("Label", rt, std::move(caption), 32, kText);
    label->rectTransform()->Stretch();
    // The caption starts 16 to the right of the 56 wide box, which leaves it 328 of the default
    // 400.
    label->rectTransform()->SetOffsetMin({72, 0});
    label->SetAlignment(TextAnchor::MiddleLeft);
    label->SetRaycastTarget(true);  // pressing the caption flips the toggle too
    toggle->SetTargetGraphic(bg);
    // SetGraphic matches the check to the toggle's value at once, so a new toggle, which starts
    // off, shows an empty box.
    toggle->SetGraphic(check);
    return toggle;
}

Slider* UiFactory::CreateSlider(std::string name, RectTransform* parent) {
    return AddSlider(Child(name, parent));
}

Slider* UiFactory::AddSlider(RectTransform* rt) {
    rt->SetSizeDelta({480, 48});
    Slider* slider = rt->gameObject()->AddComponent<Slider>();
    RectTransform* bgRect = Child("Background", rt);
    // The bar takes the middle half of the height, 24 of the default 48. A zero size delta makes
    // it exactly as large as its anchors span; the fill area below uses the same numbers and so
    // covers the bar.
    bgRect->SetAnchors({0, 0.25f}, {1, 0.75f});
    bgRect->SetSizeDelta({0, 0});
    bgRect->gameObject()->AddComponent<Image>()->SetColor(kWidget);
    RectTransform* fillArea = Child("Fill Area", rt);
    fillArea->SetAnchors({0, 0.25f}, {1, 0.75f});
    fillArea->SetSizeDelta({0, 0});
    RectTransform* fill = Child("Fill", fillArea);
    fill->SetSizeDelta({0, 0});
    fill->gameObject()->AddComponent<Image>()->SetColor(kAccent);
    RectTransform* handleArea = Child("Handle Slide Area", rt);
    handleArea->Stretch();
    RectTransform* handle = Child("Handle", handleArea);
    // The width is fixed at 48, while the height adds 0 to anchors that span the whole area, so
    // the handle is 48 by 48 at the default size.
    handle->SetSizeDelta({48, 0});
    handle->SetAnchors({0, 0}, {0, 1});
    Image* handleImage = handle->gameObject()->AddComponent<Image>();
    handleImage->SetColor(Color::white());
    slider->SetTargetGraphic(handleImage);
    slider->SetFillRect(fill);
    slider->SetHandleRect(handle);
    return slider;
}

InputField* UiFactory::CreateInputField(std::string name, RectTransform* parent, std::string placeholder) {
    return AddInputField(Child(name, parent), std::move(placeholder));
}

InputField* UiFactory::AddInputField(RectTransform* rt, std::string placeholder) {
    rt->SetSizeDelta({480, 88});
    Image* bg = rt->gameObject()->AddComponent<Image>();
    bg->SetColor(Color::white());
    InputField* field = rt->gameObject()->AddComponent<InputField>();
    field->SetTargetGraphic(bg);
    Label* hint = CreateLabel("Placeholder", rt, std::move(placeholder), 32, {0.5f, 0.5f, 0.5f, 1});
    hint->rectTransform()->Stretch();
    // The hint and the text below share the same insets, 440 by 72 inside the default 480 by 88,
    // so typed text starts where the hint stood. Change both together.
    hint->rectTransform()->SetOffsetMin({20, 8});
    hint->rectTransform()->SetOffsetMax({-20, -8});
    hint->SetAlignment(TextAnchor::MiddleLeft);
    hint->SetWordWrapping(false);
    Label* text = CreateLabel("Text", rt, "", 32, kText);
    text->rectTransform()->Stretch();
    text->rectTransform()->SetOffsetMin({20, 8});
    text->rectTransform()->SetOffsetMax({-20, -8});
    text->SetAlignment(TextAnchor::MiddleLeft);
    text->SetWordWrapping(false);
    field->SetTextComponent(text);
    field->SetPlaceholder(hint);
    return field;
}

Dropdown* UiFactory::CreateDropdown(std::string name, RectTransform* parent, const std::vector<std::string>& options) {
    return AddDropdown(Child(name, parent), options);
}

Dropdown* UiFactory::AddDropdown(RectTransform* rt, const std::vector<std::string>& options) {
    rt->SetSizeDelta({480, 88});
    Image* bg = rt->gameObject()->AddComponent<Image>();
    bg->SetColor(kWidget);
    Dropdown* dropdown = rt->gameObject()->AddComponent<Dropdown>();
    dropdown->SetTargetGraphic(bg);
    Label* caption = CreateLabel("Label", rt, "", 32, kText);
    caption->rectTransform()->Stretch();
    caption->rectTransform()->SetOffsetMin({20, 0});
    // The 72 on the right keeps the caption off the arrow. The arrow is 40 wide and placed 40 in
    // from the right edge, so with a centred pivot it covers 20 to 60 and leaves a gap of 12.
    caption->rectTransform()->SetOffsetMax({-72, 0});
    caption->SetAlignment(TextAnchor::MiddleLeft);
    caption->SetWordWrapping(false);
    RectTransform* arrow = Child("Arrow", rt);
    arrow->SetAnchors({1, 0.5f}, {1, 0.5f});
    arrow->SetSizeDelta({40, 40});
    arrow->SetAnchoredPosition({-40, 0});
    Image* arrowImage = arrow->gameObject()->AddComponent<Image>();
    arrowImage->SetColor(kText);
    arrowImage->SetRaycastTarget(false);
    dropdown->SetCaptionText(caption);
    dropdown->AddOptions(options);
    return dropdown;
}

ScrollRect* UiFactory::CreateScrollView(std::string name, RectTransform* parent, bool vertical, bool horizontal) {
    return AddScrollView(Child(name, parent), vertical, horizontal);
}

ScrollRect* UiFactory::AddScrollView(RectTransform* rt, bool vertical, bool horizontal) {
    rt->SetSizeDelta({600, 800});
    rt->gameObject()->AddComponent<Image>()->SetColor({1, 1, 1, 0.2f});
    ScrollRect* scroll = rt->gameObject()->AddComponent<ScrollRect>();
    scroll->vertical = vertical;
    scroll->horizontal = horizontal;
    RectTransform* viewport = Child("Viewport", rt);
    viewport->Stretch();
    // The mask sits on the viewport and not on `rt`, so it cuts the content while the background
    // image stays whole.
    viewport->gameObject()->AddComponent<RectMask>();
    viewport->gameObject()->AddComponent<Image>()->SetColor(Color::clear());
    RectTransform* content = Child("Content", viewport);
    if (vertical && !horizontal) {
        // The content spans the viewport's width and hangs from its top edge. With the pivot on
        // that edge too, a change of height moves the bottom and leaves the top in place.
        content->SetAnchors({0, 1}, {1, 1});
        content->SetPivot({0.5f, 1});
        content->SetSizeDelta({0, 800});
    } else if (horizontal && !vertical) {
        // The same turned on its side: full height, held at the left edge, growing to the right.
        content->SetAnchors({0, 0}, {0, 1});
        content->SetPivot({0, 0.5f});
        content->SetSizeDelta({600, 0});
    } else {
        // Scrolling both ways, or neither: the content is held by its top left corner and has a
        // size of its own on both axes, equal to the default view.
        content->SetAnchors({0, 1}, {0, 1});
        content->SetPivot({0, 1});
        content->SetSizeDelta({600, 800});
    }
    // Zero puts the pivot on the anchor, so the view opens at the start of its content.
    content->SetAnchoredPosition({0, 0});
    scroll->SetViewport(viewport);
    scroll->SetContent(content);
    return scroll;
}

}  // namespace engine::ui
