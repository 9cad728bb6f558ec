#pragma once
// A widget tree declared as data: what each object of a screen is (its kind), where it sits
// (anchors, pivot, size, position), what it shows (text or a localisation key, sprite, colour),
// the widget's own settings, its layout and its children. WidgetBuilder makes the objects;
// ScreenTemplate names a tree, adds its controller and binds its parts.
//
// ---- Declaring a screen: a guide -----------------------------------------------------------
//
// What a screen is. Every screen, popup and list row of the client is a ScreenTemplate registered
// by name in ScreenRegistry, the way the boards' object templates are registered: a tree of
// WidgetDecl, the components its root carries (its controller), and the parts of the tree bound
// into the controller's fields. Nothing is built until the scene asks: PageStack::Push builds a
// page on its first push, ScreenRegistry::Build makes a new instance (rows, lists), and
// ScreenRegistry::AsPrefab hands a row to the code that copies it (pools, lists).
//
// Declaring the tree. With `namespace w = engine::ui::widget;` a tree reads as the screen looks:
//
//     w::Image("Panel").Anchor({0.5f, 0.5f}).Size(900, 1100).Color({0.15f, 0.18f, 0.27f, 1})
//         .Column(24).Padding(40, 40, 40, 40).ExpandChildren(true, false)
//         .Children({
//             w::Label("Title").Key("msg_Title_LevelUp").FontSize(56).Bold().Align(TextAnchor::MiddleCenter),
//             w::Label("txtLvl").FontSize(96).PreferHeight(140),
//             w::Button("Close").Key("btn_Ok").PreferHeight(110),
//         })
//
// A maker (w::Rect, w::Image, w::Panel, w::Label, w::Button, w::Toggle, w::Slider, w::Input,
// w::Dropdown, w::ScrollView, w::Canvas) gives the kind and the object's name; the calls after it
// set only what differs from the toolkit's defaults (UiFactory's sizes and colours). Settings that
// belong to another kind (options on a label, a sprite on a bare rectangle) are reported when the
// tree is built. The widget's label (a button's caption, an input field's text and placeholder)
// takes the text settings; a scroll view takes its layout group, size fitter and children on its
// content ("Viewport/Content"), so a list is declared like a column.
//
// Names and paths. A part is found by its path of names from the screen's root ("Panel/Close");
// keep sibling names unique and use the field names the game's code already knows (txtLvl,
// btnClose), so a binding reads as the field it fills.
//
// The controller and its fields. The template adds the controller to the root and binds parts:
//
//     ScreenRegistry::Register(
//         ScreenTemplate("WindowLevelUP", ScreenTemplate::Kind::Popup, LevelUpTree())
//             .Add<WindowLevelUP>()
//             .Bind(&WindowLevelUP::txtLvl, "Panel/txtLvl")
//             .Bind(&WindowLevelUP::txtPrize, "Panel/txtPrize")
//             .Close("Panel/Close")
//             .OnBuilt(UiCtrl::Publish(&UiCtrl::windowLevelUP)));
//
// BindAt(ownerPath, field, path) fills a field of a component further down the tree (a panel's
// own controller, added with WidgetDecl::Add). Bind checks the part's type against the field's
// (`Ref<Label>` wants a Label on that object, `Ref<GameObject>` any object) and reports a missing
// part or a wrong type with the screen's name and the part's path. Parts are bound before the root's components wake, so the controller's
// Awake finds its fields filled; a page declared Hidden() wakes on its first show. OnBuilt hooks
// run after binding: the shell's hub fills its field there (UiCtrl::Publish), so code that says
// UiCtrl::ins->windowLevelUP keeps working. Listeners of buttons are wired in the controller's
// Awake, from its bound fields, not in the tree.
//
// Pages. PageStack pushes and pops pages by name; changes apply at the end of the frame, so a
// page may pop itself from its own button. A template's Close(path) makes that button pop the
// page. Components of a page's root that implement IStackPage hear OnPageShown and OnPageHidden.
// A Screen covers the pages below it (they are hidden while it is on top); a Popup does not.
// Layer(name) puts the page under a layer the shell registered (PageStack::SetLayer); a page whose
// root is a canvas stands on its own. The back key goes to the handler the shell installs
// (PageStack::SetBackHandler).
//
// Rows. A Kind::Row template is a list's row or a widget copied many times: the list builds it
// under its content with ScreenRegistry::Build, or a pool copies ScreenRegistry::AsPrefab.
//
// Registering. Each subsystem keeps its screens' declarations in one source per screen and one
// Register() that registers them (BattleScreens::Register); the client's list of every group is
// ClientScreens::RegisterAll (app/), which the test of every screen and `--screen` use; a scene
// assembly (MatchScene, MenuScene) makes sure its groups are registered before it builds (the
// deck buttons register the battle's group when first asked for). A screen must build on its
// own: give the template a Stage() when it needs something around it (a locale, a manager), and
// let its controller cope with managers that are absent.
//
// Checked for every screen. The registry test builds every registered template headless and
// fails on any error logged, an empty bound field or a close control that does not close;
// `mergedefence --screen NAME --screenshot out.png` renders one for review.
//
// Why C++ and not JSON. Trees are C++ values: the compiler checks the field names, kinds and
// enumerations of every declaration, Bind checks a field's type against its part's, the tree
// sits next to the controller it is bound into, and a screen can compute its parts (a row per
// slot) with ordinary code. What JSON would add, editing a screen without rebuilding, costs little
// here: ccache rebuilds one declaration source in seconds and `--screen` shows the result.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectOffset.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextAnchor.h"

