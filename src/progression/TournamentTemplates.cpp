/*
 * Builds the tournament screens in code: each builder declares a widget tree, adds components to
 * it and binds their fields to widgets by path. RegisterScreens enters the finished templates in
 * ScreenRegistry, and the public accessors fetch them by name as prefabs. Install registers
 * everything, creates the list, window and information popup hidden under a parent, and hands them
 * to the hub. Names tie the parts together, so a renamed widget must be renamed in its Bind,
 * BindAt, OnClick and Close paths as well.
 */
#include "progression/TournamentTemplates.h"

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenRegistry.h"
#include "engine/ui/TemplateParts.h"
#include "engine/ui/WidgetDecl.h"
#include "progression/TournamentClassicAfterBuy.h"
#include "progression/TournamentClassicBeforeBuy.h"
#include "progression/TournamentClassicCTRL.h"
#include "progression/TournamentClassicLock.h"
#include "progression/TournamentClassicPage.h"
#include "progression/TournamentClassicPrizeStatus.h"
#include "progression/TournamentClassicWinLoseStatus.h"
#include "progression/WindowTournamentClassic.h"
#include "shell/NodeProgress.h"
#include "shell/ProgresController.h"
#include "shell/TemplateKit.h"
#include "shell/UiCtrl.h"
#include "shop/ItemReward.h"

