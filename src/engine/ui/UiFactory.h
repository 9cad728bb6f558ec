#pragma once
// Builds ready-made widget trees with sensible defaults (sizes for a 1080 x 1920 screen), the
// way screens and tests put their UI together: a canvas, panels, labels, buttons, toggles,
// sliders, input fields, drop-downs and scroll views. Each returns the widget's main component;
// its parts are children with fixed names ("Text", "Placeholder", "Viewport/Content", ...). The
// Add forms make the same widget on an object that already has its rectangle (the widget
// builder and object templates, whose root object exists before its widget).
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/Sprite.h"

namespace engine::ui {

class Canvas;
class RectTransform;
class Image;
class Label;
class Button;
class Toggle;
class Slider;
class InputField;
class Dropdown;
class ScrollRect;

class UiFactory {
public:
    // A root canvas scaled to fit the game's reference resolution.
    static Canvas* CreateCanvas(std::string name = "Canvas", int sortingOrder = 0);
    // An image filling its parent.
    static Image* CreatePanel(std::string name, RectTransform* parent, Color color = {1, 1, 1, 0.4f});
    static Image* CreateImage(std::string name, RectTransform* parent, SpritePtr sprite = nullptr,
                              Color color = Color::white());
    static Label* CreateLabel(std::string name, RectTransform* parent, std::string text, float fontSize = 36,
                              Color color = {0.1f, 0.1f, 0.1f, 1});
    // A button with a centred caption label "Text".
    static Button* CreateButton(std::string name, RectTransform* parent, std::string caption);
    // A toggle with "Background/Checkmark" and a caption "Label".
    static Toggle* CreateToggle(std::string name, RectTransform* parent, std::string caption);
    // A slider with "Background", "Fill Area/Fill" and "Handle Slide Area/Handle".
    static Slider* CreateSlider(std::string name, RectTransform* parent);
    // An input field with the labels "Placeholder" and "Text".
    static InputField* CreateInputField(std::string name, RectTransform* parent, std::string placeholder);
    // A drop-down with the caption "Label" and an "Arrow".
    static Dropdown* CreateDropdown(std::string name, RectTransform* parent, const std::vector<std::string>& options);
    // A scroll view with "Viewport" (masked) and "Viewport/Content".
    static ScrollRect* CreateScrollView(std::string name, RectTransform* parent, bool vertical = true,
                                        bool horizontal = false);

    // ---- The same widgets on an existing rectangle (its object keeps its name and parent) ----
    static Canvas* AddCanvas(RectTransform* rect, int sortingOrder = 0);
    static Image* AddImage(RectTransform* rect, SpritePtr sprite = nullptr, Color color = Color::white());
    static Label* AddLabel(RectTransform* rect, std::string text, float fontSize = 36,
                           Color color = {0.1f, 0.1f, 0.1f, 1});
    static Button* AddButton(RectTransform* rect, std::string caption);
    static Toggle* AddToggle(RectTransform* rect, std::string caption);
    static Slider* AddSlider(RectTransform* rect);
    static InputField* AddInputField(RectTransform* rect, std::string placeholder);
    static Dropdown* AddDropdown(RectTransform* rect, const std::vector<std::string>& options);
    static ScrollRect* AddScrollView(RectTransform* rect, bool vertical = true, bool horizontal = false);
};

}  // namespace engine::ui
