/*
 * Declares the league's three rows and two popups as widget trees and registers them as screens. A
 * builder names the widgets, binds those names to the component's fields, and adds hooks that run
 * once the tree is built. The binding paths must follow the names and nesting of the tree, so
 * renaming or moving a widget means changing its path too. A stage function fills a screen with
 * sample contents when it is shown alone. RegisterScreens gathers the five templates, and the
 * prefab accessors at the end go through it.
 */
#include "progression/LeagueTemplates.h"

#include <functional>
#include <string>

#include "backend/SeasionProfile.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/PageStack.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenRegistry.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "engine/ui/TemplateParts.h"
#include "engine/ui/WidgetDecl.h"
#include "progression/EndLeague.h"
#include "progression/ItemSeasionLeague.h"
#include "progression/League.h"
#include "progression/LeagueContent.h"
#include "progression/LeagueStep.h"
#include "progression/NodeLeagueStep.h"
#include "progression/WelcomeLeague.h"
#include "shell/ClockController.h"
#include "shell/TemplateKit.h"
#include "shell/UiCtrl.h"
#include "shell/UnixTimeCtrl.h"

namespace game {
namespace {

using namespace engine;
using namespace engine::ui;
namespace w = engine::ui::widget;
using T = LeagueTemplates;

// The look of the league's rows and pages.
struct Look {
    // Components run from 0 to 1 with alpha last. The colours are opaque except `cover`, whose 0.7
    // leaves the scene behind a popup faintly visible.
    static constexpr Color block{0.2f, 0.24f, 0.34f, 1};
    static constexpr Color step{0.16f, 0.19f, 0.28f, 1};
    static constexpr Color row{0.18f, 0.21f, 0.3f, 1};
    static constexpr Color slot{0.29f, 0.34f, 0.46f, 1};
    static constexpr Color text{0.93f, 0.95f, 1, 1};
    static constexpr Color dim{0.68f, 0.73f, 0.84f, 1};
    static constexpr Color gold{1, 0.83f, 0.4f, 1};
    static constexpr Color tick{0.3f, 0.75f, 0.42f, 1};
    static constexpr Color claim{0.25f, 0.66f, 0.39f, 1};
    static constexpr Color cover{0, 0, 0, 0.7f};
};

using engine::ui::parts::Box;
using engine::ui::parts::Text;

// Fixes the caption colour for the league's buttons. The size is 44 unless given: the narrow
// collect button passes 34 and the end popup's close button 40.
WidgetDecl Action(const std::string& name, Vector2 min, Vector2 max, const std::string& caption, Color color,
                  float size = 44) {
    return kit::BoldButton(name, min, max, caption, color, size, Look::text);
}

WidgetDecl Icon(const std::string& name, Vector2 min, Vector2 max) {
    // The picture keeps its proportions inside the box, whatever the shape of the sprite loaded
    // later, and takes no touches, so it cannot block what lies under it.
    return Box(w::Image(name), min, max).PreserveAspect().Raycast(false);
}

WidgetDecl Row(const std::string& name, Vector2 min, Vector2 max, float spacing) {
    // Children keep their own sizes: the row neither controls nor stretches them. It just centres
    // them with the given spacing, in reversed order.
    return Box(w::Rect(name), min, max).Row(spacing).ControlChildren(false, false).ExpandChildren(false, false)
        .ChildAlign(TextAnchor::MiddleCenter).Reverse();
}

// A countdown group: its title over the clock's label. The clock waits to be given an end.
WidgetDecl Countdown(const std::string& name, Vector2 min, Vector2 max, const std::string& title) {
    // The title takes the upper half and the clock the lower. The clock component sits on the
    // child "Clock", so a screen using this group has to bind the clock's txtTime at that child's
    // path.
    return Box(w::Rect(name), min, max).Children({
        Text("txtTitleTime", {0, 0.5f}, {1, 1}, title, 32, Look::dim, TextAnchor::MiddleCenter),
        Box(w::Rect("Clock"), {0, 0}, {1, 0.5f}).Add<ClockController>().Children({
            Text("txtTime", {0, 0}, {1, 1}, "", 36, Look::gold, TextAnchor::MiddleCenter),
        }),
    });
}

// The clock at `path` counts only when asked, with no clock hand.
void QuietClock(GameObject& root, const std::string& path) {
    // A wrong path or an object without a clock is passed over without a message, so the path
    // given here must match the tree. The screens call this from OnBuilt, when the widgets already
    // exist.
    Transform* at = root.transform().Find(path);
    if (auto* clock = at ? at->gameObject()->GetComponent<ClockController>() : nullptr) {
        clock->AutoStart = false;
        clock->IsRunClock = false;
    }
}

// Alone, the row or page shows sample contents, filled at the end of the first frame (a row is
// found in its preview canvas, a page on the stack), with a server clock in the scene for its
// countdown.
template <class C>
ScreenTemplate::StageFn Sample(const char* name, bool row, std::function<void(C&)> fill) {
    // The values are captured by copy because the work runs after Sample has returned. The scene
    // is held as a plain pointer, so it has to live until the end of the frame.
    return [name, row, fill](Scene& scene) {
        // A fixed time is given just when no server clock exists, so a running one is not
        // replaced. It is made before the sample is filled, as the countdowns compare against it.
        if (!UnixTimeCtrl::ins) scene.CreateObject("UnixTimeCtrl")->AddComponent<UnixTimeCtrl>()->Now_unix = 1767000000;
        scene.PostEndOfFrame([name, row, fill, at = &scene] {
            // A row lies under "Preview/" and its template name, while a page is asked for from
            // the stack by name. If neither is there, nothing is filled.
            GameObject* root = row ? at->Find(std::string("Preview/") + name) : PageStack::Of(*at).Instance(name);
            if (C* c = root ? root->GetComponent<C>() : nullptr) fill(*c);
        });
    };
}

// ---- League step and block ----------------------------------------------------------------------

ScreenTemplate LeagueStepScreen() {
    // Box corners are fractions of the parent. In this 1000 by 240 row the background runs from x
    // = 360 to 1000, and pivotCup, whose two corners are the same, is a point at x = 300, clear of
    // the background.
    WidgetDecl tree = w::Rect(T::kLeagueStep).Size(1000, 240).PreferHeight(240).Children({
        Box(w::Image("imgBackGround"), {0.36f, 0.04f}, {1, 0.96f}).Color(Look::step),
        Text("txtIndexStep", {0.85f, 0.2f}, {0.98f, 0.8f}, "", 60, Look::text, TextAnchor::MiddleCenter).Bold(),
        Row("parentPrize", {0.38f, 0.1f}, {0.84f, 0.9f}, 12),
        Box(w::Image("objTick"), {0.38f, 0.3f}, {0.46f, 0.7f}).Color(Look::tick).Raycast(false).Hidden().Children({
            Text("Mark", {0, 0}, {1, 1}, "✓", 48, Look::text, TextAnchor::MiddleCenter).Bold(),
        }),
        Action("btnCollectPrize", {0.38f, 0.08f}, {0.56f, 0.36f}, "دریافت", Look::claim, 34).Hidden(),
        // The league flag stands left of the step.
        Box(w::Rect("pivotCup"), {0.3f, 0.5f}, {0.3f, 0.5f}),
    });
    // The tick and the collect button start hidden. LeagueStep::Init does not touch the tick on a
    // step without prizes, so there it stays hidden because of this starting state.
    return ScreenTemplate(T::kLeagueStep, ScreenTemplate::Kind::Row, std::move(tree))
        .Add<LeagueStep>()
        .Bind(&LeagueStep::imgBackGround, "imgBackGround")
        .Bind(&LeagueStep::txtIndexStep, "txtIndexStep")
        .Bind(&LeagueStep::parentPrize, "parentPrize")
        .Bind(&LeagueStep::objTick, "objTick")
        .Bind(&LeagueStep::btnCollectPrize, "btnCollectPrize")
        .Bind(&LeagueStep::pivotCup, "pivotCup")
        .Stage(Sample<LeagueStep>(T::kLeagueStep, true, [](LeagueStep& item) {
            // Index counts over the whole table, while the number drawn counts within the league.
            // Index 4 shown as number 2 thus means that two steps belong to the league before it.
            NodeLeagueStep step;
            step.Index = 4;
            step.League = 2;
            step.CanSave = true;
            item.Init(step, 2, false);
        }));
}

ScreenTemplate LeagueContentScreen() {
    // The header on top, then the steps, the highest first.
    WidgetDecl tree = w::Rect(T::kLeagueContent).Size(1000, 220).Column(0).ControlChildren(true, true)
        .ExpandChildren(true, false).FitHeight().Children({
            w::Image("Header").PreferHeight(220).Color(Look::block).Children({
                Icon("Icon", {0.8f, 0.06f}, {0.98f, 0.94f}),
                Text("txtName", {0.38f, 0.52f}, {0.79f, 0.94f}, "", 50, Look::text).Bold(),
                Text("txtLeagueIndex", {0.38f, 0.1f}, {0.79f, 0.5f}, "", 38, Look::dim),
                Text("txtCountStep", {0.04f, 0.1f}, {0.36f, 0.5f}, "", 36, Look::gold),
            }),
            w::Rect("parentStep").Column(0).ControlChildren(true, true).ExpandChildren(true, false).FitHeight(),
        });
    // The height follows the contents: with the header at 220 and a step at 240, three steps give
    // 220 + 3 * 240 = 940, plus the bottom padding that SetButtomSpace may add.
    return ScreenTemplate(T::kLeagueContent, ScreenTemplate::Kind::Row, std::move(tree))
        .Add<LeagueContent>()
        .Bind(&LeagueContent::verticalLayoutGroup, "")
        .Bind(&LeagueContent::parentStep, "parentStep")
        .Bind(&LeagueContent::Icon, "Header/Icon")
        .Bind(&LeagueContent::txtName, "Header/txtName")
        .Bind(&LeagueContent::txtLeagueIndex, "Header/txtLeagueIndex")
        .Bind(&LeagueContent::txtCountStep, "Header/txtCountStep")
        .OnBuilt([](GameObject& root) {
            // Gives the block its step prefab by registered name. Without it LeagueContent::Init
            // would fall back to plain objects that carry a LeagueStep but none of the widgets
            // declared above.
            root.GetComponent<LeagueContent>()->ref_LeagueStep = ScreenRegistry::AsPrefab(T::kLeagueStep);
        })
        .Stage(Sample<LeagueContent>(T::kLeagueContent, true, [](LeagueContent& block) {
            game::League league;
            league.LeagueData.Index = 1;
            // Three steps with the last one marked CanSave. They are added in rising order, and
            // the block turns them round, so the marked one is drawn on top.
            for (int32_t i = 1; i <= 3; ++i) {
                NodeLeagueStep step;
                step.Index = i;
                step.League = 1;
                step.CanSave = i == 3;
                league.AddToStepData(step);
            }
            // Init copies the league into the block, so this local object may go out of scope
            // afterwards.
            block.Init(league, false);
        }));
}

// ---- Season row ---------------------------------------------------------------------------------

ScreenTemplate SeasonRowScreen() {
    // From the right come the icon, the names, the rank group and the countdown, under a title
    // line that starts at 0.75 of the height. Rank and points share the parent parentRank so that
    // an arena row can hide both at once.
    WidgetDecl tree = w::Image(T::kItemSeasionLeague).Size(900, 200).PreferHeight(200).Color(Look::row).Children({
        Text("txtTitle", {0.3f, 0.75f}, {0.97f, 0.98f}, "", 32, Look::dim),
        Icon("Icon", {0.78f, 0.05f}, {0.97f, 0.72f}),
        Text("txtNameLeague", {0.45f, 0.4f}, {0.77f, 0.72f}, "", 36, Look::text),
        Text("txtSeasionId", {0.45f, 0.05f}, {0.77f, 0.38f}, "", 32, Look::dim),
        Box(w::Rect("parentRank"), {0.22f, 0.05f}, {0.44f, 0.72f}).Children({
            Text("txtRankLeague", {0, 0.5f}, {1, 1}, "", 38, Look::gold, TextAnchor::MiddleCenter),
            Text("txtPoint", {0, 0}, {1, 0.5f}, "", 34, Look::text, TextAnchor::MiddleCenter),
        }),
        Countdown("parentTime", {0.02f, 0.05f}, {0.21f, 0.72f}, ""),
    });
    // Most paths start at the row itself. The clock's label needs BindAt, because txtTime is a
    // field of the ClockController on the child and not of ItemSeasionLeague.
    return ScreenTemplate(T::kItemSeasionLeague, ScreenTemplate::Kind::Row, std::move(tree))
        .Add<ItemSeasionLeague>()
        .Bind(&ItemSeasionLeague::txtTitle, "txtTitle")
        .Bind(&ItemSeasionLeague::Icon, "Icon")
        .Bind(&ItemSeasionLeague::txtNameLeague, "txtNameLeague")
        .Bind(&ItemSeasionLeague::txtSeasionId, "txtSeasionId")
        .Bind(&ItemSeasionLeague::parentRank, "parentRank")
        .Bind(&ItemSeasionLeague::txtRankLeague, "parentRank/txtRankLeague")
        .Bind(&ItemSeasionLeague::txtPoint, "parentRank/txtPoint")
        .Bind(&ItemSeasionLeague::parentTime, "parentTime")
        .Bind(&ItemSeasionLeague::txtTitleTime, "parentTime/txtTitleTime")
        .Bind(&ItemSeasionLeague::clockController, "parentTime/Clock")
        .BindAt("parentTime/Clock", &ClockController::txtTime, "parentTime/Clock/txtTime")
        .OnBuilt([](GameObject& root) { QuietClock(root, "parentTime/Clock"); })
        .Stage(Sample<ItemSeasionLeague>(T::kItemSeasionLeague, true, [](ItemSeasionLeague& row) {
            // A finished season, shown with the Last type, so the row can be seen with rank,
            // points and season number filled in.
            SeasionProfile record;
            record.SeasionId = 3;
            record.League = 2;
            record.Step = 5;
            record.Rank = 12;
            record.Point = 840;
            row.Init(record, ItemSeasionType::Last);
        }));
}

// ---- Welcome page -------------------------------------------------------------------------------

ScreenTemplate WelcomeScreen() {
    // Hidden until opened, as the hub's front layer holds it.
    WidgetDecl tree = w::Panel(T::kWelcomeLeague).Color(Look::cover).Hidden().Children({
        Box(w::Image("Panel"), {0.08f, 0.32f}, {0.92f, 0.68f}).Color(Look::block).Children({
            Text("txtTitle", {0.05f, 0.74f}, {0.95f, 0.95f}, "", 58, Look::gold, TextAnchor::MiddleCenter).Bold(),
            Text("txtSeasionId", {0.05f, 0.56f}, {0.95f, 0.74f}, "", 48, Look::text, TextAnchor::MiddleCenter),
            Countdown("parentTime", {0.15f, 0.28f}, {0.85f, 0.54f}, "زمان اتمام لیگ"),
            Action("btnClose", {0.3f, 0.05f}, {0.7f, 0.23f}, "ادامه", Look::claim),
        }),
    });
    // Two hooks run after the build: the first quiets the clock, the second publishes the page to
    // the hub's welcomeLeague field, through which other code can reach it.
    return ScreenTemplate(T::kWelcomeLeague, ScreenTemplate::Kind::Popup, std::move(tree))
        .Add<WelcomeLeague>()
        .Bind(&Page::background, "Panel")
        .Bind(&WelcomeLeague::txtTitle, "Panel/txtTitle")
        .Bind(&WelcomeLeague::txtSeasionId, "Panel/txtSeasionId")
        .Bind(&WelcomeLeague::clockController, "Panel/parentTime/Clock")
        .BindAt("Panel/parentTime/Clock", &ClockController::txtTime, "Panel/parentTime/Clock/txtTime")
        .Close("Panel/btnClose")
        .OnBuilt([](GameObject& root) { QuietClock(root, "Panel/parentTime/Clock"); })
        .OnBuilt(UiCtrl::Publish(&UiCtrl::welcomeLeague))
        .Stage(Sample<WelcomeLeague>(T::kWelcomeLeague, false, [](WelcomeLeague& page) {
            // The sample writes the labels directly and gives the clock no end, so the countdown's
            // time stays empty here.
            if (page.txtTitle) page.txtTitle->SetText(WelcomeLeague::KEY_WELLCOME);
            if (page.txtSeasionId) page.txtSeasionId->SetText("فصل 3");
        }));
}

// ---- End-of-season popup ------------------------------------------------------------------------

ScreenTemplate EndScreen() {
    // The prize tiers by final rank, one shown at a time; past rank 50 the line stands alone.
    WidgetDecl prizes = Box(w::Rect("Prizes"), {0.05f, 0.2f}, {0.95f, 0.38f}).Children({
        Box(w::Image("imgLinePrize"), {0.1f, 0.46f}, {0.9f, 0.54f}).Color(Look::slot).Raycast(false),
    });
    // The order matters: a caption's place in this list becomes the number in its widget name and
    // later its index in prizeCollection. Index 0 is the first rank, 3 covers ranks 4 to 20 and 4
    // covers ranks 21 to 50.
    const char* tiers[] = {"جایزه رتبه اول", "جایزه رتبه دوم", "جایزه رتبه سوم", "جایزه رتبه ۴ تا ۲۰", "جایزه رتبه ۲۱ تا ۵۰"};
    // The tiers fill the same box and start hidden, so showing two would lay one over the other.
    // The bound 5 must match the number of captions above.
    for (int i = 0; i < 5; ++i)
        prizes.Children({Box(w::Image("Tier" + std::to_string(i)), {0, 0}, {1, 1}).Color(Look::step).Hidden().Children({
            Text("Caption", {0.05f, 0}, {0.95f, 1}, tiers[i], 40, Look::gold, TextAnchor::MiddleCenter),
        })});

    // Rank, points and factor side by side, each under its caption, the rank first from the right.
    struct Figure {
        // The name serves twice: as the value label's name, which the bindings below rely on, and
        // after "Caption_" as the name of the label over it.
        const char* name;
        const char* caption;
        float left;
    };
    WidgetDecl figures = Box(w::Rect("Figures"), {0.05f, 0.4f}, {0.95f, 0.56f});
    // A column is 0.32 wide, so the three run from 0.67 to 0.99, 0.34 to 0.66 and 0.01 to 0.33,
    // with a gap of 0.01 between neighbours.
    for (const Figure& f : {Figure{"txtRank", "رتبه", 0.67f}, Figure{"txtPoint", "امتیاز", 0.34f},
                            Figure{"txtFactor", "ضریب", 0.01f}})
        figures.Children({
            Text(std::string("Caption_") + f.name, {f.left, 0.55f}, {f.left + 0.32f, 1}, f.caption, 32, Look::dim,
                 TextAnchor::MiddleCenter),
            Text(f.name, {f.left, 0}, {f.left + 0.32f, 0.55f}, "", 46, Look::text, TextAnchor::MiddleCenter).Bold(),
        });

    // The figures and prizes built above are moved in and must not be used after this. Unlike the
    // welcome page, this popup is not declared hidden.
    WidgetDecl tree = w::Panel(T::kEndLeague).Color(Look::cover).Children({
        Box(w::Image("Panel"), {0.06f, 0.18f}, {0.94f, 0.82f}).Color(Look::block).Children({
            Text("txtSeasionID", {0.05f, 0.89f}, {0.95f, 0.98f}, "", 56, Look::gold, TextAnchor::MiddleCenter).Bold(),
            Icon("iconLeague", {0.38f, 0.7f}, {0.62f, 0.88f}),
            Text("txtNameLeague", {0.05f, 0.63f}, {0.95f, 0.7f}, "", 46, Look::text, TextAnchor::MiddleCenter),
            Text("txtLeague", {0.05f, 0.57f}, {0.95f, 0.63f}, "", 36, Look::dim, TextAnchor::MiddleCenter),
            std::move(figures),
            std::move(prizes),
            Countdown("parentTime", {0.2f, 0.07f}, {0.8f, 0.19f}, "تا شروع فصل جدید"),
            Action("btnClose", {0.3f, 0.005f}, {0.7f, 0.07f}, "بستن", Look::slot, 40),
        }),
    });
    // The single widgets are bound by path, but the prize tiers form a collection and are filled
    // in the OnBuilt hook instead.
    return ScreenTemplate(T::kEndLeague, ScreenTemplate::Kind::Popup, std::move(tree))
        .Add<EndLeague>()
        .Bind(&EndLeague::txtSeasionID, "Panel/txtSeasionID")
        .Bind(&EndLeague::iconLeague, "Panel/iconLeague")
        .Bind(&EndLeague::txtNameLeague, "Panel/txtNameLeague")
        .Bind(&EndLeague::txtLeague, "Panel/txtLeague")
        .Bind(&EndLeague::txtRank, "Panel/Figures/txtRank")
        .Bind(&EndLeague::txtPoint, "Panel/Figures/txtPoint")
        .Bind(&EndLeague::txtFactor, "Panel/Figures/txtFactor")
        .Bind(&EndLeague::imgLinePrize, "Panel/Prizes/imgLinePrize")
        .Bind(&EndLeague::clockController, "Panel/parentTime/Clock")
        .BindAt("Panel/parentTime/Clock", &ClockController::txtTime, "Panel/parentTime/Clock/txtTime")
        .Close("Panel/btnClose")
        .OnBuilt([](GameObject& root) {
            QuietClock(root, "Panel/parentTime/Clock");
            // Used without a null check, which holds because the template adds EndLeague to this
            // same root.
            auto* popup = root.GetComponent<EndLeague>();
            // Looks up Tier0, Tier1 and so on by the names given when the tiers were made. A tier
            // that is not found leaves its slot as it was.
            for (size_t i = 0; i < popup->prizeCollection.size(); ++i)
                if (Transform* tier = root.transform().Find("Panel/Prizes/Tier" + std::to_string(i)))
                    popup->prizeCollection[i] = tier->gameObject();
        })
        .OnBuilt(UiCtrl::Publish(&UiCtrl::endLeague))
        .Stage(Sample<EndLeague>(T::kEndLeague, false, [](EndLeague& popup) {
            SeasionProfile last;
            last.SeasionId = 3;
            last.League = 2;
            last.Step = 5;
            // Rank 3 is the one named by the third caption, the tier at index 2.
            last.Rank = 3;
            last.Point = 1260;
            last.factor = 2;
            popup.Init(last);
        }));
}

void RegisterScreens() {
    // Elements of an initializer list are const, so t is a copy, and it is the copy that is moved
    // into the registry.
    for (ScreenTemplate t : {LeagueStepScreen(), LeagueContentScreen(), SeasonRowScreen(), WelcomeScreen(), EndScreen()})
        ScreenRegistry::Register(std::move(t));
}

// Passes RegisterScreens along with the name, so the kit has the means to register the screens
// when a prefab is asked for before Register has run.
Prefab Template(const char* name) { return kit::Registered(name, RegisterScreens); }

}  // namespace

// The rows are handed out as prefabs because other views create them many times, as a league block
// does with its steps. The popups are published to UiCtrl fields instead.
Prefab LeagueTemplates::LeagueContent() { return Template(kLeagueContent); }
Prefab LeagueTemplates::LeagueStep() { return Template(kLeagueStep); }
Prefab LeagueTemplates::ItemSeasionLeague() { return Template(kItemSeasionLeague); }

void LeagueTemplates::Register() {
    // Comes first, so the names are already registered when the accessors below ask for their
    // prefabs.
    RegisterScreens();
    // Adds the three row prefabs to the prefab registry as well; the two popups are registered as
    // screens and are not in this list.
    for (Prefab prefab : {LeagueContent(), LeagueStep(), ItemSeasionLeague()}) Prefab::Register(std::move(prefab));
}

}  // namespace game
