/*
 * Turns a tree of WidgetDecl values into objects under a root. For each declaration Make first
 * lets MakeKind create the widget and note in a Made which parts take colour, sprite, text and
 * children; the Apply functions then write the declared settings through those parts, and Make
 * goes on to the children. A setting that finds no matching part is reported with the widget's
 * path, and building continues. Toggles are joined to their groups in a last pass, since a toggle
 * may name a group that is declared after it.
 */
#include "engine/ui/WidgetBuilder.h"

#include "engine/GameObject.h"
#include "engine/SpriteLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LocalizeStringEvent.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SafeArea.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "engine/ui/WidgetDecl.h"

namespace engine::ui {

namespace {

// Lives for one BuildOnto call and is passed down the whole recursion. The screen name and the
// error list belong to the caller, so problems are added behind whatever the list already holds.
struct Context {
    const std::string& screen;
    std::vector<std::string>& errors;
    GameObject* root = nullptr;
    struct GroupLink {
        // Looked at again only in LinkGroups, after the declarations' own component callbacks have
        // run, hence a Ref that is tested there before use.
        Ref<Toggle> toggle;
        std::string group;  // path from the root
        std::string part;   // the toggle's own path
    };
    std::vector<GroupLink> groups;

    void Report(const std::string& path, const std::string& what) {
        errors.push_back(WidgetBuilder::Problem(screen, path, what));
    }
};

// What the kind's widget is made of: the graphic that takes the colour, the image that takes the
// sprite, the labels that take the text settings, and where children go.
struct Made {
    // MakeKind falls back to the image here when the kind sets no graphic of its own.
    Graphic* graphic = nullptr;
    Image* image = nullptr;
    // Holds no null once MakeKind has returned, so users need not test the entries.
    std::vector<Label*> labels;
    Label* textLabel = nullptr;  // the label that shows Text() and Key()
    // The widget's own rectangle, except for a scroll view, where it is the scrolled content.
    RectTransform* content = nullptr;
};

// Null when the child is missing or has no Image; a declared sprite is then reported by
// ApplyContent.
Image* ImageAt(RectTransform* rt, const char* path) {
    Transform* t = rt->transform().Find(path);
    return t ? t->gameObject()->GetComponent<Image>() : nullptr;
}

// Widgets are created with empty captions, because ApplyContent writes the text afterwards, either
// as given or through a localisation key.
Made MakeKind(const WidgetDecl& d, RectTransform* rt) {
    Made m;
    m.content = rt;
    switch (d.kind) {
        case WidgetKind::Rect: break;
        case WidgetKind::Canvas: UiFactory::AddCanvas(rt, d.sortingOrder); break;
        case WidgetKind::Image: m.image = UiFactory::AddImage(rt); break;
        case WidgetKind::Label: {
            Label* l = UiFactory::AddLabel(rt, "", d.textStyle.fontSize.value_or(36));
            m.graphic = l;
            m.labels = {l};
            m.textLabel = l;
            break;
        }
        case WidgetKind::Button: {
            Button* b = UiFactory::AddButton(rt, "");
            m.image = rt->gameObject()->GetComponent<Image>();
            m.textLabel = b->gameObject()->GetComponentInChildren<Label>(true);
            m.labels = {m.textLabel};
            break;
        }
        case WidgetKind::Toggle: {
            UiFactory::AddToggle(rt, "");
            m.image = ImageAt(rt, "Background");
            Transform* caption = rt->transform().Find("Label");
            m.textLabel = caption ? caption->gameObject()->GetComponent<Label>() : nullptr;
            m.labels = {m.textLabel};
            break;
        }
        case WidgetKind::Slider:
            UiFactory::AddSlider(rt);
            m.image = ImageAt(rt, "Background");
            break;
        case WidgetKind::InputField: {
            InputField* f = UiFactory::AddInputField(rt, "");
            m.image = rt->gameObject()->GetComponent<Image>();
            // Both labels take the text settings, so typed text and hint look alike. The text
            // label stays null because ApplyContent sets the text through the field.
            m.labels = {f->textComponent(), dynamic_cast<Label*>(f->placeholder())};
            break;
        }
        case WidgetKind::Dropdown: {
            Dropdown* dd = UiFactory::AddDropdown(rt, d.options.value_or(std::vector<std::string>{}));
            m.image = rt->gameObject()->GetComponent<Image>();
            // Only the look of the caption can be declared: with no text label set, a declared
            // text is reported.
            m.labels = {dd->captionText()};
            break;
        }
        case WidgetKind::ScrollView: {
            ScrollRect* s = UiFactory::AddScrollView(rt, d.scrollVertical, d.scrollHorizontal);
            m.image = rt->gameObject()->GetComponent<Image>();
            m.content = s->content();
            break;
        }
    }
    std::erase(m.labels, nullptr);
    // Still null for a plain rectangle or a canvas, which is how ApplyContent knows to report a
    // colour there.
    if (!m.graphic) m.graphic = m.image;
    return m;
}

// Writes only what the declaration gives; the rest stays as MakeKind left it. The offsets come
// after size and position, so they have the last word when a declaration gives both.
void ApplyRect(const WidgetDecl& d, RectTransform* rt) {
    if (d.anchorMin && d.anchorMax) rt->SetAnchors(*d.anchorMin, *d.anchorMax);
    else if (d.anchorMin) rt->SetAnchorMin(*d.anchorMin);
    else if (d.anchorMax) rt->SetAnchorMax(*d.anchorMax);
    if (d.pivot) rt->SetPivot(*d.pivot);
    if (d.size) rt->SetSizeDelta(*d.size);
    if (d.position) rt->SetAnchoredPosition(*d.position);
    if (d.offsetMin) rt->SetOffsetMin(*d.offsetMin);
    if (d.offsetMax) rt->SetOffsetMax(*d.offsetMax);
    if (d.scale) rt->transform().SetLocalScale({*d.scale, *d.scale, 1});
}

// The component goes on the label's own object, which may be a child of the widget. A text key and
// a placeholder key share the declaration's table and arguments.
void Localise(Label* label, const WidgetDecl& d, const std::string& entry) {
    label->gameObject()->AddComponent<LocalizeStringEvent>()->SetEntry(d.table, entry, d.arguments);
}

void ApplyContent(const WidgetDecl& d, const Made& m, RectTransform* rt, const std::string& path, Context& ctx) {
    if (d.color) {
        if (m.graphic) m.graphic->SetColor(*d.color);
        else ctx.Report(path, "a colour, but a " + std::string(d.kind == WidgetKind::Canvas ? "canvas" : "rectangle") +
                                  " has no graphic");
    }
    if (d.raycastTarget) {
        if (m.graphic) m.graphic->SetRaycastTarget(*d.raycastTarget);
        else ctx.Report(path, "a raycast switch, but no graphic");
    }
    // Image settings may come without a sprite; they then apply to the sprite the image already
    // has.
    if (!d.sprite.empty() || d.image) {
        if (!m.image) {
            ctx.Report(path, "a sprite or image setting, but no image");
        } else {
            // Must come before SetNativeSize below, which takes its size from the sprite.
            // ApplyRect has already run, so the native size is also set after any declared size.
            if (!d.sprite.empty()) m.image->SetSprite(SpriteLibrary::Resolve(d.sprite));
            if (d.image) {
                // The fill amount, origin and direction count only together with a fill method;
                // without one the image keeps its type and they are ignored.
                if (d.image->fillMethod) {
                    m.image->SetType(Image::Type::Filled);
                    m.image->SetFillMethod(*d.image->fillMethod);
                    m.image->SetFillAmount(d.image->fillAmount);
                    m.image->SetFillOrigin(d.image->fillOrigin);
                    m.image->SetFillClockwise(d.image->fillClockwise);
                }
                m.image->SetPreserveAspect(d.image->preserveAspect);
                if (d.image->nativeSize) m.image->SetNativeSize();
            }
        }
    }

    // Text and its look.
    auto* field = d.kind == WidgetKind::InputField ? rt->gameObject()->GetComponent<InputField>() : nullptr;
    if (field) {
        // Set without notifying, so filling in the initial text does not look like an edit to
        // listeners.
        if (d.text) field->SetTextWithoutNotify(*d.text);
        if (!d.key.empty()) ctx.Report(path, "a localisation key on an input field (its hint takes PlaceholderKey)");
        auto* hint = dynamic_cast<Label*>(field->placeholder());
        if (hint && d.placeholder) hint->SetText(*d.placeholder);
        // Comes after the plain placeholder, so with both given the localised entry is set up
        // last.
        if (hint && !d.placeholderKey.empty()) Localise(hint, d, d.placeholderKey);
    } else {
        if ((d.text || !d.key.empty()) && !m.textLabel) ctx.Report(path, "a text, but this kind shows none");
        if (m.textLabel && d.text) m.textLabel->SetText(*d.text);
        if (m.textLabel && !d.key.empty()) Localise(m.textLabel, d, d.key);
        if (d.placeholder || !d.placeholderKey.empty()) ctx.Report(path, "a placeholder, but no input field");
    }
    const WidgetDecl::TextStyle& s = d.textStyle;
    // Tests whether a setting was given, not its value: bold given as false still counts, and is
    // reported when there is no label.
    bool styled = s.fontSize || s.bold || s.alignment || s.wrap || s.autoSize || s.rightToLeft || s.color;
    if (styled && m.labels.empty()) ctx.Report(path, "text settings, but no label");
    for (Label* l : m.labels) {
        if (s.fontSize) l->SetFontSize(*s.fontSize);
        if (s.bold) l->SetBold(*s.bold);
        if (s.alignment) l->SetAlignment(*s.alignment);
        if (s.wrap) l->SetWordWrapping(*s.wrap);
        if (s.autoSize) {
            l->SetAutoSize(true);
            // The pair is smallest and largest size: {18, 36} lets the text shrink to 18 and grow
            // to 36.
            l->SetFontSizeMin(s.autoSize->first);
            l->SetFontSizeMax(s.autoSize->second);
        }
        if (s.rightToLeft) l->SetRightToLeftText(*s.rightToLeft);
        // On a label widget this is the same object that took the declaration's colour above, so
        // the text style's colour wins.
        if (s.color) l->SetColor(*s.color);
    }
}

// Looks for components on the object and does not ask for the kind, so one that was on the root
// before BuildOnto also takes its settings.
void ApplyWidget(const WidgetDecl& d, GameObject& o, const std::string& path, Context& ctx) {
    auto wrongKind = [&](const char* what, const char* wanted) {
        ctx.Report(path, std::string(what) + ", but it is no " + wanted);
    };
    if (d.interactable) {
        if (auto* s = o.GetComponent<Selectable>()) s->SetInteractable(*d.interactable);
        else wrongKind("an interactable switch", "button, toggle, slider, input field or drop-down");
    }
    auto* toggle = o.GetComponent<Toggle>();
    if (d.isOn) {
        if (toggle) toggle->SetIsOnWithoutNotify(*d.isOn);
        else wrongKind("an on state", "toggle");
    }
    if (d.inGroup) {
        // Only noted here, since the group's object may not exist yet; LinkGroups resolves it.
        if (toggle) ctx.groups.push_back({toggle, *d.inGroup, path});
        else wrongKind("a toggle group", "toggle");
    }
    // The group is added whenever the setting is given; its value decides only whether all toggles
    // may be off.
    if (d.toggleGroup) o.AddComponent<ToggleGroup>()->allowSwitchOff = *d.toggleGroup;

    auto* slider = o.GetComponent<Slider>();
    auto* dropdown = o.GetComponent<Dropdown>();
    if (d.range || d.wholeNumbers || d.direction) {
        if (!slider) {
            wrongKind("a range, whole numbers or a direction", "slider");
        } else {
            // Limits, whole numbers and direction go in before the value, so that the value meets
            // the final range: with 0 to 10 and a value of 7, both limits stand when 7 arrives.
            if (d.range) {
                slider->SetMinValue(d.range->first);
                slider->SetMaxValue(d.range->second);
            }
            if (d.wholeNumbers) slider->SetWholeNumbers(*d.wholeNumbers);
            if (d.direction) slider->SetDirection(*d.direction);
        }
    }
    if (d.value) {
        if (slider) slider->SetValueWithoutNotify(*d.value);
        else if (dropdown) dropdown->SetValueWithoutNotify(static_cast<int>(*d.value));
        else wrongKind("a value", "slider or drop-down");
    }
    // Nothing to apply here, as MakeKind has already passed the options to the drop-down; this
    // only reports them on other kinds.
    if (d.options && !dropdown) wrongKind("options", "drop-down");

    if (d.characterLimit || d.contentType || d.multiLine) {
        if (auto* f = o.GetComponent<InputField>()) {
            if (d.characterLimit) f->SetCharacterLimit(*d.characterLimit);
            if (d.contentType) f->SetContentType(*d.contentType);
            if (d.multiLine) f->SetLineType(*d.multiLine ? InputField::LineType::MultiLine : InputField::LineType::SingleLine);
        } else {
            wrongKind("input settings", "input field");
        }
    }
    if (d.movement) {
        if (auto* s = o.GetComponent<ScrollRect>()) s->movementType = *d.movement;
        else wrongKind("a movement type", "scroll view");
    }
}

// The layout group and the size fitter go on the content, so in a scroll view they act on the
// scrolled children. The layout element, canvas group, own canvas, mask and safe area go on the
// widget itself.
void ApplyLayout(const WidgetDecl& d, GameObject& o, RectTransform* content, const std::string& path, Context& ctx) {
    if (d.layout) {
        const WidgetDecl::LayoutBits& l = *d.layout;
        GameObject* host = content->gameObject();
        LayoutGroup* group = nullptr;
        if (l.kind == WidgetDecl::LayoutBits::Kind::Grid) {
            auto* g = host->AddComponent<GridLayoutGroup>();
            g->SetCellSize(l.cellSize);
            g->SetSpacing(l.cellSpacing);
            g->SetConstraint(l.constraint);
            g->SetConstraintCount(l.constraintCount);
            group = g;
        } else {
            // Any kind other than grid and row becomes a column. The cast is needed because
            // pointers to the two group classes have no common type of their own.
            HorizontalOrVerticalLayoutGroup* h =
                l.kind == WidgetDecl::LayoutBits::Kind::Row
                    ? static_cast<HorizontalOrVerticalLayoutGroup*>(host->AddComponent<HorizontalLayoutGroup>())
                    : host->AddComponent<VerticalLayoutGroup>();
            h->SetSpacing(l.spacing);
            h->SetChildControlWidth(l.controlWidth);
            h->SetChildControlHeight(l.controlHeight);
            h->SetChildForceExpandWidth(l.expandWidth);
            h->SetChildForceExpandHeight(l.expandHeight);
            h->SetReverseArrangement(l.reverse);
            group = h;
        }
        group->SetPadding(l.padding);
        group->SetChildAlignment(l.childAlignment);
    }
    if (d.fit) {
        auto* f = content->gameObject()->AddComponent<ContentSizeFitter>();
        f->SetHorizontalFit(d.fit->first);
        f->SetVerticalFit(d.fit->second);
    }
    if (d.element) {
        const WidgetDecl::ElementBits& e = *d.element;
        auto* le = o.AddComponent<LayoutElement>();
        le->SetMinWidth(e.minWidth);
        le->SetMinHeight(e.minHeight);
        le->SetPreferredWidth(e.preferredWidth);
        le->SetPreferredHeight(e.preferredHeight);
        le->SetFlexibleWidth(e.flexibleWidth);
        le->SetFlexibleHeight(e.flexibleHeight);
        le->SetIgnoreLayout(e.ignoreLayout);
    }
    if (d.group) {
        auto* g = o.AddComponent<CanvasGroup>();
        g->alpha = d.group->alpha;
        g->interactable = d.group->interactable;
        g->blocksRaycasts = d.group->blocksRaycasts;
    }
    if (d.ownCanvas) {
        // MakeKind has already given this kind its canvas and order, so no second one is added.
        if (d.kind == WidgetKind::Canvas) {
            ctx.Report(path, "an own canvas on a canvas (give w::Canvas its order)");
        } else {
            auto* c = o.AddComponent<Canvas>();
            c->SetOverrideSorting(true);
            c->SetSortingOrder(*d.ownCanvas);
        }
    }
    if (d.mask) o.AddComponent<RectMask>();
    if (d.safeArea) o.AddComponent<SafeArea>();
}

// The order matters: the Apply functions need the components and the parts found by MakeKind, and
// the children need the content to hang from. The path is empty for the root and otherwise runs
// from below it, as in "Window/Title".
void Make(const WidgetDecl& d, GameObject& o, const std::string& path, Context& ctx) {
    RectTransform* rt = RectTransform::Of(&o);
    Made m = MakeKind(d, rt);
    ApplyRect(d, rt);
    ApplyContent(d, m, rt, path, ctx);
    ApplyWidget(d, o, path, ctx);
    ApplyLayout(d, o, m.content, path, ctx);
    // These run when the widget's own settings are in place but before its declared children
    // exist, so they cannot look those up.
    for (const auto& add : d.components) add(o);

    std::string base = path.empty() ? "" : path + "/";
    if (m.content != rt) {
        // Children of a scroll view are its content's: their paths run through it.
        std::string inner;
        // Climbs from the content to the widget, putting each name in front. If the content is
        // "Content" inside "Viewport", the result is "Viewport/Content", and a child "Row" of
        // "List" is reported as "List/Viewport/Content/Row".
        for (Transform* t = &m.content->transform(); t && t != &o.transform(); t = t->parent())
            inner = inner.empty() ? t->gameObject()->name() : t->gameObject()->name() + "/" + inner;
        base += inner + "/";
    }
    for (const WidgetDecl& c : d.children) {
        // Created under its parent before Make runs on it, and in the order of declaration, so
        // siblings keep that order.
        RectTransform* child = RectTransform::Create(c.name, m.content);
        Make(c, *child->gameObject(), base + c.name, ctx);
    }
    // Left until last, so the widget and everything below it are set up before this declaration
    // switches it off.
    if (!d.active) o.SetActive(false);
}

// Must run after the whole tree is built. The on states were set earlier by ApplyWidget, so
// toggles join their groups with those states in place.
void LinkGroups(Context& ctx) {
    for (const Context::GroupLink& link : ctx.groups) {
        Toggle* t = link.toggle.get();
        if (!t) continue;
        // An empty group path means the root itself. Other paths start below the root, and one
        // into a scroll view has to pass through its content.
        Transform* host = link.group.empty() ? &ctx.root->transform() : ctx.root->transform().Find(link.group);
        // A path that leads to an object without a ToggleGroup is treated like a path that leads
        // nowhere: the toggle stays unlinked and is reported under its own path.
        ToggleGroup* g = host ? host->gameObject()->GetComponent<ToggleGroup>() : nullptr;
        if (g) t->SetGroup(g);
        else ctx.Report(link.part, "its toggle group \"" + link.group + "\" is not in the tree");
    }
}

}  // namespace

// For screen "Shop", part "Top/Buy" and "options" this gives: screen "Shop": part "Top/Buy":
// options. An empty path reads as the root.
std::string WidgetBuilder::Problem(const std::string& screen, const std::string& path, const std::string& what) {
    return "screen \"" + screen + "\": " + (path.empty() ? std::string("the root") : "part \"" + path + "\"") + ": " +
           what;
}

// Returns the new object even when problems were found; the caller has to look at the errors to
// learn of them.
GameObject* WidgetBuilder::Build(const WidgetDecl& decl, RectTransform* parent, const std::string& screen,
                                 std::vector<std::string>& errors) {
    RectTransform* rt = RectTransform::Create(decl.name, parent);
    BuildOnto(decl, *rt->gameObject(), screen, errors);
    return rt->gameObject();
}

// Adds to an object that already exists and keeps its name, because the root declaration's name is
// used only by Build.
void WidgetBuilder::BuildOnto(const WidgetDecl& decl, GameObject& root, const std::string& screen,
                              std::vector<std::string>& errors) {
    Context ctx{screen, errors, &root, {}};
    Make(decl, root, "", ctx);
    LinkGroups(ctx);
}

}  // namespace engine::ui