namespace engine::ui {

enum class WidgetKind { Rect, Canvas, Image, Label, Button, Toggle, Slider, InputField, Dropdown, ScrollView };

// Settings of a declared widget by group (unset: the toolkit's default). They stand outside
// WidgetDecl so their member defaults are complete where the declaration keeps them optional.
struct WidgetTextStyle {
    std::optional<float> fontSize;
    std::optional<bool> bold;
    std::optional<TextAnchor> alignment;
    std::optional<bool> wrap;
    std::optional<std::pair<float, float>> autoSize;  // smallest and largest size
    std::optional<bool> rightToLeft;
    std::optional<engine::Color> color;
};
struct WidgetImageBits {
    std::optional<Image::FillMethod> fillMethod;
    float fillAmount = 1;
    int fillOrigin = 0;
    bool fillClockwise = true;
    bool preserveAspect = false;
    bool nativeSize = false;
};
struct WidgetLayoutBits {
    enum class Kind { Row, Column, Grid } kind = Kind::Column;
    float spacing = 0;
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;
    bool controlWidth = true, controlHeight = true;
    bool expandWidth = true, expandHeight = true;
    bool reverse = false;
    Vector2 cellSize{100, 100}, cellSpacing{0, 0};
    GridLayoutGroup::Constraint constraint = GridLayoutGroup::Constraint::Flexible;
    int constraintCount = 2;
};
struct WidgetElementBits {
    float minWidth = -1, minHeight = -1;
    float preferredWidth = -1, preferredHeight = -1;
    float flexibleWidth = -1, flexibleHeight = -1;
    bool ignoreLayout = false;
};
struct WidgetGroupBits {
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
};

struct WidgetDecl {
    using TextStyle = WidgetTextStyle;
    using ImageBits = WidgetImageBits;
    using LayoutBits = WidgetLayoutBits;
    using ElementBits = WidgetElementBits;
    using GroupBits = WidgetGroupBits;

    // ---- What the object is ----
    std::string name;
    WidgetKind kind = WidgetKind::Rect;
    bool active = true;

    // ---- Its rectangle ----
    std::optional<Vector2> anchorMin, anchorMax, pivot, size, position, offsetMin, offsetMax;
    std::optional<float> scale;

    // ---- What it shows ----
    std::optional<std::string> text;  // literal text (caption, label, field text)
    std::string key;                  // localisation entry; wins over text
    std::string table = "UI";
    std::vector<std::string> arguments;
    std::optional<std::string> placeholder;
    std::string placeholderKey;
    std::string sprite;  // picture address "Group/Name[Key]"
    std::optional<engine::Color> color;
    std::optional<bool> raycastTarget;
    TextStyle textStyle;
    std::optional<ImageBits> image;

