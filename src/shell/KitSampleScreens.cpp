/*
 * Declares four sample screens as widget trees and wires their controllers once the objects exist.
 * A Tree function names the objects; the matching Built function finds them by path, connects
 * references and listeners, and on the three full screens sets the show callback. KitSamplePage
 * calls show from its Start, so the wiring has to be complete in the hook. Names in a tree and
 * paths in its hook and callback must change together.
 */
#include "shell/KitSampleScreens.h"

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/PageStack.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenRegistry.h"
#include "engine/ui/UiFactory.h"
#include "shell/AlarmController.h"
#include "shell/ButtonTab.h"
#include "shell/ChangeStateButtons.h"
#include "shell/ContentTab.h"
#include "shell/DisplayModeController.h"
#include "shell/KitSamplePage.h"
#include "shell/Page.h"
#include "shell/PopUpCTRL.h"
#include "shell/TabHandler.h"

namespace game {

using namespace engine;
using namespace engine::ui;
namespace w = engine::ui::widget;

namespace {

constexpr Color kBackground{0.12f, 0.14f, 0.2f, 1};
constexpr Color kPanel{0.22f, 0.26f, 0.36f, 1};
constexpr Color kTabOn{0.95f, 0.7f, 0.2f, 1};
constexpr Color kTabOff{0.35f, 0.4f, 0.52f, 1};
constexpr Color kBadge{0.86f, 0.18f, 0.2f, 1};
// Sizes the name and colour arrays and drives both tab loops. Raising it without adding a name
// would leave a null pointer in kTabNames, which std::string cannot be built from.
constexpr int kTabCount = 3;

// The object at the path below the root; the trees below declare every path used.
GameObject* Part(GameObject& root, const std::string& path) {
    Transform* t = root.transform().Find(path);
    return t ? t->gameObject() : nullptr;
}

// Null stands for a missing object as well as a missing component, so one test by the caller
// covers both.
template <class T>
T* PartComponent(GameObject& root, const std::string& path) {
    GameObject* o = Part(root, path);
    return o ? o->GetComponent<T>() : nullptr;
}

// The object is named "Title" whatever its text is, so the states screen has two siblings of that
// name. A path ending in "Title" could not tell them apart; the hooks here use none.
WidgetDecl Title(std::string text) {
    return w::Label("Title").Text(std::move(text)).FontSize(60).Bold().TextColor(Color::white()).PreferHeight(90);
}

// ---- A page over the front layer ----------------------------------------------------------------

// Opens the sample page through its own opening, so it pops in.
void OpenSamplePage() {
    // Null passes down the chain: without a current stack, a prepared root or a Page on that root,
    // the call does nothing.
    PageStack* stack = PageStack::Current();
    GameObject* root = stack ? stack->Prepare(KitSampleScreens::kPage) : nullptr;
    if (Page* page = root ? root->GetComponent<Page>() : nullptr) page->Init();
}

WidgetDecl PagesTree() {
    // The empty canvasWindow at the end is the place for the popup: PagesBuilt registers it as the
    // front layer, and the tiles and the button stay outside it.
    return w::Canvas("KitPages").Children({
        w::Panel("Background").Color(kBackground),
        w::Rect("Menu").Stretch().Column(28).Padding(48, 48, 64, 48).ExpandChildren(true, false).Children({
            Title("Front layer"),
            w::Rect("Tiles").Row(24).PreferHeight(320).ExpandChildren(true, true).Children({
                w::Image("Shop").Color({0.3f, 0.55f, 0.4f, 1}),
                w::Image("Battle").Color({0.55f, 0.3f, 0.3f, 1}),
                w::Image("Cards").Color({0.3f, 0.4f, 0.6f, 1}),
            }),
            w::Button("Open").Text("Open the page").PreferHeight(110),
        }),
        w::Rect("canvasWindow").Stretch().Add<PopUpCTRL>(),
    });
}

WidgetDecl PageTree() {
    // The root is black at 55% opacity and stretched, so what lies behind shows dimmed around the
    // 860 by 640 panel. That inner panel, not the root, is what the template binds to
    // Page::background.
    return w::Image("KitPage").Stretch().Color({0, 0, 0, 0.55f}).Children({
        w::Image("Background").Anchor({0.5f, 0.5f}).Size(860, 640).Color(kPanel)
            .Column(28).Padding(40, 40, 40, 40).ExpandChildren(true, false).Children({
                w::Label("Title").Text("A popup page").FontSize(56).Bold().TextColor(Color::white())
                    .Align(TextAnchor::MiddleCenter).PreferHeight(80),
                w::Label("Body").Text("It pops in from 0.8 of its size; closing it clicks.").FontSize(36)
                    .TextColor(Color::white()).PreferHeight(220),
                w::Button("Close").Text("Close").PreferHeight(110),
            }),
    });
}

// The front layer a page of it needs around it when it is shown alone.
void FrontLayerStage(Scene& scene) {
    Canvas* menu = UiFactory::CreateCanvas("Menu");
    UiFactory::CreatePanel("Background", menu->rectTransform(), kBackground);
    Image* layer = UiFactory::CreatePanel("canvasWindow", menu->rectTransform(), {0, 0, 0, 0});
    // A transparent image can still take clicks while it is a raycast target; switching that off
    // lets them reach what lies beneath.
    layer->SetRaycastTarget(false);
    layer->gameObject()->AddComponent<PopUpCTRL>();
    // The name must equal the one the popup's template passes to Layer, since the name is what
    // links the popup to this panel.
    PageStack::Of(scene).SetLayer(KitSampleScreens::kFrontLayer, layer->rectTransform());
}

void PagesBuilt(GameObject& root) {
    // The layer is registered in the hook because show opens the popup later, at Start, and the
    // popup needs its layer by then.
    if (PageStack* stack = PageStack::Current())
        stack->SetLayer(KitSampleScreens::kFrontLayer, RectTransform::Of(Part(root, "canvasWindow")));
    if (Button* open = PartComponent<Button>(root, "Menu/Open")) open->onClick.AddListener(OpenSamplePage);
    // Opens the popup once without a click, so the sample starts with it in view; the button
    // brings it back after it was closed. The root passed in is not needed, as the popup comes
    // from the page stack.
    root.GetComponent<KitSamplePage>()->show = [](GameObject&) { OpenSamplePage(); };
}

void PageBuilt(GameObject& root) {
    Page* page = root.GetComponent<Page>();
    if (Button* close = PartComponent<Button>(root, "Background/Close"))
        close->onClick.AddListener([me = Ref<Page>(page)] {
            if (Page* p = me.get()) p->Close();
        });
}

// ---- Tabs --------------------------------------------------------------------------------------

const char* const kTabNames[kTabCount] = {"Units", "Heroes", "Stickers"};
const Color kContentColors[kTabCount] = {{0.25f, 0.45f, 0.35f, 1}, {0.45f, 0.3f, 0.45f, 1}, {0.3f, 0.38f, 0.55f, 1}};

WidgetDecl TabsTree() {
    std::vector<WidgetDecl> tabs, contents;
    for (int i = 0; i < kTabCount; ++i) {
        // Object names count from 1 and the arrays from 0: i = 0 makes Tab1 and Content1 with the
        // name "Units". TabsBuilt repeats the same sum to pair a tab with its content.
        std::string n = std::to_string(i + 1);
        tabs.push_back(w::Button("Tab" + n).Text(kTabNames[i]).Size(260, 110).Add<ButtonTab>().Add<ChangeStateButtons>());
        contents.push_back(w::Panel("Content" + n).Color(kContentColors[i]).Add<ContentTab>().Children({
            w::Label("Text").Stretch().Text(std::string(kTabNames[i]) + " of the collection").FontSize(48)
                .TextColor(Color::white()).Align(TextAnchor::MiddleCenter),
        }));
    }
    // The bar's row leaves the size of its children alone, because the tabs change their own width
    // when chosen. A row that controlled the width would work against the sizes set in TabsBuilt.
    return w::Canvas("KitTabs").Children({
        w::Panel("Background").Color(kBackground),
        w::Rect("Safe").Stretch().Column(24).Padding(48, 48, 64, 48).ExpandChildren(true, false).Children({
            Title("Tabs"),
            w::Rect("Bar").Row(16).ChildAlign(TextAnchor::MiddleCenter).ControlChildren(false, false)
                .PreferHeight(120).Add<TabHandler>().Children(std::move(tabs)),
            w::Rect("Contents").PreferHeight(1000).Children(std::move(contents)),
        }),
    });
}

void TabsBuilt(GameObject& root) {
    TabHandler* bar = PartComponent<TabHandler>(root, "Safe/Bar");
    for (int i = 0; i < kTabCount; ++i) {
        std::string n = std::to_string(i + 1);
        GameObject* button = Part(root, "Safe/Bar/Tab" + n);
        auto* tab = button->GetComponent<ButtonTab>();
        // The link runs both ways: the tab knows its bar here, and the bar lists the tab at the
        // end of the loop body.
        tab->TabHandler = bar;
        tab->Content = {PartComponent<ContentTab>(root, "Safe/Contents/Content" + n)};
        auto* look = button->GetComponent<ChangeStateButtons>();
        // Color and Size are combined as flags; the two pairs below give the chosen and the
        // unchosen value for each.
        look->TypeChangeButton = TypeChangeButton::Color | TypeChangeButton::Size;
        look->refrenceImg = button->GetComponent<Image>();
        look->colorActive = kTabOn;
        look->colorDeActive = kTabOff;
        // One chosen and two unchosen tabs take 320 + 240 + 240 = 800 in width whichever is
        // chosen, so the bar keeps its length. The 260 in the tree is just the size before a state
        // is applied.
        look->sizeActive = {320, 110};
        look->sizeDeActive = {240, 110};
        // Tabs join in loop order, so position i of the collection holds the button named Tab(i +
        // 1).
        bar->ButtonTabCollection.push_back(tab);
    }
    // Choosing a tab waits for show, when all three tabs are linked and listed in the bar.
    root.GetComponent<KitSamplePage>()->show = [](GameObject& r) {
        if (TabHandler* b = PartComponent<TabHandler>(r, "Safe/Bar")) b->ChangeTab(1);
    };
}

// ---- Badges and a greyed card ------------------------------------------------------------------

WidgetDecl Badge(std::string name) {
    // txtNumber is declared without a text, since the number comes from AlarmController::Init in
    // show. The hook finds both inner objects by name, as "Alarm" and "Alarm/txtNumber".
    return w::Image(std::move(name)).Size(160, 160).Color(kPanel).Add<AlarmController>().Children({
        w::Image("Alarm").Anchor({1, 1}).Size(72, 72).Color(kBadge).Children({
            w::Label("txtNumber").Stretch().FontSize(40).Bold().TextColor(Color::white()).Align(TextAnchor::MiddleCenter),
        }),
    });
}

WidgetDecl Card(std::string name, std::string caption) {
    return w::Image(std::move(name)).Size(300, 420).Color(Color::white()).Add<DisplayModeController>().Children({
        w::Image("Art").Anchor({0.5f, 0.6f}).Size(240, 240).Color({0.9f, 0.45f, 0.2f, 1}),
        w::Label("Name").Anchor({0.5f, 0.12f}).Size(280, 70).Text(std::move(caption)).FontSize(40)
            .TextColor({0.1f, 0.1f, 0.1f, 1}).Align(TextAnchor::MiddleCenter),
    });
}

WidgetDecl StatesTree() {
    return w::Canvas("KitStates").Children({
        w::Panel("Background").Color(kBackground),
        w::Rect("Safe").Stretch().Column(32).Padding(48, 48, 64, 48).ExpandChildren(true, false).Children({
            Title("Badges"),
            w::Rect("Badges").Row(64).ChildAlign(TextAnchor::MiddleCenter).ControlChildren(false, false)
                .PreferHeight(200).Children({Badge("WithNumber"), Badge("WithoutNumber")}),
            Title("Cards"),
            w::Rect("Cards").Row(64).ChildAlign(TextAnchor::MiddleCenter).ControlChildren(false, false)
                .PreferHeight(460).Children({Card("Greyed", "Greyed"), Card("Restored", "Restored")}),
        }),
    });
}

void StatesBuilt(GameObject& root) {
    for (const char* name : {"WithNumber", "WithoutNumber"}) {
        // For "WithNumber" the path is Safe/Badges/WithNumber and its label is at
        // Safe/Badges/WithNumber/Alarm/txtNumber. Both badges are wired alike; they differ in the
        // arguments show gives to Init.
        std::string path = std::string("Safe/Badges/") + name;
        auto* badge = PartComponent<AlarmController>(root, path);
        badge->objAlarm = Part(root, path + "/Alarm");
        badge->txtNumber = PartComponent<Label>(root, path + "/Alarm/txtNumber");
    }
    for (const char* name : {"Greyed", "Restored"}) {
        std::string path = std::string("Safe/Cards/") + name;
        auto* grey = PartComponent<DisplayModeController>(root, path);
        grey->isSaveDefultColor = true;
        // The art goes into one collection and the card's own image into the other. The Name label
        // is in neither, so the controller is given no reference to it.
        grey->imgCollection = {PartComponent<Image>(root, path + "/Art")};
        grey->colorCollection = {PartComponent<Image>(root, path)};
    }
    root.GetComponent<KitSamplePage>()->show = [](GameObject& r) {
        PartComponent<AlarmController>(r, "Safe/Badges/WithNumber")->Init(true, 3);
        PartComponent<AlarmController>(r, "Safe/Badges/WithoutNumber")->Init(true);
        auto* greyed = PartComponent<DisplayModeController>(r, "Safe/Cards/Greyed");
        greyed->Init();
        greyed->Init(false);
        auto* restored = PartComponent<DisplayModeController>(r, "Safe/Cards/Restored");
        restored->Init();
        restored->Init(false);
        // This card goes through the greyed state before it is restored, so the sample shows a
        // real return and not a card that was never changed.
        restored->Init(true);
    };
}

}  // namespace

void KitSampleScreens::Register() {
    // The template puts KitSamplePage on the root, where the hook expects it; dropping the Add
    // would leave the hook with a null pointer.
    ScreenRegistry::Register(ScreenTemplate(kPages, ScreenTemplate::Kind::Screen, PagesTree())
                                 .Add<KitSamplePage>()
                                 .OnBuilt(PagesBuilt));
    // The one popup carries a Page instead of a KitSamplePage. Stage supplies a front layer when
    // it is shown alone; under the pages screen, PagesBuilt has set that layer.
    ScreenRegistry::Register(ScreenTemplate(kPage, ScreenTemplate::Kind::Popup, PageTree())
                                 .Add<Page>()
                                 .Bind(&Page::background, "Background")
                                 .Layer(kFrontLayer)
                                 .OnBuilt(PageBuilt)
                                 .Stage(FrontLayerStage));
    ScreenRegistry::Register(ScreenTemplate(kTabs, ScreenTemplate::Kind::Screen, TabsTree())
                                 .Add<KitSamplePage>()
                                 .OnBuilt(TabsBuilt));
    ScreenRegistry::Register(ScreenTemplate(kStates, ScreenTemplate::Kind::Screen, StatesTree())
                                 .Add<KitSamplePage>()
                                 .OnBuilt(StatesBuilt));
}

}  // namespace game
