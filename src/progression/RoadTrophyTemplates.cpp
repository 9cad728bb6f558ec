/*
 * Declares two widget trees in code, the trophy road page and the menu's bar, and registers them
 * under the names in RoadTrophyTemplates. Each tree is built from nested widget declarations whose
 * names form paths, and the Bind calls use those paths to fill the fields of the components added
 * to the root. What no path can reach, such as row prefabs, button listeners and links between
 * components, is set in an OnBuilt callback once the objects exist. Register is the entry point
 * and registers the arena road and league rows before the two screens. A widget's name therefore
 * has to change together with every path that contains it.
 */
#include "progression/RoadTrophyTemplates.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LocalizeStringEvent.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenRegistry.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/WidgetDecl.h"
#include "progression/ArenaRoadTemplates.h"
#include "progression/LeagueStatus.h"
#include "progression/LeagueTemplates.h"
#include "progression/RoadTrophy.h"
#include "progression/RoadTrophyPreview.h"
#include "shell/ScrollToTarget.h"
#include "shell/TemplateKit.h"

namespace game {
namespace {

using namespace engine;
using namespace engine::ui;
namespace w = engine::ui::widget;
using T = RoadTrophyTemplates;

// One palette serves both screens and the helpers below, so a colour changed here changes the page
// and the bar together.
struct Look {
    static constexpr Color page{0.11f, 0.13f, 0.2f, 1};
    static constexpr Color bar{0.16f, 0.19f, 0.28f, 1};
    static constexpr Color track{0.09f, 0.1f, 0.15f, 1};
    static constexpr Color text{0.93f, 0.95f, 1, 1};
    static constexpr Color gold{1, 0.83f, 0.4f, 1};
    static constexpr Color badge{0.9f, 0.25f, 0.25f, 1};
    static constexpr Color button{0.25f, 0.4f, 0.66f, 1};
};

using engine::ui::parts::Box;

// The corners min and max are fractions of the parent, with y growing upwards: the page title at
// {0, 0.92} to {1, 1} fills the top 8 percent.
WidgetDecl Text(const std::string& name, Vector2 min, Vector2 max, const std::string& text, float size) {
    return kit::CentredText(name, min, max, text, size, Look::text);
}

// A badge starts hidden and has to be switched on by the component it is bound to. It takes no
// raycasts, so a tap on the corner it covers still reaches the button beneath.
WidgetDecl Badge(const std::string& name, Vector2 min, Vector2 max) {
    return Box(w::Image(name), min, max).Color(Look::badge).Raycast(false).Hidden();
}

// A league status panel: points, and the time left in the season.
WidgetDecl Status(const std::string& name) {
    // The same 180 is given twice: Size sets the panel's own height, while PreferHeight is what
    // the scroll list reads, because that column controls the heights of its children.
    return w::Image(name).Size(1000, 180).PreferHeight(180).Color(Look::bar).Children({
        Text("txtPoint", {0.55f, 0.1f}, {0.95f, 0.9f}, "0", 56).Bold(),
        Box(w::Rect("parentTime"), {0.05f, 0.1f}, {0.5f, 0.9f}).Children({
            Text("txtTitleTime", {0, 0.5f}, {1, 1}, "پایان فصل", 34),
            Text("txtTimeToEnd", {0, 0}, {1, 0.5f}, "", 40),
        }),
    });
}

template <class C>
void BindStatus(ScreenTemplate& t, const std::string& at) {
    // The four paths repeat the names given in Status, prefixed with the panel's own path. BindAt
    // names the object that holds the component, which is needed because the page carries two
    // LeagueStatus components and neither sits on the root.
    t.BindAt(at, &LeagueStatus::txtPoint, at + "/txtPoint")
        .BindAt(at, &LeagueStatus::parentTime, at + "/parentTime")
        .BindAt(at, &LeagueStatus::txtTitleTime, at + "/parentTime/txtTitleTime")
        .BindAt(at, &LeagueStatus::txtTimeToEnd, at + "/parentTime/txtTimeToEnd");
}

ScreenTemplate PageScreen() {
    const std::string content = "Scroll/Viewport/Content";
    // The list takes the height from 0.12 to 0.92, leaving the top for the title and the bottom
    // for DownPage, so these limits have to move together with theirs. Its content grows with its
    // children (FitHeight), and the two parent columns start empty and are filled with rows at run
    // time.
    WidgetDecl list = Box(w::ScrollView("Scroll"), {0, 0.12f}, {1, 0.92f}).Color(Color(0, 0, 0, 0)).Column(0)
        .ControlChildren(true, true).ExpandChildren(true, false).FitHeight().Reverse().Children({
        w::Rect("parentLeague").Column(0).ControlChildren(true, true).ExpandChildren(true, false).FitHeight()
            .Reverse(),
        Status("statusLeague").Add<LeagueStatus>(),
        w::Rect("parentArenaStep").Column(0).ControlChildren(true, true).ExpandChildren(true, false).FitHeight()
            .Reverse(),
    });
    // The flags are children of the page and not of the scroll content, so scrolling does not
    // carry them along; their positions have to be set from code. The docked status has both
    // anchors on the top edge of DownPage (y = 1): its width follows the bar and Size supplies
    // only the height of 180.
    WidgetDecl tree = w::Panel(T::kRoadTrophy).Color(Look::page).Hidden().Children({
        Text("Title", {0, 0.92f}, {1, 1}, "جاده افتخار", 60).Bold(),
        std::move(list),
        Box(w::Image("flagCup"), {0.5f, 0.5f}, {0.5f, 0.5f}).Size(120, 80).Color(Look::gold).Raycast(false).Children({
            Text("txtFlagCup", {0, 0}, {1, 1}, "0", 36).Bold(),
        }),
        Box(w::Image("flagLeague"), {0.5f, 0.5f}, {0.5f, 0.5f}).Size(80, 80).Color(Look::gold).Raycast(false).Hidden(),
        Box(w::Image("DownPage"), {0, 0}, {1, 0.12f}).Color(Look::bar).Children({
            Box(Status("statuLeagueOnDownPage").Add<LeagueStatus>(), {0, 1}, {1, 1}).Size(0, 180).Hidden(),
            Box(w::Button("btnScrollArena"), {0.52f, 0.15f}, {0.95f, 0.85f}).Text("میدان‌ها").Color(Look::button)
                .FontSize(44).TextColor(Look::text).RightToLeft().Children({Badge("AlarmArena", {0.9f, 0.7f}, {1, 1})}),
            Box(w::Button("btnScrollLeague"), {0.05f, 0.15f}, {0.48f, 0.85f}).Text("لیگ").Color(Look::button)
                .FontSize(44).TextColor(Look::text).RightToLeft().Children({Badge("AlarmLeague", {0.9f, 0.7f}, {1, 1})}),
        }),
    });
    ScreenTemplate t(T::kRoadTrophy, ScreenTemplate::Kind::Screen, std::move(tree));
    // Several fields share one path, and the type of the field decides what it receives: content
    // gives both its transform and its size fitter, and each status panel gives its object and its
    // LeagueStatus.
    t.Add<RoadTrophy>()
        .Add<ScrollToTarget>()
        .Bind(&RoadTrophy::parentLeague, content + "/parentLeague")
        .Bind(&RoadTrophy::parentArenaStep, content + "/parentArenaStep")
        .Bind(&RoadTrophy::Content, content)
        .Bind(&RoadTrophy::ContentSizeFitter, content)
        .Bind(&RoadTrophy::statusLeague, content + "/statusLeague")
        .Bind(&RoadTrophy::LeagueStatus, content + "/statusLeague")
        .Bind(&RoadTrophy::DownPage, "DownPage")
        .Bind(&RoadTrophy::statuLeagueOnDownPage, "DownPage/statuLeagueOnDownPage")
        .Bind(&RoadTrophy::LeagueStatusOnDownPage, "DownPage/statuLeagueOnDownPage")
        .Bind(&RoadTrophy::btnScrollArena, "DownPage/btnScrollArena")
        .Bind(&RoadTrophy::btnScrollLeague, "DownPage/btnScrollLeague")
        .Bind(&RoadTrophy::AlarmArena, "DownPage/btnScrollArena/AlarmArena")
        .Bind(&RoadTrophy::AlarmLeague, "DownPage/btnScrollLeague/AlarmLeague")
        .Bind(&RoadTrophy::flagCup, "flagCup")
        .Bind(&RoadTrophy::txtFlagCup, "flagCup/txtFlagCup")
        .Bind(&RoadTrophy::flagLeague, "flagLeague")
        .Bind(&ScrollToTarget::scrollRect, "Scroll")
        .Bind(&ScrollToTarget::contentPanel, content);
    BindStatus<LeagueStatus>(t, content + "/statusLeague");
    BindStatus<LeagueStatus>(t, "DownPage/statuLeagueOnDownPage");
    // Both components were added to the root above, so the two look-ups find them. They refer to
    // each other, and neither link can be expressed as a path.
    t.OnBuilt([](GameObject& root) {
        auto* road = root.GetComponent<RoadTrophy>();
        auto* scroll = root.GetComponent<ScrollToTarget>();
        road->ScrollToTarget = scroll;
        scroll->RoadTrophy = road;
        // The row prefabs live outside this tree, so they are handed over here for the page to
        // copy when it fills the two parent columns.
        road->ref_ArenaStep = ArenaRoadTemplates::ArenaStep();
        road->ref_LeagueContent = LeagueTemplates::LeagueContent();
        // The arena button goes to the cup flag, the league button runs the league logic.
        road->btnScrollArena->onClick.AddListener([ref = Ref<RoadTrophy>(road)] {
            // The listener holds a Ref and tests it on each click, so it does nothing once the
            // page component is gone.
            if (RoadTrophy* r = ref.get()) r->ScrollOnArena();
        });
        road->btnScrollLeague->onClick.AddListener([ref = Ref<RoadTrophy>(road)] {
            if (RoadTrophy* r = ref.get()) r->ClickLeague();
        });
    });
    return t;
}

// The bar is registered as a Row, not as a full Screen, with a fixed size of 980 by 200. The
// navbar spans 0.05 to 0.8 of that width, which is 735 units for the segments to share. Its layout
// controls only the children's height, so the segments' widths have to be set by the code that
// makes them.
ScreenTemplate PreviewScreen() {
    WidgetDecl tree = w::Image(T::kRoadTrophyPreview).Size(980, 200).Color(Look::bar).Children({
        Box(w::Image("icon"), {0.82f, 0.1f}, {0.98f, 0.9f}).PreserveAspect().Raycast(false),
        Text("txtNameArena", {0.3f, 0.55f}, {0.8f, 0.95f}, "", 40).Add<LocalizeStringEvent>(),
        Box(w::Image("imgCup"), {0.22f, 0.55f}, {0.3f, 0.95f}).PreserveAspect().Raycast(false),
        Box(w::Image("navbar"), {0.05f, 0.12f}, {0.8f, 0.45f}).Color(Look::track).Row(0).ControlChildren(false, true)
            .ExpandChildren(false, true).Reverse(),
        Box(w::Rect("prizePivot"), {0.02f, 0.5f}, {0.2f, 0.98f}),
        Badge("alarmNewPeize", {0.93f, 0.75f}, {1, 1}),
    });
    return ScreenTemplate(T::kRoadTrophyPreview, ScreenTemplate::Kind::Row, std::move(tree))
        .Add<RoadTrophyPreview>()
        .Bind(&RoadTrophyPreview::icon, "icon")
        .Bind(&RoadTrophyPreview::txtNameArena, "txtNameArena")
        .Bind(&RoadTrophyPreview::imgCup, "imgCup")
        .Bind(&RoadTrophyPreview::navbar, "navbar")
        .Bind(&RoadTrophyPreview::prizePivot, "prizePivot")
        .Bind(&RoadTrophyPreview::alarmNewPeize, "alarmNewPeize")
        .OnBuilt([](GameObject& root) {
            // The segment template is a prefab and no child of the bar, so it is assigned after
            // building instead of being bound.
            root.GetComponent<RoadTrophyPreview>()->arenaStepPreview = ArenaRoadTemplates::ArenaStepPreview();
        });
}

}  // namespace

// The rows are registered first because the OnBuilt callbacks of both screens ask these two
// classes for their prefabs.
void RoadTrophyTemplates::Register() {
    ArenaRoadTemplates::Register();
    LeagueTemplates::Register();
    ScreenRegistry::Register(PageScreen());
    ScreenRegistry::Register(PreviewScreen());
}

}  // namespace game
