/*
 * Declares the booster's preview, window and strip items as widget trees, registers them by name
 * and puts the preview and window into the scene. Each tree is paired with bindings that connect
 * controller fields to widgets by path, so names in a tree and paths in its bindings must change
 * together. Item templates are registered before the window, which looks them up by name when it
 * is built. Install then registers everything, makes the two objects, links their controllers to
 * each other and gives both to the hub.
 */
#include "progression/FactionBoosterTemplates.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LocalizeStringEvent.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenRegistry.h"
#include "engine/ui/TemplateParts.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/WidgetDecl.h"
#include "progression/FactionBlessingPreviewController.h"
#include "progression/FactionBlessingWindowController.h"
#include "progression/FactionBoosterItem.h"
#include "progression/FactionGroupItem.h"
#include "shell/ClockController.h"
#include "shell/ScrollToTarget.h"
#include "shell/TemplateKit.h"
#include "shell/UiCtrl.h"

namespace game {
namespace {

using namespace engine;
using namespace engine::ui;
using namespace engine::ui::parts;
namespace w = engine::ui::widget;
using kit::CentredText;

// The look of the booster screens.
struct Look {
    // Slightly see-through, so a little of the page behind the window still shows.
    static constexpr Color screen{0.1f, 0.12f, 0.19f, 0.96f};
    static constexpr Color card{0.2f, 0.24f, 0.34f, 1};
    static constexpr Color slot{0.29f, 0.34f, 0.46f, 1};
    static constexpr Color text{0.93f, 0.95f, 1, 1};
    static constexpr Color dim{0.68f, 0.73f, 0.84f, 1};
    static constexpr Color gold{1, 0.83f, 0.4f, 1};
    static constexpr Color locked{0.42f, 0.44f, 0.5f, 1};
    static constexpr Color marker{1, 0.83f, 0.4f, 0.9f};
};

// Each name serves both as the root widget's name and as the key in the registry, so the lookups
// below depend on these constants and not on repeated literals.
constexpr const char* kPreview = "FactionBlessingPreview";
constexpr const char* kWindow = "FactionBlessingWindow";
constexpr const char* kGroupItem = "FactionGroupItem";
constexpr const char* kBoosterItem = "FactionBoosterItem";

// The box is given as fractions of the parent, from min to max. The aspect is kept so a picture is
// not stretched to its box, and raycasts are off so it does not take touches meant for what lies
// under it.
WidgetDecl Picture(const std::string& name, Vector2 min, Vector2 max, Color color) {
    return Box(w::Image(name), min, max).Color(color).PreserveAspect().Raycast(false);
}

// A countdown label of the server clock (its ClockController, bound by Countdown below).
WidgetDecl CountdownLabel(const std::string& name, Vector2 min, Vector2 max, float size) {
    // The text starts empty because the clock on the same object writes it.
    return CentredText(name, min, max, "", size, Look::gold).Add<ClockController>();
}

// Binds the countdown at `path` to its own label; it runs without a clock hand.
void Countdown(ScreenTemplate& t, const std::string& path) {
    // The same path is used twice: once for the object that holds the clock and once for the label
    // it writes to, since both sit on one object. The path is captured by value because the
    // callback runs when the object is built, after this function has returned.
    t.BindAt(path, &ClockController::txtTime, path).OnBuilt([path](GameObject& root) {
        if (Transform* at = root.transform().Find(path))
            if (auto* clock = at->gameObject()->GetComponent<ClockController>()) clock->IsRunClock = false;
    });
}

// ---- Strip items ----------------------------------------------------------------------------------

ScreenTemplate ItemScreen(const char* name, float size, float inset) {
    // The inset is a fraction of the side, left free on all four edges. A size of 220 with 0.08
    // leaves 17.6 units at each edge and an icon of 184.8; 120 with 0.1 leaves 12 and an icon of
    // 96.
    WidgetDecl tree = w::Image(name).Size(size, size).Color(Look::slot).Children({
        Picture("icon", {inset, inset}, {1 - inset, 1 - inset}, Color::white()),
    });
    return ScreenTemplate(name, ScreenTemplate::Kind::Row, std::move(tree));
}

ScreenTemplate GroupItemScreen() {
    // The icon binding relies on the child name "icon" given in ItemScreen, which both strip items
    // share.
    return ItemScreen(kGroupItem, 220, 0.08f).Add<FactionGroupItem>().Bind(&FactionGroupItem::icon, "icon");
}

ScreenTemplate BoosterItemScreen() {
    return ItemScreen(kBoosterItem, 120, 0.1f).Add<FactionBoosterItem>().Bind(&FactionBoosterItem::icon, "icon");
}

// ---- Preview --------------------------------------------------------------------------------------

ScreenTemplate PreviewScreen() {
    // The icons: grey while locked or ended, the booster's pictures while it runs.
    WidgetDecl tree = w::Image(kPreview).Size(1000, 300).Color(Look::card).Children({
        Box(w::Rect("objLockIcons"), {0.03f, 0.1f}, {0.4f, 0.9f}).Children({
            Picture("LockGrouping", {0, 0}, {0.48f, 1}, Look::locked),
            Picture("LockBooster", {0.52f, 0}, {1, 1}, Look::locked),
        }),
        Box(w::Rect("objUnlockIcons"), {0.03f, 0.1f}, {0.4f, 0.9f}).Hidden().Children({
            Picture("imgGrouping", {0, 0}, {0.48f, 1}, Color::white()),
            Picture("imgBooster", {0.52f, 0}, {1, 1}, Color::white()),
        }),
        Box(w::Rect("objLock"), {0.42f, 0}, {0.97f, 1}).Children({
            CentredText("Caption", {0, 0.55f}, {1, 0.95f}, "تقویت گروه", 52, Look::text).Bold(),
            CentredText("lock_txtInfoUnlock", {0, 0.1f}, {1, 0.5f}, "", 44, Look::dim),
        }),
        Box(w::Rect("objUnlock"), {0.42f, 0}, {0.97f, 1}).Hidden().Children({
            CentredText("unlock_NameBooster", {0, 0.55f}, {1, 0.95f}, "", 52, Look::text).Bold()
                .Add<LocalizeStringEvent>(),
            CountdownLabel("txtTime", {0, 0.1f}, {1, 0.5f}, 44),
        }),
    });
    // The locked and unlocked groups share the same boxes and only the locked ones start visible,
    // so the controller must switch them in pairs or the two states overlap. Nested widgets are
    // bound by their full path from the root, for example "objUnlockIcons/imgGrouping".
    ScreenTemplate t = ScreenTemplate(kPreview, ScreenTemplate::Kind::Row, std::move(tree))
        .Add<FactionBlessingPreviewController>()
        .Bind(&FactionBlessingPreviewController::objLockIcons, "objLockIcons")
        .Bind(&FactionBlessingPreviewController::objUnlockIcons, "objUnlockIcons")
        .Bind(&FactionBlessingPreviewController::imgGrouping, "objUnlockIcons/imgGrouping")
        .Bind(&FactionBlessingPreviewController::imgBooster, "objUnlockIcons/imgBooster")
        .Bind(&FactionBlessingPreviewController::objLock, "objLock")
        .Bind(&FactionBlessingPreviewController::lock_txtInfoUnlock, "objLock/lock_txtInfoUnlock")
        .Bind(&FactionBlessingPreviewController::objUnlock, "objUnlock")
        .Bind(&FactionBlessingPreviewController::unlock_NameBooster, "objUnlock/unlock_NameBooster")
        .Bind(&FactionBlessingPreviewController::clockController, "objUnlock/txtTime");
    // The binding above gives the controller its clock; this one gives the clock its label. Both
    // are needed for the countdown to show.
    Countdown(t, "objUnlock/txtTime");
    return t;
}

// ---- Window ---------------------------------------------------------------------------------------

ScreenTemplate WindowScreen() {
    // The faction strip scrolls horizontally; its middle is marked, so the boosted faction lands
    // under the marker.
    WidgetDecl strip = w::ScrollView("ScrollFactionGroup", false, true).Anchors({0, 0.45f}, {1, 0.65f})
        .Offsets({0, 0}, {0, 0}).Color(Look::card).Row(24).Padding(24, 24, 20, 20).ControlChildren(false, false)
        .ExpandChildren(false, false).ChildAlign(TextAnchor::MiddleLeft).FitWidth();
    // Sits on the scroll view itself, because the window controller finds it by climbing two
    // parents from the strip's content.
    strip.Add<ScrollToTarget>();
    // The marker's left and right anchors are both 0.5, so its width comes from the offsets alone:
    // 4 units to each side make a bar 8 wide at the middle of the strip. It uses the strip's own
    // heights, 0.45 to 0.65, and must move with it.
    WidgetDecl tree = w::Panel(kWindow).Color(Look::screen).Children({
        CentredText("Title", {0.1f, 0.8f}, {0.9f, 0.88f}, "تقویت گروه", 68, Look::text).Bold(),
        CountdownLabel("txtTime", {0.1f, 0.72f}, {0.9f, 0.78f}, 48),
        std::move(strip),
        Picture("Marker", {0.5f, 0.45f}, {0.5f, 0.65f}, Look::marker).Offsets({-4, 0}, {4, 0}),
        Box(w::Rect("pivotFactionBooster"), {0.05f, 0.3f}, {0.95f, 0.4f}).Row(16).ControlChildren(false, false)
            .ExpandChildren(false, false).ChildAlign(TextAnchor::MiddleCenter),
        Box(w::Button("btnClose"), {0.3f, 0.1f}, {0.7f, 0.18f}).Text("بستن").Color(Look::slot).FontSize(48)
            .TextColor(Look::text).RightToLeft(),
    });
    // The Viewport and Content parts of these paths are not named in the tree above; they come
    // from the scroll view widget. The strip's content is bound twice, as the container for the
    // items and as the panel that the scroll moves.
    ScreenTemplate t = ScreenTemplate(kWindow, ScreenTemplate::Kind::Screen, std::move(tree))
        .Add<FactionBlessingWindowController>()
        .Bind(&FactionBlessingWindowController::clockController, "txtTime")
        .Bind(&FactionBlessingWindowController::pivotFactionGroup, "ScrollFactionGroup/Viewport/Content")
        .Bind(&FactionBlessingWindowController::pivotFactionBooster, "pivotFactionBooster")
        .BindAt("ScrollFactionGroup", &ScrollToTarget::scrollRect, "ScrollFactionGroup")
        .BindAt("ScrollFactionGroup", &ScrollToTarget::contentPanel, "ScrollFactionGroup/Viewport/Content");
    Countdown(t, "txtTime");
    // The item prefabs are set in a build callback because they come from the registry and not
    // from a widget of this tree, so a path binding cannot supply them.
    return t.OnBuilt([](GameObject& root) {
        auto* window = root.GetComponent<FactionBlessingWindowController>();
        window->prf_FactionGroupItemCollection = ScreenRegistry::AsPrefab(kGroupItem);
        window->prf_FactionBoosterItemCollection = ScreenRegistry::AsPrefab(kBoosterItem);
        // The window hides itself; it stays built for its preview to show again.
        Transform* at = root.transform().Find("btnClose");
        // A missing button leaves the window without a close action but still built.
        if (Button* close = at ? at->gameObject()->GetComponent<Button>() : nullptr)
            close->onClick.AddListener([ref = Ref<GameObject>(&root)] {
                // The listener holds a Ref and checks it on each press, so it does nothing once
                // the window object is gone.
                if (GameObject* o = ref.get()) o->SetActive(false);
            });
    });
}

// The strip items come first, so their names are known by the time a window is built.
void RegisterScreens() {
    ScreenRegistry::Register(GroupItemScreen());
    ScreenRegistry::Register(BoosterItemScreen());
    ScreenRegistry::Register(PreviewScreen());
    ScreenRegistry::Register(WindowScreen());
}

// Passes the registering function along with the name, giving the four getters below one shared
// way to the registry.
Prefab Registered(const char* name) { return kit::Registered(name, RegisterScreens); }

}  // namespace

Prefab FactionBoosterTemplates::Preview() { return Registered(kPreview); }
Prefab FactionBoosterTemplates::Window() { return Registered(kWindow); }
Prefab FactionBoosterTemplates::GroupItem() { return Registered(kGroupItem); }
Prefab FactionBoosterTemplates::BoosterItem() { return Registered(kBoosterItem); }

void FactionBoosterTemplates::Register() {
    RegisterScreens();
    // The elements of the braced list are const, so the loop takes a copy of each prefab and moves
    // that copy into the registration.
    for (Prefab prefab : {Preview(), Window(), GroupItem(), BoosterItem()}) Prefab::Register(std::move(prefab));
}

// Both parents and the hub must outlive the call's work, and registration has to come first
// because the two objects are made from the registered templates.
void FactionBoosterTemplates::Install(UiCtrl& hub, Transform* previewParent, Transform* windowParent) {
    Register();
    GameObject* previewObject = Preview().Instantiate(previewParent);
    GameObject* windowObject = Window().Instantiate(windowParent);
    // Hidden straight after it is made; the window's Init activates the object again when it is
    // opened.
    windowObject->SetActive(false);
    // The templates add these two controllers to their roots, which is why the lookups are used
    // without a check. Removing either Add would leave a null pointer to be written through below.
    auto* preview = previewObject->GetComponent<FactionBlessingPreviewController>();
    auto* window = windowObject->GetComponent<FactionBlessingWindowController>();
    // The links go both ways: the window reads the booster's state from the preview, and the
    // preview can reach the window to open it.
    preview->window = window;
    window->preview = preview;
    hub.FactionBlessingPreviewController = preview;
    hub.FactionBlessingWindowController = window;
}

}  // namespace game