namespace game {
namespace {

using namespace engine;
using namespace engine::ui;
namespace w = engine::ui::widget;

// The look of the tournament screens.
struct Look {
    // Also colours the divider lines of the win bar, which makes them look like gaps, and the
    // caption on the gold prize button.
    static constexpr Color screen{0.11f, 0.13f, 0.2f, 1};
    static constexpr Color card{0.2f, 0.24f, 0.34f, 1};
    static constexpr Color slot{0.29f, 0.34f, 0.46f, 1};
    static constexpr Color text{0.93f, 0.95f, 1, 1};
    static constexpr Color dim{0.68f, 0.73f, 0.84f, 1};
    static constexpr Color gold{1, 0.83f, 0.4f, 1};
    static constexpr Color loss{0.9f, 0.28f, 0.3f, 1};
    static constexpr Color ring{0.42f, 0.2f, 0.24f, 1};
    static constexpr Color battle{0.25f, 0.66f, 0.39f, 1};
    // Black at 55 percent opacity, so a locked card stays visible underneath.
    static constexpr Color cover{0, 0, 0, 0.55f};
};

// Each of these names serves as the root widget, the template's name and the key for the lookup.
// Sharing a constant keeps the three equal.
constexpr const char* kList = "TournamentClassicList";
constexpr const char* kWindow = "WindowTournamentClassic";
constexpr const char* kInfo = "TournamentClassicInfo";
constexpr const char* kPage = "TournamentClassicPage";
constexpr const char* kReward = "ItemReward";

using engine::ui::parts::Box;
using engine::ui::parts::Text;

WidgetDecl Action(const std::string& name, Vector2 min, Vector2 max, const std::string& caption, Color color,
                  float size = 44) {
    return kit::BoldButton(name, min, max, caption, color, size, Look::text);
}

// A row that lines its children up from the right, each at its own size.
WidgetDecl Row(const std::string& name, Vector2 min, Vector2 max, float spacing) {
    // Aligning to the right and reversing the order puts the first child at the right edge and
    // later ones to its left, matching the right-to-left text.
    return Box(w::Rect(name), min, max).Row(spacing).ControlChildren(false, false).ExpandChildren(false, false)
        .ChildAlign(TextAnchor::MiddleRight).Reverse();
}

WidgetDecl Icon(const std::string& name, Vector2 min, Vector2 max) {
    // Takes no raycasts, so a tap on the picture reaches the button it lies on.
    return Box(w::Image(name), min, max).PreserveAspect().Raycast(false);
}

// A button of the screen (at `path`) that calls an action of a component of the root.
template <class T>
void OnClick(GameObject& root, const std::string& path, void (T::*action)()) {
    // An empty path stands for the root itself. The button is looked up at the path, but the
    // component that receives the call is taken from the root.
    Transform* at = root.transform().Find(path);
    Button* button = at ? at->gameObject()->GetComponent<Button>() : nullptr;
    T* target = root.GetComponent<T>();
    // A wrong path or a missing component connects nothing and reports nothing, so a dead button
    // is a reason to check the path first.
    if (!button || !target) return;
    // The listener keeps a Ref instead of the bare pointer, so a click after the component is
    // destroyed does nothing.
    button->onClick.AddListener([ref = Ref<T>(target), action] {
        if (T* t = ref.get()) (t->*action)();
    });
}

// A marker: a ring of `size` and its filled mark (the first child), hidden until filled.
WidgetDecl Marker(const char* name, float size, float markSize, Color ring, Color mark) {
    // The mark is centred in the ring: sizes 64 and 48 leave a rim of 8 on each side, 36 and 25
    // one of 5.5. Fill has to remain the first child, as that is how the mark is identified.
    return w::Image(name).Size(size, size).Color(ring).Children({
        w::Image("Fill").Anchors({0.5f, 0.5f}, {0.5f, 0.5f}).Size(markSize, markSize).Color(mark).Hidden(),
    });
}

// ---- Reward view --------------------------------------------------------------------------------

ScreenTemplate RewardScreen() {
    WidgetDecl tree = w::Image(kReward).Size(140, 170).Color(Look::slot).Children({
        Icon("imgIcon", {0.12f, 0.32f}, {0.88f, 0.94f}),
        Text("txtValue", {0, 0.02f}, {1, 0.32f}, "0", 34, Look::text, TextAnchor::MiddleCenter),
    });
    // The button goes on the root, which makes the whole tile clickable. The empty paths for
    // btnSelf and OnClick below depend on that.
    tree.Add<Button>();
    return ScreenTemplate(kReward, ScreenTemplate::Kind::Row, std::move(tree))
        .Add<ItemReward>()
        .Bind(&ItemReward::imgIcon, "imgIcon")
        .Bind(&ItemReward::txtValue, "txtValue")
        .Bind(&ItemReward::btnSelf, "")
        .OnBuilt([](GameObject& root) { OnClick(root, "", &ItemReward::ClickShowDetail); });
}

// ---- Page card ----------------------------------------------------------------------------------

WidgetDecl LockPanel() {
    // Fills the same area as the other two panels of the card and starts hidden like them, so
    // nothing shows until TournamentClassicPage::Refresh picks one.
    WidgetDecl panel = Box(w::Rect("Lock"), {0, 0}, {1, 1}).Hidden().Children({
        Text("txtNeedLevel", {0, 0.7f}, {1, 1}, "", 46, Look::gold),
        Text("Caption", {0, 0.5f}, {1, 0.7f}, "جایزه برتر", 32, Look::dim),
        Row("pivotTopPrize", {0, 0}, {1, 0.5f}, 14),
    });
    // The component sits on the panel's own root, where the card's Bind to "Panels/Lock" looks for
    // it.
    return panel.Add<TournamentClassicLock>();
}

// Three rows with the caption in the right half and the value in the left. The values start empty,
// and their names are the ones PageScreen binds.
WidgetDecl BeforeBuyPanel() {
    WidgetDecl panel = Box(w::Rect("BeforeBuy"), {0, 0}, {1, 1}).Hidden();
    struct Line {
        const char* name;
        const char* caption;
        float bottom;
    };
    // Each row is 0.32 high and the bottoms are 0.33 apart, which leaves a gap of 0.01: the rows
    // cover 0.67 to 0.99, 0.34 to 0.66 and 0.01 to 0.33. The caption's name is derived from the
    // value's, as in "Caption_txtEnterFee", so names stay distinct.
    for (const Line& line : {Line{"txtEnterFee", "ورودی", 0.67f}, Line{"txtTopCoin", "سکه تا", 0.34f},
                             Line{"txtTopPrizeCount", "کارت تا", 0.01f}})
        panel.Children({
            Text(std::string("Caption_") + line.name, {0.5f, line.bottom}, {1, line.bottom + 0.32f}, line.caption, 38,
                 Look::dim),
            Text(line.name, {0, line.bottom}, {0.5f, line.bottom + 0.32f}, "", 44, Look::text),
        });
    return panel.Add<TournamentClassicBeforeBuy>();
}

// Both rows are declared without children. The component receives them as the parents for its loss
// markers and its prize views.
WidgetDecl AfterBuyPanel() {
    WidgetDecl panel = Box(w::Rect("AfterBuy"), {0, 0}, {1, 1}).Hidden().Children({
        Text("CaptionLose", {0.55f, 0.72f}, {1, 1}, "باخت‌ها", 34, Look::dim),
        Row("loseIndex", {0, 0.72f}, {0.55f, 1}, 10),
        Text("CaptionPrize", {0, 0.5f}, {1, 0.72f}, "جایزه فعلی", 32, Look::dim),
        Row("pivotCurrentPrize", {0, 0}, {1, 0.5f}, 14),
    });
    return panel.Add<TournamentClassicAfterBuy>();
}

// Children are drawn in order: the overlay comes after the icon and panels so that it dims them,
// and the information button comes after the overlay so that it stays bright. The height of 420 is
// also given as the preferred height, because the list's column controls the size of its children.
ScreenTemplate PageScreen() {
    // The cover lets the card's own button take the tap.
    WidgetDecl tree = w::Image(kPage).Size(1000, 420).PreferHeight(420).Color(Look::card).Children({
        Icon("imgIcon", {0.74f, 0.1f}, {0.97f, 0.9f}),
        Box(w::Rect("Panels"), {0.12f, 0.06f}, {0.72f, 0.94f}).Children({LockPanel(), BeforeBuyPanel(), AfterBuyPanel()}),
        Box(w::Image("LockOverlay"), {0, 0}, {1, 1}).Color(Look::cover).Raycast(false).Hidden().Children({
            Text("txtLock", {0.74f, 0.1f}, {0.97f, 0.9f}, "قفل", 54, Look::gold, TextAnchor::MiddleCenter).Bold(),
        }),
        Action("btnInfo", {0.015f, 0.76f}, {0.1f, 0.96f}, "؟", Look::slot, 48),
    });
    tree.Add<Button>();
    // Bind fills fields of the component on the root, while BindAt first names the widget that
    // carries the component. Both count paths from the card's root, so a panel's own children need
    // the full "Panels/..." path. The purchase panel gets the card itself as parentData through
    // the empty path.
    return ScreenTemplate(kPage, ScreenTemplate::Kind::Row, std::move(tree))
        .Add<TournamentClassicPage>()
        .Bind(&TournamentClassicPage::imgIcon, "imgIcon")
        .Bind(&TournamentClassicPage::lockPanel, "Panels/Lock")
        .Bind(&TournamentClassicPage::beforeBuyPanel, "Panels/BeforeBuy")
        .Bind(&TournamentClassicPage::afterBuyPanel, "Panels/AfterBuy")
        .Bind(&TournamentClassicPage::lockPanelImg, "LockOverlay")
        .BindAt("Panels/Lock", &TournamentClassicLock::txtNeedLevel, "Panels/Lock/txtNeedLevel")
        .BindAt("Panels/Lock", &TournamentClassicLock::pivotTopPrize, "Panels/Lock/pivotTopPrize")
        .BindAt("Panels/BeforeBuy", &TournamentClassicBeforeBuy::parentData, "")
        .BindAt("Panels/BeforeBuy", &TournamentClassicBeforeBuy::txtEnterFee, "Panels/BeforeBuy/txtEnterFee")
        .BindAt("Panels/BeforeBuy", &TournamentClassicBeforeBuy::txtTopCoin, "Panels/BeforeBuy/txtTopCoin")
        .BindAt("Panels/BeforeBuy", &TournamentClassicBeforeBuy::txtTopPrizeCount, "Panels/BeforeBuy/txtTopPrizeCount")
        .BindAt("Panels/AfterBuy", &TournamentClassicAfterBuy::loseIndex, "Panels/AfterBuy/loseIndex")
        .BindAt("Panels/AfterBuy", &TournamentClassicAfterBuy::pivotCurrentPrize, "Panels/AfterBuy/pivotCurrentPrize")
        .OnBuilt([](GameObject& root) {
            // The root button covers the whole card, and OnCLick decides by state what a tap
            // means. The information button has its own action.
            OnClick(root, "", &TournamentClassicPage::OnCLick);
            OnClick(root, "btnInfo", &TournamentClassicPage::ShowMyInfo);
        });
}

// ---- List screen and information popup -------------------------------------------------------------

// The information popup: a dimmed cover with the rules of the tournament and a close button.
WidgetDecl InfoTree(const std::string& name) {
    // Shared by the standalone popup and the list's built-in panel. The root has no close action
    // of its own, so each user must connect "Sheet/btnClose" in its own way.
    return w::Panel(name).Color(Color(0, 0, 0, 0.7f)).Children({
        Box(w::Image("Sheet"), {0.08f, 0.3f}, {0.92f, 0.7f}).Color(Look::card).Children({
            Text("txtInfo", {0.06f, 0.3f}, {0.94f, 0.95f},
                 "ورودی هر تورنمنت را بپردازید و در برابر حریفان بازی کنید. هر برد یک پله جایزه را بالا "
                 "می‌برد؛ "
                 "با رسیدن به برد آخر یا باخت‌های مجاز، جایزه‌ی برد‌هایتان را دریافت "
                 "کنید.",
                 40, Look::text),
            Action("btnClose", {0.3f, 0.06f}, {0.7f, 0.24f}, "بستن", Look::slot),
        }),
    });
}

// The close button of an information panel hides it.
void HideOnClose(GameObject& info) {
    // The path is relative to the panel passed in, so the same code works wherever the tree is
    // nested.
    Transform* at = info.transform().Find("Sheet/btnClose");
    if (Button* close = at ? at->gameObject()->GetComponent<Button>() : nullptr)
        close->onClick.AddListener([ref = Ref<GameObject>(&info)] {
            // Only hides the panel, which stays in the list and can be shown again.
            if (GameObject* o = ref.get()) o->SetActive(false);
        });
}

ScreenTemplate InfoScreen() {
    // As a popup of its own, it names its close button to the template instead of using
    // HideOnClose.
    return ScreenTemplate(kInfo, ScreenTemplate::Kind::Popup, InfoTree(kInfo)).Close("Sheet/btnClose");
}

ScreenTemplate ListScreen() {
    // The information panel is the last child, so it covers the title and the scroll area when
    // shown. The scroll content grows with its cards: four cards of 420, three gaps of 30 and 10
    // of padding above and below come to 1790.
    WidgetDecl tree = w::Panel(kList).Color(Look::screen).Children({
        Text("Title", {0.15f, 0.925f}, {0.85f, 0.99f}, "تورنمنت کلاسیک", 64, Look::text, TextAnchor::MiddleCenter)
            .Bold(),
        Action("btnInfo", {0.03f, 0.935f}, {0.13f, 0.985f}, "؟", Look::slot, 52),
        w::ScrollView("Scroll").Anchors({0, 0}, {1, 0.915f}).Offsets({30, 30}, {-30, 0}).Color(Color(0, 0, 0, 0))
            .Column(30).Padding(10, 10, 10, 10).ControlChildren(true, true).ExpandChildren(true, false).FitHeight(),
        InfoTree("panelInfo").Hidden(),
    });
    // "Viewport/Content" is not declared above but comes with the ScrollView. The controller gets
    // it as the parent for the page cards.
    return ScreenTemplate(kList, ScreenTemplate::Kind::Screen, std::move(tree))
        .Add<TournamentClassicCTRL>()
        .Bind(&TournamentClassicCTRL::parentPages, "Scroll/Viewport/Content")
        .Bind(&TournamentClassicCTRL::panelInfo, "panelInfo")
        .OnBuilt([](GameObject& root) {
            OnClick(root, "btnInfo", &TournamentClassicCTRL::ShowInfo);
            // The panel is part of this screen rather than a popup, so its close button has to be
            // connected here.
            if (Transform* info = root.transform().Find("panelInfo")) HideOnClose(*info->gameObject());
        });
}

// ---- Window -------------------------------------------------------------------------------------

ScreenTemplate WindowScreen() {
    WidgetDecl winLose = Box(w::Image("WinLoseStatus"), {0.05f, 0.69f}, {0.95f, 0.835f}).Color(Look::card).Children({
        Text("CaptionWin", {0.72f, 0.5f}, {0.96f, 0.95f}, "برد", 40, Look::dim),
        Text("txtWinCount", {0.72f, 0.05f}, {0.96f, 0.55f}, "0", 72, Look::gold),
        Text("CaptionLose", {0.04f, 0.5f}, {0.68f, 0.95f}, "باخت‌ها", 40, Look::dim),
        Row("loseProgress", {0.04f, 0.05f}, {0.68f, 0.55f}, 16),
    });
    // The component must be added before winLose is moved into the window's tree further down. The
    // same holds for the bar, the divider and the prizes.
    winLose.Add<TournamentClassicWinLoseStatus>();

    // The win bar: its fill (from the right) and the step dividers over it.
    WidgetDecl divider = w::Rect("DividerTemplate").Hidden().Children({
        Box(w::Image("Line"), {1, 0}, {1, 1}).Offsets({-3, 0}, {3, 0}).Color(Look::screen),
    });
    divider.Add<NodeProgress>();
    // The dividers follow the fill in the child order, which draws them on top of it. Their row
    // controls and expands only the height, leaving the width of each divider to itself.
    WidgetDecl bar = Box(w::Image("WinBar"), {0.05f, 0.625f}, {0.95f, 0.665f}).Color(Look::slot).Children({
        Box(w::Image("winProgress"), {0, 0}, {1, 1}).Color(Look::gold).Filled(Image::FillMethod::Horizontal, 0, 1),
        Box(w::Rect("Dividers"), {0, 0}, {1, 1}).Row().ControlChildren(false, true).ExpandChildren(false, true),
        std::move(divider),
    });
    bar.Add<ProgresController>();

    // Two captioned rows, the upper for the prize already won and the lower for the gain of one
    // more win. The row names match the fields they are bound to.
    WidgetDecl prizes = Box(w::Image("PrizeStatus"), {0.05f, 0.3f}, {0.95f, 0.6f}).Color(Look::card).Children({
        Text("CaptionCurrent", {0.04f, 0.86f}, {0.96f, 0.98f}, "جایزه فعلی", 40, Look::dim),
        Row("currentPrizeParent", {0.04f, 0.5f}, {0.96f, 0.86f}, 16),
        Text("CaptionNext", {0.04f, 0.36f}, {0.96f, 0.48f}, "با برد بعدی", 40, Look::dim),
        Row("nextPrizeParent", {0.04f, 0.02f}, {0.96f, 0.36f}, 16),
    });
    prizes.Add<TournamentClassicPrizeStatus>();

    // The battle and prize buttons occupy the same rectangle, and the prize button starts hidden.
    // Only one of them should be visible at a time, since the later one would cover the other. The
    // prize button's caption is darkened because the usual light text would be hard to read on
    // gold.
    WidgetDecl tree = w::Panel(kWindow).Color(Look::screen).Children({
        Icon("iconRight", {0.78f, 0.875f}, {0.97f, 0.985f}),
        Icon("iconLeft", {0.03f, 0.875f}, {0.22f, 0.985f}),
        Text("Title", {0.22f, 0.9f}, {0.78f, 0.97f}, "تورنمنت کلاسیک", 60, Look::text, TextAnchor::MiddleCenter).Bold(),
        Action("btnInfo", {0.44f, 0.85f}, {0.56f, 0.895f}, "؟", Look::slot, 44),
        std::move(winLose),
        std::move(bar),
        std::move(prizes),
        Action("btnBattle", {0.2f, 0.16f}, {0.8f, 0.25f}, "نبرد", Look::battle, 56),
        Action("btnGetPrize", {0.2f, 0.16f}, {0.8f, 0.25f}, "دریافت جایزه", Look::gold, 52).TextColor(Look::screen)
            .Hidden(),
        Action("btnBack", {0.3f, 0.04f}, {0.7f, 0.12f}, "بازگشت", Look::slot, 44),
    });
    // The status parts are components on inner widgets. The window gets references to them through
    // Bind, and their own fields are filled through BindAt. The bar serves twice: it carries
    // ProgresController and is also its sizeRectTransform, while "WinBar/Dividers" is the row it
    // works in.
    return ScreenTemplate(kWindow, ScreenTemplate::Kind::Screen, std::move(tree))
        .Add<WindowTournamentClassic>()
        .Bind(&WindowTournamentClassic::iconRight, "iconRight")
        .Bind(&WindowTournamentClassic::iconLeft, "iconLeft")
        .Bind(&WindowTournamentClassic::winLoseStatus, "WinLoseStatus")
        .Bind(&WindowTournamentClassic::winProgress, "WinBar/winProgress")
        .Bind(&WindowTournamentClassic::progresController, "WinBar")
        .Bind(&WindowTournamentClassic::prizeStatus, "PrizeStatus")
        .Bind(&WindowTournamentClassic::btnBattle, "btnBattle")
        .Bind(&WindowTournamentClassic::btnGetPrize, "btnGetPrize")
        .BindAt("WinLoseStatus", &TournamentClassicWinLoseStatus::txtWinCount, "WinLoseStatus/txtWinCount")
        .BindAt("WinLoseStatus", &TournamentClassicWinLoseStatus::loseProgress, "WinLoseStatus/loseProgress")
        .BindAt("WinBar", &ProgresController::rectTransform, "WinBar/Dividers")
        .BindAt("WinBar", &ProgresController::sizeRectTransform, "WinBar")
        .BindAt("WinBar", &ProgresController::node, "WinBar/DividerTemplate")
        .BindAt("PrizeStatus", &TournamentClassicPrizeStatus::currentPrizeParent, "PrizeStatus/currentPrizeParent")
        .BindAt("PrizeStatus", &TournamentClassicPrizeStatus::nextPrizeParent, "PrizeStatus/nextPrizeParent")
        .OnBuilt([](GameObject& root) {
            OnClick(root, "btnInfo", &WindowTournamentClassic::ShowMyInfo);
            OnClick(root, "btnBattle", &WindowTournamentClassic::StartBattle);
            OnClick(root, "btnBack", &WindowTournamentClassic::DeActive);
        });
}

void RegisterScreens() {
    // The elements of an initializer list are const, so the loop takes a copy of each template and
    // moves that copy into the registry.
    for (ScreenTemplate t : {ListScreen(), WindowScreen(), InfoScreen(), PageScreen(), RewardScreen()})
        ScreenRegistry::Register(std::move(t));
    // The three markers differ only in name, size and colours, so they have no builder of their
    // own. The accessors below repeat these names as literals, and the two must agree.
    ScreenRegistry::Register(
        ScreenTemplate("LoseIndexPage", ScreenTemplate::Kind::Row, Marker("LoseIndexPage", 36, 25, Look::ring, Look::loss)));
    ScreenRegistry::Register(
        ScreenTemplate("LoseIndex", ScreenTemplate::Kind::Row, Marker("LoseIndex", 64, 48, Look::ring, Look::loss)));
    ScreenRegistry::Register(
        ScreenTemplate("WinIndex", ScreenTemplate::Kind::Row, Marker("WinIndex", 64, 48, Look::slot, Look::gold)));
}

// Passing RegisterScreens along gives kit::Registered the means to register the screens itself
// when a name is asked for.
Prefab Template(const char* name) { return kit::Registered(name, RegisterScreens); }

}  // namespace

Prefab TournamentTemplates::List() { return Template(kList); }
Prefab TournamentTemplates::Window() { return Template(kWindow); }
Prefab TournamentTemplates::Info() { return Template(kInfo); }
Prefab TournamentTemplates::Page() { return Template(kPage); }
Prefab TournamentTemplates::Reward() { return Template(kReward); }
Prefab TournamentTemplates::LoseIndexPage() { return Template("LoseIndexPage"); }
Prefab TournamentTemplates::LoseIndex() { return Template("LoseIndex"); }
Prefab TournamentTemplates::WinIndex() { return Template("WinIndex"); }

// The screens are registered first because the accessors in the loop look them up by name. A new
// template needs an entry in RegisterScreens, an accessor and a place in this loop.
void TournamentTemplates::Register() {
    RegisterScreens();
    for (Prefab prefab : {List(), Window(), Info(), Page(), Reward(), LoseIndexPage(), LoseIndex(), WinIndex()})
        Prefab::Register(std::move(prefab));
}

// Creates only the three top-level screens. Cards, rewards and markers are merely registered, to
// be instantiated when a list or row is filled.
void TournamentTemplates::Install(UiCtrl& hub, Transform* parent) {
    Register();
    GameObject* list = List().Instantiate(parent);
    GameObject* window = Window().Instantiate(parent);
    GameObject* info = Info().Instantiate(parent);  // made last: it shows over the window
    // All three start inactive, so installing them puts nothing on the screen until one is opened.
    list->SetActive(false);
    window->SetActive(false);
    info->SetActive(false);
    // The list and window are handed to the hub as their components, the information popup as a
    // plain object because its template adds no component.
    auto* controller = list->GetComponent<TournamentClassicCTRL>();
    hub.TournamentController = controller;
    hub.WindowTournamentClassic = window->GetComponent<WindowTournamentClassic>();
    hub.panelTournamentInfo = info;
}

}  // namespace game
