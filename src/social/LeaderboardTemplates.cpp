/*
 * Builds the leaderboard page, its row, the profile popup and the achievement badge as screen
 * templates, and hands them out as prefabs. Small tree functions make the parts, and matching Bind
 * functions attach the same parts to component fields by path, so each such pair has to be changed
 * together. The OnBuilt callbacks then do what needs live objects: clicks, prefab references and
 * lists of tabs or cards. RegisterScreens puts the four templates into the registry, Register also
 * publishes them and the season row as prefabs, and Install creates the two hidden pages and gives
 * them to the hub.
 */
#include "social/LeaderboardTemplates.h"

#include <string>

#include "cards/MenuDeckCTRL.h"
#include "cards/UnitCard.h"
#include "data/DSOUi.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenRegistry.h"
#include "engine/ui/TemplateParts.h"
#include "engine/ui/WidgetDecl.h"
#include "progression/ItemSeasionLeague.h"
#include "progression/LeagueTemplates.h"
#include "shell/ClockController.h"
#include "shell/TemplateKit.h"
#include "shell/UiCtrl.h"
#include "social/ItemAchievement.h"
#include "social/LeaderBordController.h"
#include "social/NodeLeaderBord.h"
#include "social/ProfileController.h"

namespace game {
namespace {

using namespace engine;
using namespace engine::ui;
using namespace engine::ui::parts;
namespace w = engine::ui::widget;
using kit::Shade;

// The look of the leaderboard and profile screens.
struct Look {
    static constexpr Color screen{0.1f, 0.12f, 0.19f, 1};
    static constexpr Color sheet{0.17f, 0.2f, 0.3f, 1};
    static constexpr Color row{0.23f, 0.27f, 0.38f, 1};
    static constexpr Color slot{0.3f, 0.35f, 0.48f, 1};
    static constexpr Color text{0.94f, 0.95f, 1, 1};
    static constexpr Color dim{0.68f, 0.73f, 0.84f, 1};
    static constexpr Color gold{1, 0.83f, 0.4f, 1};
    static constexpr Color own{0.26f, 0.42f, 0.36f, 1};
    static constexpr Color cover{0, 0, 0, 0.7f};
};

// These strings serve both as the template's registered name and as the name of its root widget;
// BadgeAlone also relies on the badge's name to find it in the scene.
constexpr const char* kPage = "LeaderBordPage";
constexpr const char* kRow = "NodeLeaderBord";
constexpr const char* kProfile = "ProfilePage";
constexpr const char* kBadge = "ItemAchievement";

WidgetDecl Action(const std::string& name, Vector2 min, Vector2 max, const std::string& caption, Color color,
                  float size = 44) {
    return kit::BoldButton(name, min, max, caption, color, size, Look::text);
}

// A pair of a caption and its value label `name`, in the box "Box_"`name`.
WidgetDecl Counter(const std::string& name, Vector2 min, Vector2 max, const std::string& caption) {
    // The box has a prefix so that it and the label inside it do not share a name. The label shows
    // "-" until a value is written to it.
    return Shade("Box_" + name, min, max, Look::row).Children({
        Text("Caption", {0.04f, 0.52f}, {0.96f, 0.96f}, caption, 30, Look::dim, TextAnchor::MiddleCenter),
        Text(name, {0.04f, 0.04f}, {0.96f, 0.52f}, "-", 40, Look::text, TextAnchor::MiddleCenter),
    });
}

// Must mirror the names made in Counter: "txtCup" gives "rootContent/Box_txtCup/txtCup". It holds
// only for counters placed directly in rootContent.
std::string CounterPath(const std::string& name) { return "rootContent/Box_" + name + "/" + name; }

// A countdown label with its title above: the group "parentTime", its "txtTitleTime" and its
// "Clock" (a ClockController waiting to be started, without a clock hand).
WidgetDecl Countdown(Vector2 min, Vector2 max) {
    // The title takes the upper half and the clock the lower half of the given area. The
    // ClockController sits on "Clock", not on the group, so bindings to the controller use the
    // longer path.
    return Box(w::Rect("parentTime"), min, max).Children({
        Text("txtTitleTime", {0, 0.5f}, {1, 1}, "", 32, Look::dim, TextAnchor::MiddleCenter),
        Box(w::Rect("Clock"), {0, 0}, {1, 0.5f}).Add<ClockController>().Children({
            Text("txtTime", {0, 0}, {1, 1}, "", 36, Look::gold, TextAnchor::MiddleCenter),
        }),
    });
}

// Binds the countdown whose group is at `path`.
void BindCountdown(ScreenTemplate& t, const std::string& path) {
    // For the path "Band/parentTime" this is "Band/parentTime/Clock". BindAt takes first the
    // object that carries the component, then the field, then the widget to put into it.
    const std::string clock = At(path, "Clock");
    // The path is captured by value because the callback runs when a screen is built, after this
    // function has returned.
    t.BindAt(clock, &ClockController::txtTime, At(clock, "txtTime")).OnBuilt([clock](GameObject& root) {
        if (Transform* at = root.transform().Find(clock))
            if (auto* c = at->gameObject()->GetComponent<ClockController>()) {
                // Both flags are cleared on every build, so the countdown stands still until the
                // page's code starts it.
                c->AutoStart = false;
                c->IsRunClock = false;
            }
    });
}

// ---- Board row ---------------------------------------------------------------------------------------

// The medal is the row's first child (the row's default BackgroundRank).
WidgetDecl RowTree(const std::string& name) {
    // The tree brings the Button but no NodeLeaderBord. Whoever uses it has to add that component,
    // as RowScreen and the page's own row do, before BindRow has fields to fill.
    return w::Image(name).PreferHeight(120).Color(Look::row).Add<Button>().Children({
        Picture("BackgroundRank", {0.86f, 0.1f}, {0.98f, 0.9f}).Children({
            Text("txtRank", {0, 0}, {1, 1}, "", 40, Look::text, TextAnchor::MiddleCenter).Bold(),
        }),
        Picture("Taj", {0.76f, 0.15f}, {0.85f, 0.85f}).Hidden(),
        Text("txtName", {0.36f, 0}, {0.75f, 1}, "", 38, Look::text),
        Text("txtScore", {0.02f, 0}, {0.35f, 1}, "", 38, Look::gold, TextAnchor::MiddleLeft),
    });
}

// Binds a board row whose root is at `path` ("": the template's root).
void BindRow(ScreenTemplate& t, const std::string& path) {
    // The same path is used as the component's owner and as its Background, since the row's image
    // and its node sit on one object. That lets one function serve the list row, with an empty
    // path, and the player's row at "OwnPlace/myLeaderBord".
    t.BindAt(path, &game::NodeLeaderBord::Background, path)
        .BindAt(path, &game::NodeLeaderBord::BackgroundRank, At(path, "BackgroundRank"))
        .BindAt(path, &game::NodeLeaderBord::Taj, At(path, "Taj"))
        .BindAt(path, &game::NodeLeaderBord::txtRank, At(path, "BackgroundRank/txtRank"))
        .BindAt(path, &game::NodeLeaderBord::txtName, At(path, "txtName"))
        .BindAt(path, &game::NodeLeaderBord::txtScore, At(path, "txtScore"))
        .OnBuilt([path](GameObject& root) { OnClick(root, path, path, &game::NodeLeaderBord::ShowProfile); });
}

ScreenTemplate RowScreen() {
    ScreenTemplate t = ScreenTemplate(kRow, ScreenTemplate::Kind::Row, RowTree(kRow).Size(960, 120))
        .Add<game::NodeLeaderBord>();
    // The empty path stands for the template's root, where the node was just added.
    BindRow(t, "");
    return t;
}

// ---- Leaderboard page -----------------------------------------------------------------------------------

constexpr int kTabs = 4;

ScreenTemplate PageScreen() {
    const std::string content = "Scroll/Viewport/Content";
    // Tab buttons, right to left: daily, critical damage, league, kills.
    WidgetDecl tabs = Box(w::Rect("Tabs"), {0.02f, 0.85f}, {0.98f, 0.925f}).Row(16).ControlChildren(false, false)
        .ExpandChildren(false, false).ChildAlign(TextAnchor::MiddleCenter).Reverse();
    // The position in this list is the tab number used throughout the page: it names the button
    // "Tab0" to "Tab3", picks btnTop0 to btnTop3, and is the value passed to Init. A new tab needs
    // kTabs raised and a caption here.
    const char* captions[kTabs] = {"روزانه", "ضربه", "لیگ", "کشته"};
    for (int i = 0; i < kTabs; ++i)
        tabs.Children({w::Button("Tab" + std::to_string(i)).Text(captions[i]).FontSize(40).TextColor(Look::screen)
                           .RightToLeft().Bold()});

    // What stands under the tabs: the per-tab objects, the countdown, the info frames.
    WidgetDecl band = Box(w::Rect("Band"), {0.02f, 0.76f}, {0.98f, 0.84f});
    // One hidden object per tab, all in the same left part of the band, so showing two at once
    // would overlap them.
    for (int i = 0; i < kTabs; ++i) band.Children({Box(w::Rect("btnTop" + std::to_string(i)), {0, 0}, {0.3f, 1}).Hidden()});
    // The two info frames cover the whole band, countdown included, and come after it, so a shown
    // frame is drawn over it. They start hidden.
    band.Children({
        Countdown({0.35f, 0}, {1, 1}),
        Shade("imgStrongestBorderInfo", {0, 0}, {1, 1}, Look::sheet).Hidden().Children({
            Text("txtInfo", {0.03f, 0}, {0.97f, 1}, "جمع درصد ضربه‌ی بحرانی کارت‌های هر بازیکن", 32, Look::dim,
                 TextAnchor::MiddleCenter),
        }),
        Shade("imgKillCountBorderInfo", {0, 0}, {1, 1}, Look::sheet).Hidden().Children({
            Text("txtInfo", {0.03f, 0}, {0.97f, 1}, "بیشترین دشمن کشته‌شده در یک بازی", 32, Look::dim,
                 TextAnchor::MiddleCenter),
        }),
    });

    // The list under Scroll starts empty; the page gets a row prefab in OnBuilt instead of
    // ready-made rows. The tabs and the band are moved into the tree, so their variables must not
    // be used below.
    WidgetDecl tree = w::Panel(kPage).Color(Look::screen).Children({
        Text("Title", {0.15f, 0.93f}, {0.85f, 0.99f}, "جدول برترین‌ها", 60, Look::text, TextAnchor::MiddleCenter).Bold(),
        Action("btnClose", {0.03f, 0.94f}, {0.13f, 0.985f}, "×", Look::slot, 56),
        std::move(tabs),
        std::move(band),
        w::ScrollView("Scroll").Anchors({0, 0.14f}, {1, 0.75f}).Offsets({30, 0}, {-30, 0}).Color(Color(0, 0, 0, 0))
            .Column(12).Padding(8, 8, 8, 8).ControlChildren(true, true).ExpandChildren(true, false).FitHeight(),
        // The player's own row, in a place of its own, and the notice that stands for it on the
        // league tab before the player has reached the league.
        Box(w::Rect("OwnPlace"), {0.03f, 0.02f}, {0.97f, 0.12f}).Children({
            RowTree("myLeaderBord").Stretch().Color(Look::own).Add<game::NodeLeaderBord>(),
            Text("txtLoginLeague", {0, 0}, {1, 1}, "برای ورود به لیگ، مراحل میدان را تمام کنید", 36, Look::dim,
                 TextAnchor::MiddleCenter).Hidden(),
        }),
    });
    // The paths start at the page's root, with no panel name in front, because the panel is itself
    // the root.
    ScreenTemplate t = ScreenTemplate(kPage, ScreenTemplate::Kind::Screen, std::move(tree))
        .Add<LeaderBordController>()
        .Bind(&LeaderBordController::parentTime, "Band/parentTime")
        .Bind(&LeaderBordController::txtTitleTime, "Band/parentTime/txtTitleTime")
        .Bind(&LeaderBordController::clockController, "Band/parentTime/Clock")
        .Bind(&LeaderBordController::imgStrongestBorderInfo, "Band/imgStrongestBorderInfo")
        .Bind(&LeaderBordController::imgKillCountBorderInfo, "Band/imgKillCountBorderInfo")
        .Bind(&LeaderBordController::parentLeaderBord, content)
        .Bind(&LeaderBordController::myLeaderBord, "OwnPlace/myLeaderBord")
        .Bind(&LeaderBordController::txtLoginLeague, "OwnPlace/txtLoginLeague");
    // This call and the next add build callbacks of their own to the template, besides the page's
    // callback below: one stops the clock, the other makes the player's row clickable.
    BindCountdown(t, "Band/parentTime");
    BindRow(t, "OwnPlace/myLeaderBord");
    return t.OnBuilt([](GameObject& root) {
        auto* page = root.GetComponent<LeaderBordController>();
        // The prefab is looked up by name while the page is being built, so the row template must
        // be registered by then.
        page->ref_LeaderBord = ScreenRegistry::AsPrefab(kRow);
        OnClick(root, "btnClose", "", &LeaderBordController::Close);
        for (int i = 0; i < kTabs; ++i) {
            // Both collections are written at the tab's number, so entry 2 in each belongs to
            // Tab2. When an object is not found, its entry keeps what it had and the other tabs
            // are unaffected.
            const auto slot = static_cast<size_t>(i);
            if (Transform* top = root.transform().Find("Band/btnTop" + std::to_string(i)))
                page->btnTopCollection[slot] = top->gameObject();
            Transform* at = root.transform().Find("Tabs/Tab" + std::to_string(i));
            if (!at) continue;
            // The tab row does not size its children and the tree gives these buttons no size, so
            // it is set here from the page's own two values. Tab 0 starts out with the selected
            // size.
            RectTransform::Of(at->gameObject())->SetSizeDelta(i == 0 ? page->select : page->unselect);
            page->imgButtonCollection[slot] = at->gameObject()->GetComponent<Image>();
            // Init gets the tab number counted from 0. The number is captured by value, so each
            // button keeps its own, and the Ref makes a click do nothing once the page is gone.
            if (Button* tab = at->gameObject()->GetComponent<Button>())
                tab->onClick.AddListener([ref = Ref<LeaderBordController>(page), i] {
                    if (LeaderBordController* p = ref.get()) p->Init(i);
                });
        }
    });
}

// ---- The profile's season row and the badge ---------------------------------------------------------

WidgetDecl SeasonTree(const std::string& name) {
    // As with RowTree, the component is left to the caller: the profile adds ItemSeasionLeague to
    // "CurrentSeasion". The rank and points share the group "parentRank", so they can be shown or
    // hidden together, apart from the countdown.
    return w::Image(name).Size(900, 200).PreferHeight(200).Color(Look::row).Children({
        Text("txtTitle", {0.3f, 0.75f}, {0.97f, 0.98f}, "", 32, Look::dim),
        Picture("Icon", {0.78f, 0.05f}, {0.97f, 0.72f}),
        Text("txtNameLeague", {0.45f, 0.4f}, {0.77f, 0.72f}, "", 36, Look::text),
        Text("txtSeasionId", {0.45f, 0.05f}, {0.77f, 0.38f}, "", 32, Look::dim),
        Box(w::Rect("parentRank"), {0.22f, 0.05f}, {0.44f, 0.72f}).Children({
            Text("txtRankLeague", {0, 0.5f}, {1, 1}, "", 38, Look::gold, TextAnchor::MiddleCenter),
            Text("txtPoint", {0, 0}, {1, 0.5f}, "", 34, Look::text, TextAnchor::MiddleCenter),
        }),
        Countdown({0.02f, 0.05f}, {0.21f, 0.72f}),
    });
}

// Binds a season row whose root is at `path` ("": the template's root).
void BindSeason(ScreenTemplate& t, const std::string& path) {
    using Row = game::ItemSeasionLeague;
    // The paths repeat the nesting of SeasonTree and Countdown, so "txtPoint" is reached through
    // "parentRank" and the clock through "parentTime".
    t.BindAt(path, &Row::txtTitle, At(path, "txtTitle"))
        .BindAt(path, &Row::Icon, At(path, "Icon"))
        .BindAt(path, &Row::txtNameLeague, At(path, "txtNameLeague"))
        .BindAt(path, &Row::txtSeasionId, At(path, "txtSeasionId"))
        .BindAt(path, &Row::parentRank, At(path, "parentRank"))
        .BindAt(path, &Row::txtRankLeague, At(path, "parentRank/txtRankLeague"))
        .BindAt(path, &Row::txtPoint, At(path, "parentRank/txtPoint"))
        .BindAt(path, &Row::parentTime, At(path, "parentTime"))
        .BindAt(path, &Row::txtTitleTime, At(path, "parentTime/txtTitleTime"))
        .BindAt(path, &Row::clockController, At(path, "parentTime/Clock"));
    // The row's clockController field was bound above; this fills the clock's own label field and
    // keeps the clock from running by itself.
    BindCountdown(t, At(path, "parentTime"));
}

// Alone, the badge shows the league winner's picture once it is built.
void BadgeAlone(Scene& scene) {
    // The work waits until the end of the frame, when the badge exists under "Preview". The scene
    // is captured as a plain pointer and so has to live until then; a badge that is not found is
    // passed over.
    scene.PostEndOfFrame([at = &scene] {
        GameObject* root = at->Find(std::string("Preview/") + kBadge);
        if (auto* badge = root ? root->GetComponent<game::ItemAchievement>() : nullptr) {
            // DSOUi is set before Init because the template binds no DSOUi to the badge.
            badge->DSOUi = DSOUi::LoadShipped();
            badge->Init(Achievement::TopLeague1St);
        }
    });
}

// The badge is a single image, so imgIcon is bound to the root itself. It stretches over whatever
// parent it is put in and lets touches through to what lies behind.
ScreenTemplate BadgeScreen() {
    return ScreenTemplate(kBadge, ScreenTemplate::Kind::Row, w::Image(kBadge).Stretch().PreserveAspect().Raycast(false))
        .Add<game::ItemAchievement>()
        .Bind(&game::ItemAchievement::imgIcon, "")
        .Stage(&BadgeAlone);
}

// ---- Profile popup --------------------------------------------------------------------------------------

constexpr int kDeckSlots = 5;

ScreenTemplate ProfileScreen() {
    // The row is reversed, so Card1 stands at the right end. The names count from 1, while the
    // loop counts from 0.
    WidgetDecl deck = Box(w::Rect("menuDeck"), {0.03f, 0.69f}, {0.97f, 0.84f}).Row(12).Reverse().Add<MenuDeckCTRL>();
    for (int i = 0; i < kDeckSlots; ++i)
        deck.Children({w::Image("Card" + std::to_string(i + 1)).Color(Look::slot).Add<UnitCard>().Children({
            w::Image("imgUnit").Stretch(8).PreserveAspect(),
        })});

    // Counters, three rows under the deck; the seasons fill what is left.
    const float top = 0.635f, h = 0.075f, gap = 0.01f;
    // Each top is the one above less a height and a gap: 0.635, 0.55, 0.465 and 0.38. The first
    // counter row thus spans 0.56 to 0.635, and the seasons reach from 0.02 up to 0.38. Changing h
    // or gap moves the counters and the seasons together.
    const float top2 = top - h - gap, top3 = top2 - h - gap, top4 = top3 - h - gap;
    // The column takes its children's preferred heights: 200 for the current season and 410 for
    // the hidden block below it, which is room for two season rows of 200 with one gap of 10.
    WidgetDecl seasons = Box(w::Rect("Seasons"), {0.03f, 0.02f}, {0.97f, top4}).Column(10).ControlChildren(true, true)
        .ExpandChildren(true, false).Children({
            SeasonTree("CurrentSeasion").Add<game::ItemSeasionLeague>(),
            w::Rect("seasionStateBestAndLast").PreferHeight(410).Hidden().Children({
                Box(w::Rect("pivotSeason"), {0, 0}, {1, 1}).Column(10).ControlChildren(true, true)
                    .ExpandChildren(true, false),
            }),
        });

    // The panel is the dark, see-through cover, and the popup itself is the sheet "rootContent"
    // inside it. The first two counter rows hold three boxes, each 0.29 wide with 0.035 between
    // them; the third holds two boxes of 0.45.
    WidgetDecl tree = w::Panel(kProfile).Color(Look::cover).Children({
        Shade("rootContent", {0.04f, 0.06f}, {0.96f, 0.94f}, Look::sheet).Children({
            Action("btnClose", {0.02f, 0.93f}, {0.12f, 0.99f}, "×", Look::slot, 52),
            // Head: badge or title, name, level.
            Box(w::Rect("previxAchievement"), {0.78f, 0.85f}, {0.97f, 0.99f}).Children({
                Text("title", {0, 0}, {1, 1}, "بازیکن", 34, Look::dim, TextAnchor::MiddleCenter),
            }),
            Text("txtNam", {0.3f, 0.9f}, {0.77f, 0.99f}, "", 50, Look::text).Bold(),
            Text("txtLvl", {0.3f, 0.85f}, {0.77f, 0.9f}, "", 36, Look::gold),
            std::move(deck),
            Text("txtMorale", {0.03f, 0.645f}, {0.97f, 0.69f}, "", 30, Look::dim),
            Counter("txtCup", {0.68f, top - h}, {0.97f, top}, "جام"),
            Counter("txtCritDmg", {0.355f, top - h}, {0.645f, top}, "ضربه‌ی بحرانی"),
            Counter("txtCountKill", {0.03f, top - h}, {0.32f, top}, "رکورد کشته"),
            Counter("txtCountFindUnit", {0.68f, top2 - h}, {0.97f, top2}, "کارت‌ها"),
            Counter("txtTotalPlayCount", {0.355f, top2 - h}, {0.645f, top2}, "برد"),
            Counter("txtWinRate", {0.03f, top2 - h}, {0.32f, top2}, "درصد برد"),
            Counter("txtDailyWinnder", {0.52f, top3 - h}, {0.97f, top3}, "برنده‌ی روز"),
            Counter("txtWeekWinner", {0.03f, top3 - h}, {0.48f, top3}, "برنده‌ی هفته"),
            std::move(seasons),
        }),
    });
    // All paths into the season area start from this one string, so moving the area in the tree
    // means changing it here.
    const std::string seasonsPath = "rootContent/Seasons";
    // txtMorale belongs to MenuDeckCTRL although its label stands beside the deck and not inside
    // it: as a child of the deck's row it would be laid out like a card. The binding therefore
    // names the deck as owner and a path outside it as target.
    ScreenTemplate t = ScreenTemplate(kProfile, ScreenTemplate::Kind::Popup, std::move(tree))
        .Add<ProfileController>()
        .Bind(&ProfileController::rootContent, "rootContent")
        .Bind(&ProfileController::previxAchievement, "rootContent/previxAchievement")
        .Bind(&ProfileController::title, "rootContent/previxAchievement/title")
        .Bind(&ProfileController::txtNam, "rootContent/txtNam")
        .Bind(&ProfileController::txtLvl, "rootContent/txtLvl")
        .Bind(&ProfileController::menuDeck, "rootContent/menuDeck")
        .BindAt("rootContent/menuDeck", &MenuDeckCTRL::txtMorale, "rootContent/txtMorale")
        .Bind(&ProfileController::txtCup, CounterPath("txtCup"))
        .Bind(&ProfileController::txtCritDmg, CounterPath("txtCritDmg"))
        .Bind(&ProfileController::txtCountKill, CounterPath("txtCountKill"))
        .Bind(&ProfileController::txtCountFindUnit, CounterPath("txtCountFindUnit"))
        .Bind(&ProfileController::txtTotalPlayCount, CounterPath("txtTotalPlayCount"))
        .Bind(&ProfileController::txtWinRate, CounterPath("txtWinRate"))
        .Bind(&ProfileController::txtDailyWinnder, CounterPath("txtDailyWinnder"))
        .Bind(&ProfileController::txtWeekWinner, CounterPath("txtWeekWinner"))
        .Bind(&ProfileController::verticalLayoutGroupContent, seasonsPath)
        .Bind(&ProfileController::CurrentSeasion, seasonsPath + "/CurrentSeasion")
        .Bind(&ProfileController::seasionStateBestAndLast, seasonsPath + "/seasionStateBestAndLast")
        .Bind(&ProfileController::pivotSeason, seasonsPath + "/seasionStateBestAndLast/pivotSeason");
    // A card's own image is its background, and the unit picture is the child laid over it. The
    // names must match those given when the deck was made, Card1 to Card5.
    for (int i = 0; i < kDeckSlots; ++i) {
        const std::string card = "rootContent/menuDeck/Card" + std::to_string(i + 1);
        t.BindAt(card, &UnitCard::imgBack, card).BindAt(card, &UnitCard::imgUnit, card + "/imgUnit");
    }
    // The component was added to "CurrentSeasion" in the tree, so the shared binding function can
    // fill it in place.
    BindSeason(t, seasonsPath + "/CurrentSeasion");
    return t.OnBuilt([](GameObject& root) {
        auto* page = root.GetComponent<ProfileController>();
        // The season row's prefab comes from LeagueTemplates, while the badge below is taken from
        // the registry by name and needs BadgeScreen registered first.
        page->prf_ItemSeasionLeague = game::LeagueTemplates::ItemSeasionLeague();
        page->prf_Achievement = ScreenRegistry::AsPrefab(kBadge);
        OnClick(root, "rootContent/btnClose", "", &ProfileController::Close);
        // The deck's cards, one per slot in slot order.
        if (MenuDeckCTRL* strip = page->menuDeck.get())
            for (int i = 0; i < kDeckSlots; ++i)
                if (Transform* card = root.transform().Find("rootContent/menuDeck/Card" + std::to_string(i + 1)))
                    strip->_unitCard.emplace_back(card->gameObject()->GetComponent<UnitCard>());
    });
}

// The row and the badge have to be known by the time a page is built, since the pages' callbacks
// ask for them by name. Registering the four together ensures that.
void RegisterScreens() {
    ScreenRegistry::Register(RowScreen());
    ScreenRegistry::Register(BadgeScreen());
    ScreenRegistry::Register(PageScreen());
    ScreenRegistry::Register(ProfileScreen());
}

// Passes RegisterScreens along with the name, so the prefab getters below need no registering code
// of their own.
Prefab Registered(const char* name) { return kit::Registered(name, RegisterScreens); }

}  // namespace

Prefab LeaderboardTemplates::LeaderBordPage() { return Registered(kPage); }
Prefab LeaderboardTemplates::NodeLeaderBord() { return Registered(kRow); }
Prefab LeaderboardTemplates::ProfilePage() { return Registered(kProfile); }
// The season row is not among the four templates registered here; the call is passed on to
// LeagueTemplates, which owns it.
Prefab LeaderboardTemplates::ItemSeasionLeague() { return game::LeagueTemplates::ItemSeasionLeague(); }
Prefab LeaderboardTemplates::ItemAchievement() { return Registered(kBadge); }

// The screens go in first, then the five prefabs. The elements of a braced list are const, so the
// loop takes each one by value and moves that copy into Prefab::Register.
void LeaderboardTemplates::Register() {
    RegisterScreens();
    for (Prefab prefab : {LeaderBordPage(), NodeLeaderBord(), ProfilePage(), ItemSeasionLeague(), ItemAchievement()})
        Prefab::Register(std::move(prefab));
}

// Registers everything first, then creates both pages under the given parent, so no separate call
// to Register is needed before it.
void LeaderboardTemplates::Install(UiCtrl& hub, Transform* parent) {
    Register();
    GameObject* board = LeaderBordPage().Instantiate(parent);
    GameObject* profile = ProfilePage().Instantiate(parent);  // made last: it opens over the board
    // Both pages are built at once but stay inactive, so nothing shows until one of them is
    // activated. Their components are fetched afterwards and are present on inactive objects too.
    board->SetActive(false);
    profile->SetActive(false);
    // From here on the hub reaches both pages through these two fields.
    hub.LeaderBordController = board->GetComponent<LeaderBordController>();
    hub.Profile = profile->GetComponent<ProfileController>();
}

}  // namespace game
