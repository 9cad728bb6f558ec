/*
 * Declares the invitation screens as widget trees, adds their components and binds the components'
 * fields to child objects by path. Tree functions take the root's name and Bind functions its
 * path, so one tile, row or top panel serves both as a template of its own and nested in the
 * window. Names and nesting in a tree therefore have to agree with the paths used to bind it.
 * Screens are registered under their names first and fetched as prefabs by those names afterwards;
 * Install does both, then places four of them and links their controllers.
 */
#include "social/InvitedTemplates.h"

#include <string>

#include "cards/UnitCard.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/LocalizeStringEvent.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenRegistry.h"
#include "engine/ui/TemplateParts.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/WidgetDecl.h"
#include "shell/AlarmController.h"
#include "shell/ForceUpdateContentSize.h"
#include "shell/TemplateKit.h"
#include "shell/UiCtrl.h"
#include "shop/ItemPrizeController.h"
#include "social/IconInvitedController.h"
#include "social/InvaiteController.h"
#include "social/InviteFrends.h"
#include "social/InvitedContentForFriend.h"
#include "social/InvitedController.h"
#include "social/TopInvitedController.h"

namespace game {
namespace {

using namespace engine;
using namespace engine::ui;
using namespace engine::ui::parts;
namespace w = engine::ui::widget;
using kit::Shade;

// Colours for the trees below, as red, green, blue and alpha from 0 to 1. Only `cover` is
// translucent: at 0.6 it darkens what lies behind the code page without hiding it.
struct Look {
    static constexpr Color screen{0.1f, 0.12f, 0.19f, 1};
    static constexpr Color card{0.19f, 0.23f, 0.33f, 1};
    static constexpr Color slot{0.28f, 0.33f, 0.45f, 1};
    static constexpr Color text{0.94f, 0.95f, 1, 1};
    static constexpr Color dim{0.68f, 0.73f, 0.84f, 1};
    static constexpr Color gold{1, 0.83f, 0.4f, 1};
    static constexpr Color bar{0.33f, 0.78f, 0.45f, 1};
    static constexpr Color track{0.08f, 0.09f, 0.14f, 1};
    static constexpr Color action{0.25f, 0.62f, 0.38f, 1};
    static constexpr Color close{0.7f, 0.27f, 0.3f, 1};
    static constexpr Color cover{0, 0, 0, 0.6f};
    static constexpr Color badge{0.92f, 0.2f, 0.22f, 1};
};

constexpr const char* kWindow = "InvitedWindow";
// The same text is the default of InvitedController::prf_InvitedContentForFriend, so a rename has
// to reach both.
constexpr const char* kRow = "InvitedContentForFriend";
constexpr const char* kTile = "ItemPrizeInvited";
constexpr const char* kTop = "TopInvited";
constexpr const char* kCodePage = "InvaitePage";
constexpr const char* kShare = "InviteShare";
constexpr const char* kIcon = "IconInvited";

WidgetDecl Action(const std::string& name, Vector2 min, Vector2 max, const std::string& caption, Color color,
                  float size = 40) {
    return kit::BoldButton(name, min, max, caption, color, size, Look::text);
}

// A horizontal fill bar `name` on its dark track `name`Track.
WidgetDecl Bar(const std::string& name, Vector2 min, Vector2 max) {
    // The fill is a child of its track, so a bar named "navar" is bound as "navarTrack/navar".
    return Shade(name + "Track", min, max, Look::track).Children({
        Shade(name, {0, 0}, {1, 1}, Look::bar).Filled(Image::FillMethod::Horizontal, 0).Raycast(false),
    });
}

// ---- Tile and row -------------------------------------------------------------------------------

WidgetDecl TileTree(const std::string& name) {
    // `imgIcon` and `unitCard` share one rectangle and the card starts hidden, so a tile can show
    // either in the same place. The tree carries no ItemPrizeController: TileScreen adds it to the
    // template and TopTree to its nested tile.
    return w::Image(name).Size(170, 210).PreferWidth(170).Color(Look::slot).Children({
        Picture("imgIcon", {0.12f, 0.38f}, {0.88f, 0.95f}),
        Picture("unitCard", {0.12f, 0.38f}, {0.88f, 0.95f}).Add<UnitCard>().Hidden(),
        Text("txtCount", {0, 0.22f}, {1, 0.4f}, "", 30, Look::text, TextAnchor::MiddleCenter),
        Text("txtDescription", {0, 0.01f}, {1, 0.22f}, "", 22, Look::dim, TextAnchor::MiddleCenter)
            .Add<LocalizeStringEvent>(),
        Shade("tikeIsTaked", {0.62f, 0.78f}, {0.95f, 0.98f}, Look::bar).Hidden(),
    });
}

// Binds a prize tile whose root is at `path` ("": the template's root).
void BindTile(ScreenTemplate& t, const std::string& path) {
    // Two objects are bound more than once: `unitCard` holds both the UnitCard and the image it
    // draws on, and `txtDescription` holds the label and its localizing component. With the path
    // "TopInvited/itemPrize" the icon is looked up at "TopInvited/itemPrize/imgIcon", with "" at
    // plain "imgIcon".
    t.BindAt(path, &ItemPrizeController::imgIcon, At(path, "imgIcon"))
        .BindAt(path, &ItemPrizeController::unitCard, At(path, "unitCard"))
        .BindAt(At(path, "unitCard"), &UnitCard::imgUnit, At(path, "unitCard"))
        .BindAt(path, &ItemPrizeController::txtCount, At(path, "txtCount"))
        .BindAt(path, &ItemPrizeController::txtDescription, At(path, "txtDescription"))
        .BindAt(path, &ItemPrizeController::lse_Description, At(path, "txtDescription"))
        .BindAt(path, &ItemPrizeController::tikeIsTaked, At(path, "tikeIsTaked"));
}

ScreenTemplate TileScreen() {
    ScreenTemplate t = ScreenTemplate(kTile, ScreenTemplate::Kind::Row, TileTree(kTile)).Add<ItemPrizeController>();
    BindTile(t, "");
    return t;
}

WidgetDecl RowTree(const std::string& name) {
    // The tiles keep their own size and run from the right edge leftwards, the first one
    // rightmost. At the declared width of 1000 the strip is 960 wide and takes five tiles, 5 * 170
    // + 4 * 14 = 906; a sixth would need 1090. The claim button's offsets widen its anchored 200
    // by 75 on both sides to 350. The root has a Button too, so the whole row reacts to a click.
    return w::Image(name).Size(1000, 360).PreferHeight(360).Color(Look::card).Add<Button>().Children({
        Text("rtlNam", {0.45f, 0.84f}, {0.97f, 0.98f}, "", 38, Look::text),
        Text("rtlLvl", {0.03f, 0.84f}, {0.45f, 0.98f}, "", 32, Look::dim, TextAnchor::MiddleLeft),
        Bar("imgNavar", {0.04f, 0.76f}, {0.96f, 0.8f}),
        Box(w::Rect("pivot_Prize"), {0.02f, 0.2f}, {0.98f, 0.74f}).Row(14).ControlChildren(false, false)
            .ExpandChildren(false, false).ChildAlign(TextAnchor::MiddleRight).Reverse(),
        Action("btnTakedPrize", {0.4f, 0.02f}, {0.6f, 0.18f}, "دریافت", Look::action, 32)
            .Offsets({-75, -32}, {75, 32}).Hidden(),
    });
}

// Binds a friend's row whose root is at `path` ("": the template's root).
void BindRow(ScreenTemplate& t, const std::string& path) {
    // `path` is captured by value because the handler runs when an object is built from the
    // template, after this function has returned.
    t.BindAt(path, &InvitedContentForFriend::rtlNam, At(path, "rtlNam"))
        .BindAt(path, &InvitedContentForFriend::rtlLvl, At(path, "rtlLvl"))
        .BindAt(path, &InvitedContentForFriend::imgNavar, At(path, "imgNavarTrack/imgNavar"))
        .BindAt(path, &InvitedContentForFriend::pivot_Prize, At(path, "pivot_Prize"))
        .BindAt(path, &InvitedContentForFriend::btnTakedPrize, At(path, "btnTakedPrize"))
        .OnBuilt([path](GameObject& root) {
            // A friend's name is shown as typed.
            if (Transform* name = root.transform().Find(At(path, "rtlNam")))
                name->gameObject()->GetComponent<Label>()->SetRichText(false);
            // The first path is the object that is clicked, the second the one holding the
            // component: the row handles its own click, while the claim button calls back to the
            // row.
            OnClick(root, path, path, &InvitedContentForFriend::ShowProfile);
            OnClick(root, At(path, "btnTakedPrize"), path, &InvitedContentForFriend::Click_TakedPrize);
        });
}

ScreenTemplate RowScreen() {
    ScreenTemplate t = ScreenTemplate(kRow, ScreenTemplate::Kind::Row, RowTree(kRow)).Add<InvitedContentForFriend>();
    BindRow(t, "");
    return t;
}

// ---- Top reward ---------------------------------------------------------------------------------

WidgetDecl TopTree(const std::string& name) {
    // The tile has a fixed size and is centred on its anchor point: at 1000 by 380 the centre is
    // 780, 190, so it covers 695 to 865 across. The texts and the bar end at 640, which leaves it
    // room.
    return w::Image(name).Size(1000, 380).Color(Look::card).Children({
        TileTree("itemPrize").Anchor({0.78f, 0.5f}).Pivot({0.5f, 0.5f}).Add<ItemPrizeController>(),
        Text("txtNameCard", {0.3f, 0.72f}, {0.64f, 0.92f}, "", 38, Look::gold),
        Text("txtRarityCard", {0.3f, 0.56f}, {0.64f, 0.72f}, "", 30, Look::dim),
        Picture("iconCase", {0.04f, 0.56f}, {0.22f, 0.92f}),
        Text("txtCountsProgres", {0.04f, 0.36f}, {0.64f, 0.52f}, "0/0", 34, Look::text),
        Bar("navar", {0.04f, 0.28f}, {0.64f, 0.34f}),
        Action("takedPrize", {0.2f, 0.04f}, {0.5f, 0.22f}, "دریافت جایزه", Look::action, 32).Hidden(),
    });
}

// Binds the top reward whose root is at `path` ("": the template's root).
void BindTop(ScreenTemplate& t, const std::string& path) {
    t.BindAt(path, &TopInvitedController::itemPrize, At(path, "itemPrize"))
        .BindAt(path, &TopInvitedController::txtNameCard, At(path, "txtNameCard"))
        .BindAt(path, &TopInvitedController::txtRarityCard, At(path, "txtRarityCard"))
        .BindAt(path, &TopInvitedController::iconCase, At(path, "iconCase"))
        .BindAt(path, &TopInvitedController::txtCountsProgres, At(path, "txtCountsProgres"))
        .BindAt(path, &TopInvitedController::navar, At(path, "navarTrack/navar"))
        .BindAt(path, &TopInvitedController::takedPrize, At(path, "takedPrize"))
        .OnBuilt([path](GameObject& root) {
            OnClick(root, At(path, "takedPrize"), path, &TopInvitedController::TakedPrize);
        });
    BindTile(t, At(path, "itemPrize"));
}

ScreenTemplate TopScreen() {
    ScreenTemplate t = ScreenTemplate(kTop, ScreenTemplate::Kind::Row, TopTree(kTop)).Add<TopInvitedController>();
    BindTop(t, "");
    return t;
}

// ---- Window -------------------------------------------------------------------------------------

ScreenTemplate WindowScreen() {
    // Only "Scroll" is named in the declaration; the viewport and content objects come with the
    // scroll view, and children declared on it end up under the content.
    const std::string content = "Scroll/Viewport/Content";
    const std::string end = content + "/EndInvitedContentForFriend";
    // The column stretches rows to its own width and takes their height from the preferred 360,
    // and the content grows to fit: three rows need 3 * 360 + 2 * 24 = 1128. The end row is part
    // of the window itself and is there before any friend's row.
    WidgetDecl list = w::ScrollView("Scroll").Anchors({0.03f, 0.1f}, {0.97f, 0.71f}).Offsets({0, 0}, {0, 0})
        .Color(Color(0, 0, 0, 0)).Column(24).ControlChildren(true, true).ExpandChildren(true, false).FitHeight()
        .Children({RowTree("EndInvitedContentForFriend").Add<InvitedContentForFriend>()});
    // From bottom to top the button, list, top reward and title occupy 0.02 to 0.085, 0.1 to 0.71,
    // 0.72 to 0.92 and 0.93 to 0.99 of the height; enlarging one means shrinking its neighbour.
    WidgetDecl tree = w::Panel(kWindow).Color(Look::screen).Children({
        Text("Title", {0.1f, 0.93f}, {0.9f, 0.99f}, "دعوت دوستان", 52, Look::gold, TextAnchor::MiddleCenter),
        Action("Close", {0.03f, 0.94f}, {0.13f, 0.99f}, "X", Look::close, 40),
        Box(TopTree("TopInvited"), {0.03f, 0.72f}, {0.97f, 0.92f}).Add<TopInvitedController>(),
        std::move(list),
        Action("objBtnEnterCodeFriend", {0.25f, 0.02f}, {0.75f, 0.085f}, "وارد کردن کد دعوت", Look::action, 36)
            .Hidden(),
    });
    ScreenTemplate t = ScreenTemplate(kWindow, ScreenTemplate::Kind::Screen, std::move(tree))
        .Add<InvitedController>()
        .Bind(&InvitedController::TopInvitedController, "TopInvited")
        .Bind(&InvitedController::pivot_InvitedContent, content)
        .Bind(&InvitedController::EndInvitedContentForFriend, end)
        .Bind(&InvitedController::objBtnEnterCodeFriend, "objBtnEnterCodeFriend");
    // The panel and the end row come from the shared trees, so their inner fields need bindings of
    // their own, with paths counted from the window's root.
    BindTop(t, "TopInvited");
    BindRow(t, end);
    return t.OnBuilt([content](GameObject& root) {
        auto* window = root.GetComponent<InvitedController>();
        // The list's content refits itself when rows come and go.
        if (Transform* at = root.transform().Find(content))
            window->ForceUpdateContentSize = at->gameObject()->AddComponent<ForceUpdateContentSize>();
        OnClick(root, "Close", "", &InvitedController::DeActive);
        Transform* enter = root.transform().Find("objBtnEnterCodeFriend");
        if (Button* button = enter ? enter->gameObject()->GetComponent<Button>() : nullptr)
            button->onClick.AddListener([] {
                // The hub is looked up at the moment of the click, so it need not exist when the
                // window is built.
                if (UiCtrl::ins) UiCtrl::ins->ShowEnterInvate();
            });
    });
}

// ---- Code page, share panel, icon ---------------------------------------------------------------

ScreenTemplate CodePageScreen() {
    WidgetDecl tree = w::Panel(kCodePage).Color(Look::cover).Children({
        Shade("Background", {0.08f, 0.34f}, {0.92f, 0.66f}, Look::card).Children({
            Text("Title", {0.05f, 0.76f}, {0.95f, 0.95f}, "کد دعوت دوستت را وارد کن", 44, Look::gold,
                 TextAnchor::MiddleCenter),
            Box(w::Input("txtCodeInvite"), {0.1f, 0.42f}, {0.9f, 0.68f}).Placeholder("کد دعوت"),
            Action("Confirm", {0.52f, 0.08f}, {0.9f, 0.32f}, "تایید", Look::action),
            Action("Close", {0.1f, 0.08f}, {0.48f, 0.32f}, "بعدا", Look::close),
        }),
    });
    return ScreenTemplate(kCodePage, ScreenTemplate::Kind::Popup, std::move(tree))
        .Add<InvaiteController>()
        .Bind(&InvaiteController::txtCodeInvite, "Background/txtCodeInvite")
        .OnBuilt([](GameObject& root) {
            OnClick(root, "Background/Confirm", "", &InvaiteController::SetCode);
            OnClick(root, "Background/Close", "", &InvaiteController::Close);
        });
}

ScreenTemplate ShareScreen() {
    WidgetDecl tree = w::Image(kShare).Size(900, 300).Color(Look::card).Children({
        Text("Caption", {0.05f, 0.55f}, {0.95f, 0.92f}, "دوستانت را دعوت کن و جایزه بگیر", 40, Look::text,
             TextAnchor::MiddleCenter),
        Action("btnInvite", {0.25f, 0.1f}, {0.75f, 0.45f}, "دعوت", Look::action),
    });
    return ScreenTemplate(kShare, ScreenTemplate::Kind::Row, std::move(tree))
        .Add<InviteFrends>()
        .OnBuilt([](GameObject& root) { OnClick(root, "btnInvite", "", &InviteFrends::SendInvite); });
}

ScreenTemplate IconScreen() {
    WidgetDecl tree = w::Image(kIcon).Size(150, 150).Color(Look::slot).Add<Button>().Children({
        Text("Caption", {0, 0}, {1, 0.3f}, "دعوت", 28, Look::text, TextAnchor::MiddleCenter),
        Shade("Alarm", {0.72f, 0.72f}, {0.98f, 0.98f}, Look::badge).Add<AlarmController>().Hidden().Children({
            Text("txtNumber", {0, 0}, {1, 1}, "", 24, Look::text, TextAnchor::MiddleCenter),
        }),
    });
    // The badge's controller sits on "Alarm" itself and `objAlarm` points back at that same
    // object, which starts hidden. The empty paths in the click handler stand for the root, which
    // has the Button.
    return ScreenTemplate(kIcon, ScreenTemplate::Kind::Row, std::move(tree))
        .Add<IconInvitedController>()
        .Bind(&IconInvitedController::alarmController, "Alarm")
        .BindAt("Alarm", &AlarmController::objAlarm, "Alarm")
        .BindAt("Alarm", &AlarmController::txtNumber, "Alarm/txtNumber")
        .OnBuilt([](GameObject& root) { OnClick(root, "", "", &IconInvitedController::Click); });
}

// A new template needs a line here, a getter below and an entry in the list that Register walks.
void RegisterScreens() {
    ScreenRegistry::Register(TileScreen());
    ScreenRegistry::Register(RowScreen());
    ScreenRegistry::Register(TopScreen());
    ScreenRegistry::Register(WindowScreen());
    ScreenRegistry::Register(CodePageScreen());
    ScreenRegistry::Register(ShareScreen());
    ScreenRegistry::Register(IconScreen());
}

Prefab Registered(const char* name) { return kit::Registered(name, RegisterScreens); }

}  // namespace

Prefab InvitedTemplates::Window() { return Registered(kWindow); }
Prefab InvitedTemplates::Row() { return Registered(kRow); }
Prefab InvitedTemplates::Tile() { return Registered(kTile); }
Prefab InvitedTemplates::TopReward() { return Registered(kTop); }
Prefab InvitedTemplates::CodePage() { return Registered(kCodePage); }
Prefab InvitedTemplates::SharePanel() { return Registered(kShare); }
Prefab InvitedTemplates::Icon() { return Registered(kIcon); }

void InvitedTemplates::Register() {
    RegisterScreens();
    // `p` is a copy because the elements of the braced list are const: moving from a reference to
    // them would copy anyway. The screens are registered first since the getters look them up by
    // name.
    for (Prefab p : {Window(), Row(), Tile(), TopReward(), CodePage(), SharePanel(), Icon()}) Prefab::Register(std::move(p));
}

void InvitedTemplates::Install(UiCtrl& hub, Transform* parent) {
    Register();
    GameObject* share = SharePanel().Instantiate(parent);
    GameObject* icon = Icon().Instantiate(parent);
    GameObject* window = Window().Instantiate(parent);  // over the menu's share panel and icon
    GameObject* page = CodePage().Instantiate(parent);  // last: it shows over the window
    window->SetActive(false);
    page->SetActive(false);
    RectTransform* shareRect = RectTransform::Of(share);
    // Both anchor corners are the same point, so the panel keeps its declared 900 by 300 and only
    // its place, 20% up the parent's height, follows the parent.
    shareRect->SetAnchors({0.5f, 0.2f}, {0.5f, 0.2f});
    RectTransform* iconRect = RectTransform::Of(icon);
    iconRect->SetAnchors({0.1f, 0.85f}, {0.1f, 0.85f});
    auto* controller = window->GetComponent<InvitedController>();
    auto* iconController = icon->GetComponent<IconInvitedController>();
    // The link runs both ways: the icon knows the window it belongs to, and the window knows the
    // icon whose badge it refreshes on closing.
    iconController->invitedController = controller;
    controller->IconInvitedController = iconController;
    hub.InvaiteController = page->GetComponent<InvaiteController>();
}

}  // namespace game