    // ---- The widget's own settings ----
    std::optional<bool> interactable;
    std::optional<bool> isOn;
    std::optional<bool> toggleGroup;     // a ToggleGroup here; the value allows switching all off
    std::optional<std::string> inGroup;  // a toggle's group: the path of its object from the root ("": the root)
    std::optional<std::pair<float, float>> range;
    std::optional<float> value;  // a slider's value, a drop-down's option index
    std::optional<bool> wholeNumbers;
    std::optional<Slider::Direction> direction;
    std::optional<int> characterLimit;
    std::optional<InputField::ContentType> contentType;
    std::optional<bool> multiLine;
    std::optional<std::vector<std::string>> options;
    bool scrollVertical = true, scrollHorizontal = false;
    std::optional<ScrollRect::MovementType> movement;

    // ---- Layout and grouping ----
    std::optional<LayoutBits> layout;
    std::optional<std::pair<ContentSizeFitter::FitMode, ContentSizeFitter::FitMode>> fit;
    std::optional<ElementBits> element;
    std::optional<GroupBits> group;
    std::optional<int> ownCanvas;  // a nested canvas with its own sort order (root canvases: w::Canvas)
    int sortingOrder = 0;          // a root canvas's order
    bool mask = false;
    bool safeArea = false;
    std::vector<std::function<void(GameObject&)>> components;

    std::vector<WidgetDecl> children;

    // ---- Rectangle ----
    WidgetDecl& Anchors(Vector2 min, Vector2 max) { anchorMin = min; anchorMax = max; return *this; }
    // Both anchors at one point of the parent (and the pivot there, unless set apart).
    WidgetDecl& Anchor(Vector2 at) { anchorMin = anchorMax = at; if (!pivot) pivot = at; return *this; }
    WidgetDecl& Pivot(Vector2 p) { pivot = p; return *this; }
    WidgetDecl& Size(float w, float h) { size = Vector2{w, h}; return *this; }
    WidgetDecl& At(float x, float y) { position = Vector2{x, y}; return *this; }
    // Fills the parent, `inset` in from each edge.
    WidgetDecl& Stretch(float inset = 0) { return Stretch(inset, inset, inset, inset); }
    WidgetDecl& Stretch(float left, float bottom, float right, float top) {
        anchorMin = Vector2{0, 0};
        anchorMax = Vector2{1, 1};
        offsetMin = Vector2{left, bottom};
        offsetMax = Vector2{-right, -top};
        return *this;
    }
    WidgetDecl& Offsets(Vector2 min, Vector2 max) { offsetMin = min; offsetMax = max; return *this; }
    WidgetDecl& Scale(float s) { scale = s; return *this; }
    // Built inactive: shown later by its code or its page.
    WidgetDecl& Hidden() { active = false; return *this; }

    // ---- Content ----
    WidgetDecl& Text(std::string t) { text = std::move(t); return *this; }
    WidgetDecl& Key(std::string entry, std::vector<std::string> args = {}) {
        key = std::move(entry);
        arguments = std::move(args);
        return *this;
    }
    WidgetDecl& Table(std::string name) { table = std::move(name); return *this; }
    WidgetDecl& Placeholder(std::string t) { placeholder = std::move(t); return *this; }
    WidgetDecl& PlaceholderKey(std::string entry) { placeholderKey = std::move(entry); return *this; }
    WidgetDecl& Sprite(std::string address) { sprite = std::move(address); return *this; }
    // The colour of the widget's graphic (a button's, a field's or a scroll view's background).
    WidgetDecl& Color(engine::Color c) { color = c; return *this; }
    WidgetDecl& Raycast(bool on) { raycastTarget = on; return *this; }

    // ---- Text (a label, or the widget's label) ----
    WidgetDecl& FontSize(float s) { textStyle.fontSize = s; return *this; }
    WidgetDecl& Bold(bool on = true) { textStyle.bold = on; return *this; }
    WidgetDecl& Align(TextAnchor a) { textStyle.alignment = a; return *this; }
    WidgetDecl& NoWrap() { textStyle.wrap = false; return *this; }
    WidgetDecl& AutoSize(float min, float max) { textStyle.autoSize = std::pair{min, max}; return *this; }
    WidgetDecl& RightToLeft(bool on = true) { textStyle.rightToLeft = on; return *this; }
    WidgetDecl& TextColor(engine::Color c) { textStyle.color = c; return *this; }

