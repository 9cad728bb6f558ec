/*
 * Declares the season pass's widget trees in code and registers them as templates: the screen, the
 * menu tile, the rows of its list and the small pieces alone. A function builds each tree and a
 * matching Bind function ties component fields to children by path, so the names in both have to
 * agree. What a declaration does not carry, such as sprites, clicks and clock flags, is set in
 * OnBuilt callbacks on the finished object. Prefabs find their template by key when they build,
 * and Install puts the screen and the tile into the scene and hands them to the hub.
 */
#include "progression/SeasonPassTemplates.h"

#include <functional>

#include "data/DSOUi.h"
#include "data/DataController.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/SpriteLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/ScreenRegistry.h"
#include "engine/ui/TemplateParts.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "engine/ui/WidgetDecl.h"
#include "progression/PreviewSeasonPassController.h"
#include "progression/SeasonDayUI.h"
#include "progression/SeasonPassCTRL.h"
#include "progression/SeasonPassProgress.h"
#include "progression/SeasonPassSpecial.h"
#include "progression/SeasonPrizeUI.h"
#include "progression/SeasonStepUI.h"
#include "shell/ClockController.h"
#include "shell/TemplateKit.h"
#include "shell/UiCtrl.h"
#include "shop/ItemPrizeType.h"
#include "shop/PrizeTemplates.h"