    // ---- Image ----
    WidgetDecl& Filled(Image::FillMethod method, float amount, int origin = 0, bool clockwise = true) {
        ImageBits& b = ImageOf();
        b.fillMethod = method;
        b.fillAmount = amount;
        b.fillOrigin = origin;
        b.fillClockwise = clockwise;
        return *this;
    }
    WidgetDecl& PreserveAspect() { ImageOf().preserveAspect = true; return *this; }
    WidgetDecl& NativeSize() { ImageOf().nativeSize = true; return *this; }

    // ---- Widgets ----
    WidgetDecl& Interactable(bool on) { interactable = on; return *this; }
    WidgetDecl& On(bool on = true) { isOn = on; return *this; }
    WidgetDecl& ToggleGroup(bool allowSwitchOff = false) { toggleGroup = allowSwitchOff; return *this; }
    WidgetDecl& InGroup(std::string pathFromRoot) { inGroup = std::move(pathFromRoot); return *this; }
    WidgetDecl& Range(float min, float max) { range = std::pair{min, max}; return *this; }
    WidgetDecl& Value(float v) { value = v; return *this; }
    WidgetDecl& WholeNumbers(bool on = true) { wholeNumbers = on; return *this; }
    WidgetDecl& Direction(Slider::Direction d) { direction = d; return *this; }
    WidgetDecl& CharacterLimit(int n) { characterLimit = n; return *this; }
    WidgetDecl& Content(InputField::ContentType t) { contentType = t; return *this; }
    WidgetDecl& MultiLine(bool on = true) { multiLine = on; return *this; }
    WidgetDecl& Options(std::vector<std::string> texts) { options = std::move(texts); return *this; }
    WidgetDecl& Movement(ScrollRect::MovementType m) { movement = m; return *this; }

    // ---- Layout group (on a scroll view: on its content) ----
    WidgetDecl& Row(float spacing = 0) { LayoutOf(LayoutBits::Kind::Row).spacing = spacing; return *this; }
    WidgetDecl& Column(float spacing = 0) { LayoutOf(LayoutBits::Kind::Column).spacing = spacing; return *this; }
    WidgetDecl& Grid(Vector2 cell, Vector2 spacing = {}) {
        LayoutBits& l = LayoutOf(LayoutBits::Kind::Grid);
        l.cellSize = cell;
        l.cellSpacing = spacing;
        return *this;
    }
    WidgetDecl& Padding(float left, float right, float top, float bottom) {
        LayoutOf().padding = {left, right, top, bottom};
        return *this;
    }
    WidgetDecl& ChildAlign(TextAnchor a) { LayoutOf().childAlignment = a; return *this; }
    WidgetDecl& ExpandChildren(bool width, bool height) {
        LayoutOf().expandWidth = width;
        LayoutOf().expandHeight = height;
        return *this;
    }
    WidgetDecl& ControlChildren(bool width, bool height) {
        LayoutOf().controlWidth = width;
        LayoutOf().controlHeight = height;
        return *this;
    }
    WidgetDecl& Reverse(bool on = true) { LayoutOf().reverse = on; return *this; }
    WidgetDecl& FixedColumns(int n) { return Constrain(GridLayoutGroup::Constraint::FixedColumnCount, n); }
    WidgetDecl& FixedRows(int n) { return Constrain(GridLayoutGroup::Constraint::FixedRowCount, n); }

    // ---- Size fitter (on a scroll view: on its content) ----
    WidgetDecl& Fit(ContentSizeFitter::FitMode horizontal, ContentSizeFitter::FitMode vertical) {
        fit = std::pair{horizontal, vertical};
        return *this;
    }
    WidgetDecl& FitHeight() { return Fit(ContentSizeFitter::FitMode::Unconstrained, ContentSizeFitter::FitMode::PreferredSize); }
    WidgetDecl& FitWidth() { return Fit(ContentSizeFitter::FitMode::PreferredSize, ContentSizeFitter::FitMode::Unconstrained); }