namespace game {
namespace {

using namespace engine;
using namespace engine::ui;
using namespace engine::ui::parts;
namespace w = engine::ui::widget;

// The look of the season-pass screens.
struct Look {
    static constexpr Color screen{0.1f, 0.09f, 0.18f, 1};
    static constexpr Color row{0.18f, 0.16f, 0.3f, 1};
    static constexpr Color free{0.26f, 0.3f, 0.42f, 1};
    static constexpr Color premium{0.46f, 0.32f, 0.12f, 1};
    static constexpr Color bar{0.12f, 0.1f, 0.2f, 1};
    static constexpr Color fill{0.3f, 0.62f, 1, 1};
    static constexpr Color text{0.95f, 0.95f, 1, 1};
    static constexpr Color gold{1, 0.84f, 0.38f, 1};
    // Translucent, because the glow covers its whole parent and the parent's colour has to show
    // through.
    static constexpr Color glow{1, 0.9f, 0.45f, 0.35f};
    static constexpr Color action{0.25f, 0.66f, 0.39f, 1};
    static constexpr Color shade{0, 0, 0, 0.45f};
};

// These are the keys in ScreenRegistry. Sample and DayAlone also search for "Preview/" plus the
// key, so the key and the name of the object shown alone have to stay the same.
constexpr const char* kScreen = "SeasonPassCTRL";
constexpr const char* kTile = "PreviewSeasonPassController";
constexpr const char* kDay = "SeasonDayUI";
constexpr const char* kStep = "SeasonStepUI";
constexpr const char* kCell = "SeasonPrizeUI";
constexpr const char* kProgress = "SeasonPassProgress";
constexpr const char* kSpecial = "SeasonPassSpecial";

WidgetDecl Shade(const std::string& name, Vector2 min, Vector2 max, Color color) {
    // Decoration is kept out of hit testing, so that it does not take taps meant for the widgets
    // it covers.
    return kit::Shade(name, min, max, color).Raycast(false);
}

WidgetDecl Text(const std::string& name, Vector2 min, Vector2 max, const std::string& text, float size,
                Color color = Look::text) {
    return kit::CentredText(name, min, max, text, size, color);
}

WidgetDecl Action(const std::string& name, Vector2 min, Vector2 max, const std::string& caption,
                  Color color = Look::action) {
    // Captions are Persian, hence the right-to-left text; secondary buttons such as the close
    // button pass a quieter colour.
    return Box(w::Button(name), min, max).Text(caption).Color(color).TextColor(Look::text).RightToLeft();
}

// A countdown of the server clock that waits to be started, its label "txtTime".
WidgetDecl Clock(const std::string& name, Vector2 min, Vector2 max, float size) {
    return Box(w::Rect(name), min, max).Add<ClockController>().Children({
        Text("txtTime", {0, 0}, {1, 1}, "", size, Look::gold),
    });
}

// Works on an object made by Clock(), whose label has the fixed name "txtTime". AutoStart belongs
// to the built component, so it is cleared in OnBuilt; `path` is captured by value because the
// callback outlives this call.
void BindClock(ScreenTemplate& t, const std::string& path) {
    t.BindAt(path, &ClockController::txtTime, At(path, "txtTime")).OnBuilt([path](GameObject& root) {
        if (Transform* at = root.transform().Find(path))
            if (auto* clock = at->gameObject()->GetComponent<ClockController>()) clock->AutoStart = false;
    });
}

// Back and imgProgress share one rectangle, so the fill covers the bar exactly; change their
// anchors together. The "0" texts stand until the first SeasonPassProgress::Refresh that finds a
// next step.
WidgetDecl Progress(Vector2 min, Vector2 max) {
    return Box(w::Rect("SeasonPassProgress"), min, max).Add<SeasonPassProgress>().Children({
        Shade("Back", {0.2f, 0.25f}, {1, 0.75f}, Look::bar),
        Shade("imgProgress", {0.2f, 0.25f}, {1, 0.75f}, Look::fill).Filled(Image::FillMethod::Horizontal, 1),
        Text("txtValue", {0.2f, 0}, {1, 1}, "0 / 0", 34),
        Text("txtDay", {0, 0}, {0.18f, 1}, "0", 40, Look::gold),
    });
}

// An empty `path` means that the widget is the template's root, as in ProgressScreen; the screen
// and the tile pass the name of the child.
void BindProgress(ScreenTemplate& t, const std::string& path) {
    t.BindAt(path, &SeasonPassProgress::imgProgress, At(path, "imgProgress"))
        .BindAt(path, &SeasonPassProgress::txtValue, At(path, "txtValue"))
        .BindAt(path, &SeasonPassProgress::txtDay, At(path, "txtDay"));
}

// The special-prize panel: the prize item, its title and the next-special button.
WidgetDecl Special(WidgetDecl panel) {
    // The caller passes the panel with its name and size already chosen: MainScreen anchors it to
    // the bottom of the screen, SpecialScreen gives it a fixed 700 by 150. The button gets its
    // click in MainScreen, since the action belongs to SeasonPassCTRL and not to this panel.
    return panel.Color(Look::premium).Add<SeasonPassSpecial>().Children({
        Box(w::Rect("pivot"), {0.72f, 0}, {0.98f, 1}).Scale(0.5f),
        Text("txtTitle", {0.25f, 0}, {0.72f, 1}, "", 32),
        Action("btnNextSpecial", {0.02f, 0.1f}, {0.22f, 0.9f}, ">", Look::row),
    });
}

void BindSpecial(ScreenTemplate& t, const std::string& path) {
    t.BindAt(path, &SeasonPassSpecial::pivot, At(path, "pivot")).BindAt(path, &SeasonPassSpecial::txtTitle, At(path, "txtTitle"));
}

// What a prize tile needs to build alone: the designer's interface records naming the tile
// templates, and the templates themselves.
void PrizeServices(Scene& scene) {
    // Has to come first: the hub created here is the one the next step fills.
    if (!DataController::instance) scene.CreateObject("DataController")->AddComponent<DataController>();
    // The instance is read again because it may just have been created. A record whose
    // Ref_ItemPrize is empty counts as missing and is replaced by the shipped one; a filled record
    // is left alone.
    if (DataController* hub = DataController::instance; hub && (!hub->CoreDataUi || hub->CoreDataUi->Ref_ItemPrize.empty()))
        hub->CoreDataUi = DSOUi::LoadShipped();
    if (!Prefab::Find(PrizeTemplates::kItemPrize)) PrizeTemplates::Register();
}

// Alone, the row is filled at the end of the first frame (it is found in its preview canvas).
template <class C>
ScreenTemplate::StageFn Sample(const char* name, std::function<void(C&)> fill) {
    return [name, fill](Scene& scene) {
        PrizeServices(scene);
        // The callback runs after this function has returned, so it keeps copies of `name` and
        // `fill`. The scene and the characters behind `name` are held by plain pointer and have to
        // live until the frame ends; the key constants do.
        scene.PostEndOfFrame([name, fill, at = &scene] {
            GameObject* root = at->Find(std::string("Preview/") + name);
            // A GameObject is passed on itself, as it is no component to search for; the
            // compile-time branch also keeps GetComponent from being instantiated with it.
            if constexpr (std::is_same_v<C, GameObject>) {
                if (root) fill(*root);
            } else if (C* c = root ? root->GetComponent<C>() : nullptr) {
                fill(*c);
            }
        });
    };
}

// ---- Rows -----------------------------------------------------------------------------------------

WidgetDecl Cell(const std::string& name, Vector2 min, Vector2 max, bool premium) {
    // RootPrize is a fully transparent button: it takes the tap while just the prize tile inside
    // it is seen. The glow, the x2 label and the claim button start hidden.
    WidgetDecl cell = Box(w::Image(name), min, max, 8).Color(premium ? Look::premium : Look::free).Children({
        Shade("Partical", {0, 0}, {1, 1}, Look::glow).Hidden(),
        // The prize tile goes here; a tap on it previews a chest.
        Box(w::Button("RootPrize"), {0.2f, 0.05f}, {0.8f, 0.95f}).Color(Color(0, 0, 0, 0)).Scale(0.6f),
        Box(w::Image("imgLockOrChecked"), {0.68f, 0.62f}, {0.96f, 0.96f}).Raycast(false),
    });
    // BindCell takes the same flag and binds this label under the same condition, so both calls
    // for one cell have to agree; otherwise a path without an object would be bound.
    if (premium) cell.Children({Text("imgDoubeX2", {0.02f, 0.66f}, {0.3f, 0.96f}, "x2", 36, Look::gold).Hidden()});
    // Added in a call of its own, after the optional label, so that the claim button is the last
    // child in both kinds of cell.
    cell.Children({Action("btnSelf", {0.1f, 0.02f}, {0.9f, 0.3f}, "دریافت").Hidden()});
    return cell.Add<SeasonPrizeUI>();
}

void BindCell(ScreenTemplate& t, const std::string& path, bool premium) {
    t.BindAt(path, &SeasonPrizeUI::particalPlayObject, At(path, "Partical"))
        .BindAt(path, &SeasonPrizeUI::RootPrize, At(path, "RootPrize"))
        .BindAt(path, &SeasonPrizeUI::imgLockOrChecked, At(path, "imgLockOrChecked"))
        .BindAt(path, &SeasonPrizeUI::btnSelf, At(path, "btnSelf"));
    if (premium) t.BindAt(path, &SeasonPrizeUI::imgDoubeX2, At(path, "imgDoubeX2"));
    // Sprites and clicks need the live component. When the path leads to no cell the callback
    // returns early, and the clicks below are left unconnected as well.
    t.OnBuilt([path](GameObject& root) {
        Transform* at = root.transform().Find(path);
        auto* cell = at ? at->gameObject()->GetComponent<SeasonPrizeUI>() : nullptr;
        if (!cell) return;
        cell->sprLock = SpriteLibrary::Resolve("SeasonPass/Marks[Lock]");
        cell->sprChecked = SpriteLibrary::Resolve("SeasonPass/Marks[Checked]");
        cell->ItemPrizeType = ItemPrizeType::PrizeHasNotBackAndName;
        // The second argument is the path of the button, the third that of the object with the
        // SeasonPrizeUI. A step row has two cells, and the separate paths send each tap to its own
        // cell.
        OnClick(root, At(path, "btnSelf"), path, &SeasonPrizeUI::Take);
        OnClick(root, At(path, "RootPrize"), path, &SeasonPrizeUI::OnClick_ShowPrize);
    });
}

// Gives the layout without a SeasonStepUI, which the callers add. The free track lies on the right
// and the premium track on the left, at the same horizontal anchors as the track captions in
// MainScreen. Of the height of 240 the cells take the upper 0.78, about 187 units, and the lowest
// fifth, 48 units, belongs to BottomNavar, which starts hidden.
WidgetDecl StepTree(const std::string& name) {
    return w::Rect(name).Size(0, 240).PreferHeight(240).Children({
        Cell("Free", {0.58f, 0.22f}, {0.98f, 1}, false),
        Cell("Premium", {0.02f, 0.22f}, {0.42f, 1}, true),
        Shade("MidBack", {0.47f, 0}, {0.53f, 1}, Look::bar),
        Shade("MidNavar", {0.47f, 0}, {0.53f, 1}, Look::fill).Filled(Image::FillMethod::Vertical, 0),
        Shade("ImgBackIndex", {0.43f, 0.45f}, {0.57f, 0.75f}, Look::row),
        Text("txtStepCount", {0.43f, 0.45f}, {0.57f, 0.75f}, "", 40),
        Box(w::Image("BottomNavar"), {0.1f, 0}, {0.9f, 0.2f}).Color(Look::shade).Hidden().Children({
            Text("txtNeedPriceGoNextStep", {0.55f, 0}, {1, 1}, "", 34, Look::gold),
            Action("btnNextStep", {0.05f, 0.1f}, {0.5f, 0.9f}, "باز کردن"),
        }),
    });
}

// Binds a step row whose root is at `path` ("": the template's root).
void BindStep(ScreenTemplate& t, const std::string& path) {
    t.BindAt(path, &SeasonStepUI::parentfree, At(path, "Free"))
        .BindAt(path, &SeasonStepUI::parentpremium, At(path, "Premium"))
        .BindAt(path, &SeasonStepUI::MidNavar, At(path, "MidNavar"))
        .BindAt(path, &SeasonStepUI::ImgBackIndex, At(path, "ImgBackIndex"))
        .BindAt(path, &SeasonStepUI::txtStepCount, At(path, "txtStepCount"))
        .BindAt(path, &SeasonStepUI::txtNeedPriceGoNextStep, At(path, "BottomNavar/txtNeedPriceGoNextStep"))
        .BindAt(path, &SeasonStepUI::BottomNavar, At(path, "BottomNavar"));
    // The flags repeat those StepTree gave the two cells.
    BindCell(t, At(path, "Free"), false);
    BindCell(t, At(path, "Premium"), true);
    t.OnBuilt([path](GameObject& root) {
        // An empty path stands for the root itself, so Find is not asked for it.
        Transform* at = path.empty() ? &root.transform() : root.transform().Find(path);
        if (auto* row = at ? at->gameObject()->GetComponent<SeasonStepUI>() : nullptr)
            row->spriteBlue = SpriteLibrary::Resolve("SeasonPass/Marks[IndexBlue]");
        OnClick(root, At(path, "BottomNavar/btnNextStep"), path, &SeasonStepUI::GoToNextStep);
    });
}

ScreenTemplate StepScreen() {
    // SeasonStepUI is added to the template's root, which is why the row is bound with an empty
    // path.
    ScreenTemplate t = ScreenTemplate(kStep, ScreenTemplate::Kind::Row, StepTree(kStep)).Add<SeasonStepUI>();
    BindStep(t, "");
    return t;
}

// Alone, the day holds one step row once it is built, as it stands in the list.
void DayAlone(Scene& scene) {
    scene.PostEndOfFrame([at = &scene] {
        GameObject* root = at->Find(std::string("Preview/") + kDay);
        // Needs the step template in the registry too; RegisterScreens puts both there.
        if (root) ScreenRegistry::Build(kStep, RectTransform::Of(root));
    });
}

ScreenTemplate DayScreen() {
    // The tree has no children of its own: RootStep is bound to the row itself, and the step rows
    // are placed in it at run time. FitHeight lets the day grow with their number, each asking for
    // a height of 240.
    WidgetDecl tree = w::Rect(kDay).Column(6).ControlChildren(true, true).ExpandChildren(true, false).FitHeight();
    return ScreenTemplate(kDay, ScreenTemplate::Kind::Row, std::move(tree))
        .Add<SeasonDayUI>()
        .Bind(&SeasonDayUI::RootStep, "")
        .Stage(&DayAlone);
}

// ---- Screen and tile ------------------------------------------------------------------------------

ScreenTemplate MainScreen() {
    // Children declared on the ScrollView end up below its Viewport/Content, so paths to them need
    // this prefix. The layout group that SeasonPassCTRL uses is bound at the same place.
    const std::string content = "Scroll/Viewport/Content";
    const std::string start = content + "/StartStep";
    WidgetDecl tree = w::Panel(kScreen).Color(Look::screen).Children({
        Shade("baner", {0, 0.86f}, {1, 1}, Look::row).PreserveAspect(),
        Text("TitleName", {0.2f, 0.94f}, {0.8f, 0.99f}, "", 60).Bold(),
        Text("TitleIndex", {0.2f, 0.9f}, {0.8f, 0.94f}, "", 40, Look::gold),
        Text("TitleTimer", {0.5f, 0.86f}, {0.95f, 0.9f}, "", 34),
        Clock("clockController", {0.05f, 0.86f}, {0.5f, 0.9f}, 34),
        Action("btnClose", {0.02f, 0.94f}, {0.14f, 0.99f}, "X", Look::row),
        Text("TrackFree", {0.58f, 0.82f}, {0.98f, 0.86f}, "رایگان", 38),
        Text("TrackPremium", {0.02f, 0.82f}, {0.42f, 0.86f}, "ویژه", 38, Look::gold),
        w::ScrollView("Scroll").Anchors({0, 0.1f}, {1, 0.82f}).Offsets({20, 0}, {-20, 0}).Color(Color(0, 0, 0, 0))
            .Column(6).ControlChildren(true, true).ExpandChildren(true, false).FitHeight().Children({
                w::Rect("Header").PreferHeight(40),
                // The start row stands for the season's beginning: it has no prizes.
                [] {
                    // The cells are hidden and not removed, so that BindStep finds the same
                    // children here as in an ordinary step row. They are picked by name, which
                    // leaves their order in StepTree free to change.
                    WidgetDecl row = StepTree("StartStep").Add<SeasonStepUI>();
                    for (WidgetDecl& cell : row.children)
                        if (cell.name == "Free" || cell.name == "Premium") cell.Hidden();
                    return row;
                }(),
            }),
        Clock("clockNextStep", {0.25f, 0.075f}, {0.75f, 0.1f}, 32).Hidden(),
        Progress({0.05f, 0.01f}, {0.45f, 0.07f}),
        Special(Box(w::Image("SeasonPassSpecial"), {0.5f, 0.005f}, {0.98f, 0.075f})).Hidden(),
    });
    // These bindings connect the screen's own fields to its widgets, with paths counted from the
    // screen's root. They reach a nested component, such as the progress widget, but not the parts
    // inside it.
    ScreenTemplate t = ScreenTemplate(kScreen, ScreenTemplate::Kind::Screen, std::move(tree))
        .Add<SeasonPassCTRL>()
        .Bind(&SeasonPassCTRL::baner, "baner")
        .Bind(&SeasonPassCTRL::TitleName, "TitleName")
        .Bind(&SeasonPassCTRL::TitleIndex, "TitleIndex")
        .Bind(&SeasonPassCTRL::TitleTimer, "TitleTimer")
        .Bind(&SeasonPassCTRL::clockController, "clockController")
        .Bind(&SeasonPassCTRL::scrollRect, "Scroll")
        .Bind(&SeasonPassCTRL::verticalLayoutGroup, content)
        .Bind(&SeasonPassCTRL::StartStep, start)
        .Bind(&SeasonPassCTRL::clockNextStep, "clockNextStep")
        .Bind(&SeasonPassCTRL::SeasonProgressCTRL, "SeasonPassProgress")
        .Bind(&SeasonPassCTRL::specialCTRL, "SeasonPassSpecial")
;
    // Nested components have fields of their own, and the calls from here to BindStep connect
    // those. Leaving one out would give the screen a component whose labels and images are
    // unbound.
    BindSpecial(t, "SeasonPassSpecial");
    BindClock(t, "clockController");
    BindClock(t, "clockNextStep");
    BindProgress(t, "SeasonPassProgress");
    BindStep(t, start);
    return t.OnBuilt([](GameObject& root) {
        auto* screen = root.GetComponent<SeasonPassCTRL>();
        // An empty owner path means the component on the root, here SeasonPassCTRL, even when the
        // button sits deeper in the tree.
        OnClick(root, "btnClose", "", &SeasonPassCTRL::DeActive);
        OnClick(root, "SeasonPassSpecial/btnNextSpecial", "", &SeasonPassCTRL::CheckNextSpecialPrize);
        // The listener keeps a Ref and asks it at every scroll event, so SpecialPrizesRefresh runs
        // only while the Ref still yields a screen.
        if (ScrollRect* scroll = screen->scrollRect.get())
            scroll->onValueChanged.AddListener([ref = Ref<SeasonPassCTRL>(screen)](Vector2) {
                if (SeasonPassCTRL* s = ref.get()) s->SpecialPrizesRefresh();
            });
        // Set when both widgets exist, because gameObject() is called on each of them; otherwise
        // FirstObject keeps its former content.
        if (screen->specialCTRL && screen->SeasonProgressCTRL)
            screen->FirstObject = {screen->specialCTRL->gameObject(), screen->SeasonProgressCTRL->gameObject()};
    });
}

ScreenTemplate TileScreen() {
    // The whole tile is one button. The countdown and the progress widget share a rectangle and
    // the countdown starts hidden, so whoever shows one has to hide the other.
    WidgetDecl tree = w::Image(kTile).Size(460, 260).Color(Look::row).Add<Button>().Add<RectMask>().Children({
        Shade("Light", {0, 0}, {1, 1}, Look::glow).Hidden(),
        Box(w::Image("ObjTicket"), {0.7f, 0.55f}, {0.96f, 0.95f}).Raycast(false),
        Text("ObjTitle", {0.05f, 0.6f}, {0.7f, 0.95f}, "فصل", 44),
        Text("ObjCollect", {0.05f, 0.35f}, {0.95f, 0.65f}, "جایزه آماده است", 44, Look::gold).Hidden(),
        Progress({0.05f, 0.08f}, {0.95f, 0.35f}),
        Clock("clockController", {0.05f, 0.08f}, {0.95f, 0.35f}, 36).Hidden(),
    });
    // The back image and the mask are on the root, hence their empty paths. ObjTicket is bound
    // twice, to two fields of the controller that refer to the same object.
    ScreenTemplate t = ScreenTemplate(kTile, ScreenTemplate::Kind::Row, std::move(tree))
        .Add<PreviewSeasonPassController>()
        .Bind(&PreviewSeasonPassController::back, "")
        .Bind(&PreviewSeasonPassController::RectMask, "")
        .Bind(&PreviewSeasonPassController::Light, "Light")
        .Bind(&PreviewSeasonPassController::ticket, "ObjTicket")
        .Bind(&PreviewSeasonPassController::ObjTicket, "ObjTicket")
        .Bind(&PreviewSeasonPassController::ObjTitle, "ObjTitle")
        .Bind(&PreviewSeasonPassController::ObjCollect, "ObjCollect")
        .Bind(&PreviewSeasonPassController::SeasonPassProgress, "SeasonPassProgress")
        .Bind(&PreviewSeasonPassController::clockController, "clockController");
    BindProgress(t, "SeasonPassProgress");
    BindClock(t, "clockController");
    return t.OnBuilt([](GameObject& root) {
        // The component is used without a test because this template adds it to the root itself.
        root.GetComponent<PreviewSeasonPassController>()->TicketPermium =
            SpriteLibrary::Resolve("SeasonPass/Marks[TicketPermium]");
        // Both paths are empty, since button and controller sit on the root.
        OnClick(root, "", "", &PreviewSeasonPassController::OnClick);
    });
}

// The pieces alone: a premium prize cell, the progress widget and the special-prize panel.
ScreenTemplate CellScreen() {
    // The cell stands one level below the root because BindCell looks it up with Find and, unlike
    // BindStep, has no case for an empty path.
    WidgetDecl tree = w::Rect(kCell).Size(420, 200).Children({Cell("Cell", {0, 0}, {1, 1}, true)});
    ScreenTemplate t(kCell, ScreenTemplate::Kind::Row, std::move(tree));
    BindCell(t, "Cell", true);
    // Asks for the GameObject and not for a component, because the SeasonPrizeUI is on the child
    // "Cell" and not on the root.
    return t.Stage(Sample<GameObject>(kCell, [](GameObject& root) {
        Transform* at = root.transform().Find("Cell");
        auto* cell = at ? at->gameObject()->GetComponent<SeasonPrizeUI>() : nullptr;
        if (!cell) return;
        SeasonPrizeUIData data;
        data.prizeType = SeasonPassPrizeType::Premium;
        // A sample prize of 20 gems, with 40 as its doubled form, so that the cell has something
        // to show alone.
        data.prize = Prize(0, PrizeType::gem, 20);
        data.prizeX2 = Prize(0, PrizeType::gem, 40);
        cell->Init(data, nullptr);
    }));
}

ScreenTemplate ProgressScreen() {
    ScreenTemplate t(kProgress, ScreenTemplate::Kind::Row, Progress({0, 0}, {1, 1}).Size(600, 90));
    BindProgress(t, "");
    return t;
}

ScreenTemplate SpecialScreen() {
    ScreenTemplate t(kSpecial, ScreenTemplate::Kind::Row, Special(w::Image(kSpecial).Size(700, 150)));
    BindSpecial(t, "");
    return t.Stage(Sample<SeasonPassSpecial>(kSpecial, [](SeasonPassSpecial& panel) {
        panel.Init(Prize(0, PrizeType::Crystal, 12), "کریستال ویژه");
    }));
}

// Registers the seven templates together. Registered() relies on this: it tests a single key and,
// when that is absent, calls this function for the whole set.
void RegisterScreens() {
    ScreenRegistry::Register(CellScreen());
    ScreenRegistry::Register(ProgressScreen());
    ScreenRegistry::Register(SpecialScreen());
    ScreenRegistry::Register(StepScreen());
    ScreenRegistry::Register(DayScreen());
    ScreenRegistry::Register(TileScreen());
    ScreenRegistry::Register(MainScreen());
}

// The template registered under `key` as an object template named `name`.
Prefab Registered(const char* key, std::string name) {
    // Makes a prefab usable before SeasonPassTemplates::Register has run.
    if (!ScreenRegistry::Find(key)) RegisterScreens();
    return Prefab(std::move(name), [key](GameObject& root) {
        // The template is looked up again for every object built, so no pointer into the registry
        // is kept. `key` is captured as a plain pointer and has to outlive the prefab, as the
        // constants above do.
        const ScreenTemplate* t = ScreenRegistry::Find(key);
        if (!t) return Log::Error(std::string("SeasonPassTemplates: no template \"") + key + "\"");
        std::vector<std::string> errors;
        t->BuildOnto(root, errors);
        // Build errors are logged and the object is kept, with whatever parts could be built.
        for (const std::string& e : errors) Log::Error(e);
    });
}

// Takes the row's name from the designer's record, so that the prefab is registered under the name
// the record gives. Without a hub, without a record or with an empty name, the fixed name is used.
std::string RowName(bool day) {
    const DataController* hub = DataController::instance;
    if (!hub || !hub->CoreDataUi) return day ? "SeasonDayUI" : "SeasonStepUI";
    const std::string& name = day ? hub->CoreDataUi->CoreSeasonPass.SeasonDayUI : hub->CoreDataUi->CoreSeasonPass.SeasonStepUI;
    return name.empty() ? (day ? "SeasonDayUI" : "SeasonStepUI") : name;
}

}  // namespace

Prefab SeasonPassTemplates::Screen() { return Registered(kScreen, kScreen); }
Prefab SeasonPassTemplates::Tile() { return Registered(kTile, kTile); }
// `name` is just the prefab's name; the tree comes from the kDay template whatever the name is.
// The step row works the same way with kStep.
Prefab SeasonPassTemplates::DayRow(std::string name) { return Registered(kDay, std::move(name)); }
Prefab SeasonPassTemplates::StepRow(std::string name) { return Registered(kStep, std::move(name)); }

void SeasonPassTemplates::Register() {
    RegisterScreens();
    // RowName reads the record at this moment, so the designer's names count only if
    // DataController has its record by now. The loop variable is a copy because elements of an
    // initializer list are const and could not be moved from.
    for (Prefab prefab : {Screen(), Tile(), DayRow(RowName(true)), StepRow(RowName(false))})
        Prefab::Register(std::move(prefab));
}

void SeasonPassTemplates::Install(UiCtrl& hub, Transform* parent) {
    Register();
    GameObject* screen = Screen().Instantiate(parent);
    // The screen waits hidden until it is opened, while the tile is left as it was built.
    screen->SetActive(false);
    GameObject* tile = Tile().Instantiate(parent);
    // SeasonPassDataCTRL::SeasonPassCTRL() reads this field of the current UiCtrl, so until it is
    // set callers get null there.
    hub.SeasonPassCTRL = screen->GetComponent<SeasonPassCTRL>();
    hub.PreviewSeasonPassController = tile->GetComponent<PreviewSeasonPassController>();
}

}  // namespace game