    // ---- Size in a parent's layout (-1 leaves a value to the content) ----
    WidgetDecl& MinSize(float w, float h) { ElementOf().minWidth = w; ElementOf().minHeight = h; return *this; }
    WidgetDecl& PreferWidth(float w) { ElementOf().preferredWidth = w; return *this; }
    WidgetDecl& PreferHeight(float h) { ElementOf().preferredHeight = h; return *this; }
    WidgetDecl& FlexWidth(float w) { ElementOf().flexibleWidth = w; return *this; }
    WidgetDecl& FlexHeight(float h) { ElementOf().flexibleHeight = h; return *this; }
    WidgetDecl& IgnoreLayout() { ElementOf().ignoreLayout = true; return *this; }

    // ---- Grouping, canvases, masks ----
    WidgetDecl& Group(float alpha, bool isInteractable = true, bool blocksRaycasts = true) {
        group = GroupBits{alpha, isInteractable, blocksRaycasts};
        return *this;
    }
    WidgetDecl& OwnCanvas(int order) { ownCanvas = order; return *this; }
    WidgetDecl& Mask() { mask = true; return *this; }
    WidgetDecl& SafeArea() { safeArea = true; return *this; }
    // A component of the game's on this object (one the toolkit does not know).
    template <class T>
    WidgetDecl& Add() {
        components.push_back([](GameObject& o) { o.AddComponent<T>(); });
        return *this;
    }

    WidgetDecl& Children(std::vector<WidgetDecl> list) {
        for (WidgetDecl& c : list) children.push_back(std::move(c));
        return *this;
    }

private:
    ImageBits& ImageOf() {
        if (!image) image.emplace();
        return *image;
    }
    LayoutBits& LayoutOf() {
        if (!layout) layout.emplace();
        return *layout;
    }
    LayoutBits& LayoutOf(LayoutBits::Kind k) {
        LayoutOf().kind = k;
        return *layout;
    }
    ElementBits& ElementOf() {
        if (!element) element.emplace();
        return *element;
    }
    WidgetDecl& Constrain(GridLayoutGroup::Constraint c, int n) {
        LayoutOf().constraint = c;
        LayoutOf().constraintCount = n;
        return *this;
    }
};

// The makers: the kind and the name; the settings follow as calls.
namespace widget {
inline WidgetDecl Make(std::string name, WidgetKind kind) {
    WidgetDecl d;
    d.name = std::move(name);
    d.kind = kind;
    return d;
}
// A bare rectangle (a container, a layout row).
inline WidgetDecl Rect(std::string name) { return Make(std::move(name), WidgetKind::Rect); }
// A root canvas scaled to the reference screen, with its sort order.
inline WidgetDecl Canvas(std::string name, int sortingOrder = 0) {
    WidgetDecl d = Make(std::move(name), WidgetKind::Canvas);
    d.sortingOrder = sortingOrder;
    return d;
}
inline WidgetDecl Image(std::string name) { return Make(std::move(name), WidgetKind::Image); }
// An image that fills its parent.
inline WidgetDecl Panel(std::string name) {
    WidgetDecl d = Image(std::move(name));
    d.Stretch();
    return d;
}
inline WidgetDecl Label(std::string name) { return Make(std::move(name), WidgetKind::Label); }
// A button with its caption label "Text".
inline WidgetDecl Button(std::string name) { return Make(std::move(name), WidgetKind::Button); }
// A toggle with "Background/Checkmark" and its caption "Label".
inline WidgetDecl Toggle(std::string name) { return Make(std::move(name), WidgetKind::Toggle); }
// A slider with "Background", "Fill Area/Fill" and "Handle Slide Area/Handle".
inline WidgetDecl Slider(std::string name) { return Make(std::move(name), WidgetKind::Slider); }
// An input field with the labels "Placeholder" and "Text".
inline WidgetDecl Input(std::string name) { return Make(std::move(name), WidgetKind::InputField); }
// A drop-down with its caption "Label" and an "Arrow".
inline WidgetDecl Dropdown(std::string name) { return Make(std::move(name), WidgetKind::Dropdown); }
// A scroll view with a masked "Viewport" and its "Viewport/Content", where its children go.
inline WidgetDecl ScrollView(std::string name, bool vertical = true, bool horizontal = false) {
    WidgetDecl d = Make(std::move(name), WidgetKind::ScrollView);
    d.scrollVertical = vertical;
    d.scrollHorizontal = horizontal;
    return d;
}
}  // namespace widget

}  // namespace engine::ui
