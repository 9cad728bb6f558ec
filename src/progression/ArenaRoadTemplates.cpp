/*
 * Declares six rows as widget trees and ties their parts to the components that fill them. Each
 * screen function builds a tree, adds the component, binds its fields to parts by name or slash
 * path, and attaches a sample that fills the row when it is shown alone. RegisterScreens puts the
 * declarations into ScreenRegistry; Register then also publishes them as prefabs, and the getters
 * reach them by name. The names in a tree and in its Bind calls must match, so renaming a part
 * means changing both. Positions are fractions of the parent, counted from its lower left corner.
 */
#include "progression/ArenaRoadTemplates.h"

#include <functional>
#include <string>

#include "battle/actors/HeroType.h"
#include "cards/HeroCard.h"
#include "cards/UnitCard.h"
#include "data/UnitName.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenRegistry.h"
#include "engine/ui/TemplateParts.h"
#include "engine/ui/WidgetDecl.h"
#include "progression/ArenaLeagueStep.h"
#include "progression/ArenaStep.h"
#include "progression/ArenaStepData.h"
#include "progression/ArenaStepPreview.h"
#include "progression/NodeArenaLeagueStep.h"
#include "progression/NodeArenaStep.h"
#include "progression/StepRewardArena.h"
#include "shell/TemplateKit.h"

namespace game {
namespace {

using namespace engine;
using namespace engine::ui;
namespace w = engine::ui::widget;
using T = ArenaRoadTemplates;

// The look of the arena road.
struct Look {
    static constexpr Color block{0.2f, 0.24f, 0.34f, 1};
    static constexpr Color step{0.16f, 0.19f, 0.28f, 1};
    static constexpr Color slot{0.29f, 0.34f, 0.46f, 1};
    static constexpr Color track{0.09f, 0.1f, 0.15f, 1};
    // Duller than cups, so that the stretch between the present and the best count can be told
    // from the front bar.
    static constexpr Color best{0.62f, 0.52f, 0.3f, 1};
    static constexpr Color cups{1, 0.83f, 0.4f, 1};
    static constexpr Color text{0.93f, 0.95f, 1, 1};
    static constexpr Color dim{0.68f, 0.73f, 0.84f, 1};
    // Equal to cups, but used for the threshold texts and not for the bar, so each can be changed
    // alone.
    static constexpr Color gold{1, 0.83f, 0.4f, 1};
    static constexpr Color tick{0.3f, 0.75f, 0.42f, 1};
    static constexpr Color claim{0.25f, 0.66f, 0.39f, 1};
};

// The column of the road's bars, at the same place in blocks and steps so they join up.
constexpr Vector2 kBarMin{0.3f, 0}, kBarMax{0.34f, 1};

using engine::ui::parts::Box;
using engine::ui::parts::Text;

WidgetDecl Action(const std::string& name, Vector2 min, Vector2 max, const std::string& caption, float size = 40) {
    return Box(w::Button(name), min, max).Text(caption).Color(Look::claim).FontSize(size).TextColor(Look::text)
        .RightToLeft().Bold();
}

WidgetDecl Icon(const std::string& name, Vector2 min, Vector2 max) {
    // With raycast off, a touch passes through the picture to what lies behind it.
    return Box(w::Image(name), min, max).PreserveAspect().Raycast(false);
}

// A row of cards or prize tiles lined up from the right, each at its own size.
WidgetDecl Row(const std::string& name, Vector2 min, Vector2 max, float spacing) {
    return Box(w::Rect(name), min, max).Row(spacing).ControlChildren(false, false).ExpandChildren(false, false)
        .ChildAlign(TextAnchor::MiddleCenter).Reverse();
}

// Two bars over a dark track: the best cups ever reached behind, the player's cups in front.
WidgetDecl Bars(const std::string& name, Vector2 min, Vector2 max, Image::FillMethod method) {
    // The order of the children matters: later ones are drawn over earlier ones, so navbar must
    // follow navbarMaxCup or the best-cups bar would cover it. Both stay at fill 0 until the
    // component sets them.
    return Box(w::Image(name), min, max).Color(Look::track).Raycast(false).Children({
        Box(w::Image("navbarMaxCup"), {0, 0}, {1, 1}).Color(Look::best).Filled(method, 0).Raycast(false),
        Box(w::Image("navbar"), {0, 0}, {1, 1}).Color(Look::cups).Filled(method, 0).Raycast(false),
    });
}

// A tick mark: a green disc with a check.
WidgetDecl Tick(const std::string& name, Vector2 min, Vector2 max) {
    // Built hidden, so a step shows no tick until its component turns it on.
    return Box(w::Image(name), min, max).Color(Look::tick).Raycast(false).Hidden().Children({
        Text("Mark", {0, 0}, {1, 1}, "✓", 48, Look::text, TextAnchor::MiddleCenter).Bold(),
    });
}

// Alone, the row shows sample contents, filled once it is built (the end of the first frame).
template <class C>
ScreenTemplate::StageFn Sample(const char* name, std::function<void(C&)> fill) {
    return [name, fill](Scene& scene) {
        // If the row or its component is not found by then, nothing is filled. The name is kept as
        // a bare pointer and must outlive the frame, as the constants passed by the callers do.
        scene.PostEndOfFrame([name, fill, at = &scene] {
            GameObject* root = at->Find(std::string("Preview/") + name);
            if (C* c = root ? root->GetComponent<C>() : nullptr) fill(*c);
        });
    };
}

// ---- Unlock cards ---------------------------------------------------------------------------------

ScreenTemplate UnlockUnitScreen() {
    // Row leaves its children at their own size, so these numbers decide how many cards fit. In a
    // block 1000 wide the unit row gets 0.64 of 600, which is 384: three cards of 110 with gaps of
    // 10 take 350, while a fourth would need 470.
    WidgetDecl tree = w::Image(T::kUnlockUnit).Size(110, 140).PreferWidth(110).PreferHeight(140).Color(Look::slot)
        .Children({
            Box(w::Image("imgBack"), {0.04f, 0.04f}, {0.96f, 0.96f}).Raycast(false),
            Icon("imgUnit", {0.08f, 0.08f}, {0.92f, 0.92f}),
        });
    return ScreenTemplate(T::kUnlockUnit, ScreenTemplate::Kind::Row, std::move(tree))
        .Add<UnitCard>()
        .Bind(&UnitCard::imgBack, "imgBack")
        .Bind(&UnitCard::imgUnit, "imgUnit")
        .Stage(Sample<UnitCard>(T::kUnlockUnit, [](UnitCard& card) {
            // The same flags that ArenaStep passes for its unlock cards, so the sample matches the
            // card on the road.
            card.Init(UnitName::archer, false, true, false, false, false, false);
        }));
}

ScreenTemplate UnlockHeroScreen() {
    // In a block 1000 wide the hero row gets 0.34 of 600, which is 204: one card fits, while two
    // with their gap take 230 and reach past it.
    WidgetDecl tree = w::Image(T::kUnlockHero).Size(110, 140).PreferWidth(110).PreferHeight(140).Color(Look::slot)
        .Children({Icon("imgHero", {0.06f, 0.06f}, {0.94f, 0.94f})});
    return ScreenTemplate(T::kUnlockHero, ScreenTemplate::Kind::Row, std::move(tree))
        .Add<HeroCard>()
        .Bind(&HeroCard::imgHero, "imgHero")
        .Stage(Sample<HeroCard>(T::kUnlockHero, [](HeroCard& card) { card.Init(HeroType::Trainer); }));
}

// ---- League step --------------------------------------------------------------------------------

ScreenTemplate ArenaLeagueStepScreen() {
    // The width of 270 matches PosArenaLeagueStep in the reward step, which runs from 0.01 to 0.28
    // of 1000. That anchor ends at 280 and the bar begins at 300, so widening this row brings it
    // up against the bar.
    WidgetDecl tree = w::Rect(T::kArenaLeagueStep).Size(270, 220).Children({
        Box(w::Image("imgBackGround"), {0, 0}, {1, 1}).Color(Look::slot),
        Text("txtIndexStep", {0.05f, 0.64f}, {0.95f, 0.98f}, "", 44, Look::text, TextAnchor::MiddleCenter).Bold(),
        Row("parentPrize", {0.04f, 0.1f}, {0.96f, 0.62f}, 8),
        Tick("objTick", {0.32f, 0.12f}, {0.68f, 0.6f}),
        Action("btnCollectPrize", {0.1f, 0.04f}, {0.9f, 0.32f}, "دریافت", 32).Hidden(),
        // The league flag stands at the step's right edge.
        Box(w::Rect("parentCup"), {1, 0.5f}, {1, 0.5f}),
    });
    // parentPrize is bound twice: once as the object that the prize tiles go under, and once as
    // the layout group on it, which FixedHorizontal switches off and on.
    return ScreenTemplate(T::kArenaLeagueStep, ScreenTemplate::Kind::Row, std::move(tree))
        .Add<ArenaLeagueStep>()
        .Bind(&ArenaLeagueStep::imgBackGround, "imgBackGround")
        .Bind(&ArenaLeagueStep::txtIndexStep, "txtIndexStep")
        .Bind(&ArenaLeagueStep::parentPrize, "parentPrize")
        .Bind(&ArenaLeagueStep::horizontalHandler, "parentPrize")
        .Bind(&ArenaLeagueStep::objTick, "objTick")
        .Bind(&ArenaLeagueStep::btnCollectPrize, "btnCollectPrize")
        .Bind(&ArenaLeagueStep::parentCup, "parentCup")
        .Stage(Sample<ArenaLeagueStep>(T::kArenaLeagueStep, [](ArenaLeagueStep& item) {
            // A step without prizes: Init then makes no PrizeHandler and leaves the tick as built,
            // so the sample is mainly number and background.
            NodeArenaLeagueStep step;
            step.Index = 3;
            item.Init(step);
        }));
}

// ---- Reward step --------------------------------------------------------------------------------

ScreenTemplate StepRewardArenaScreen() {
    // The league step beside it goes left of the bar, the step's own parts right of it.
    WidgetDecl tree = w::Rect(T::kStepRewardArena).Size(1000, 260).PreferHeight(260).Children({
        Box(w::Rect("PosArenaLeagueStep"), {0.01f, 0.5f}, {0.28f, 0.5f}),
        Bars("Bar", kBarMin, kBarMax, Image::FillMethod::Vertical),
        Box(w::Image("background"), {0.36f, 0.04f}, {1, 0.96f}).Color(Look::step),
        Text("txtNeedCup", {0.8f, 0.3f}, {0.97f, 0.7f}, "0", 44, Look::gold).Bold(),
        Row("parentPrize", {0.38f, 0.1f}, {0.79f, 0.9f}, 12),
        Tick("objTakedPrize", {0.86f, 0.08f}, {0.95f, 0.3f}),
        Action("btnCollectPrize", {0.81f, 0.08f}, {0.98f, 0.3f}, "دریافت", 34).Hidden(),
    });
    // The two fills sit inside Bar, hence the slash paths. The league step is no part of this
    // tree; ArenaStep makes it under PosArenaLeagueStep.
    return ScreenTemplate(T::kStepRewardArena, ScreenTemplate::Kind::Row, std::move(tree))
        .Add<StepRewardArena>()
        .Bind(&StepRewardArena::PosArenaLeagueStep, "PosArenaLeagueStep")
        .Bind(&StepRewardArena::navbarMaxCup, "Bar/navbarMaxCup")
        .Bind(&StepRewardArena::navbar, "Bar/navbar")
        .Bind(&StepRewardArena::background, "background")
        .Bind(&StepRewardArena::txtNeedCup, "txtNeedCup")
        .Bind(&StepRewardArena::parentPrize, "parentPrize")
        .Bind(&StepRewardArena::objTakedPrize, "objTakedPrize")
        .Bind(&StepRewardArena::btnCollectPrize, "btnCollectPrize")
        .Stage(Sample<StepRewardArena>(T::kStepRewardArena, [](StepRewardArena& item) {
            // Matches the first step of an arena that opens at 300: 350 lies 50 above it, which is
            // the first 50 passed to SetDeffrent. The second is the gap to the next step.
            // ArenaStep makes the two calls in the same order.
            NodeArenaStep step;
            step.Index = 1;
            step.NeedCup = 350;
            item.Init(step, 2);
            item.SetDeffrent(50, 50);
        }));
}

// ---- Arena block --------------------------------------------------------------------------------

ScreenTemplate ArenaStepScreen() {
    // The head asks for a height of 520 and each reward step for 260, and the block fits its
    // height to the sum: with two steps, 520 + 2 * 260 = 1040. The column has no spacing and both
    // rows run the bar over their full height, so the bars meet without a gap.
    WidgetDecl head = w::Rect("PreviewArena").PreferHeight(520).Children({
        Bars("Bar", kBarMin, kBarMax, Image::FillMethod::Vertical),
        Box(w::Image("Back"), {0.36f, 0.02f}, {1, 0.98f}).Color(Look::block).Raycast(false),
        Icon("iconArena", {0.72f, 0.52f}, {0.98f, 0.96f}),
        Text("txtNameArena", {0.38f, 0.84f}, {0.71f, 0.96f}, "", 50, Look::text).Bold(),
        Text("txtIndexArena", {0.38f, 0.72f}, {0.71f, 0.84f}, "", 38, Look::dim),
        Text("txtNeecCup", {0.38f, 0.6f}, {0.71f, 0.72f}, "", 38, Look::gold),
        Box(w::Rect("objUnlock"), {0.38f, 0.04f}, {0.98f, 0.5f}).Children({
            Text("Caption", {0, 0.78f}, {1, 1}, "آزاد می‌شود", 32, Look::dim),
            Row("parentUnitUnlock", {0.36f, 0}, {1, 0.78f}, 10),
            Box(w::Rect("objHeroUnlock"), {0, 0}, {0.34f, 0.78f}).Children({Row("parentHeroUnlock", {0, 0}, {1, 1}, 10)}),
        }),
    });
    // Reward steps become the block's first children, so they stack above the head.
    WidgetDecl tree = w::Rect(T::kArenaStep).Size(1000, 520).Column(0).ControlChildren(true, true)
        .ExpandChildren(true, false).FitHeight().Children({std::move(head)});
    // The paths follow the nesting of the head, so moving a part to another parent changes its
    // path here. parentRewardArena gets no binding; ArenaStep then falls back to its own
    // transform, which puts the reward steps in the same column as PreviewArena.
    return ScreenTemplate(T::kArenaStep, ScreenTemplate::Kind::Row, std::move(tree))
        .Add<ArenaStep>()
        .Bind(&ArenaStep::PreviewArena, "PreviewArena")
        .Bind(&ArenaStep::navbarMaxCup, "PreviewArena/Bar/navbarMaxCup")
        .Bind(&ArenaStep::navbar, "PreviewArena/Bar/navbar")
        .Bind(&ArenaStep::iconArena, "PreviewArena/iconArena")
        .Bind(&ArenaStep::txtNameArena, "PreviewArena/txtNameArena")
        .Bind(&ArenaStep::txtIndexArena, "PreviewArena/txtIndexArena")
        .Bind(&ArenaStep::txtNeecCup, "PreviewArena/txtNeecCup")
        .Bind(&ArenaStep::objUnlock, "PreviewArena/objUnlock")
        .Bind(&ArenaStep::parentUnitUnlock, "PreviewArena/objUnlock/parentUnitUnlock")
        .Bind(&ArenaStep::objHeroUnlock, "PreviewArena/objUnlock/objHeroUnlock")
        .Bind(&ArenaStep::parentHeroUnlock, "PreviewArena/objUnlock/objHeroUnlock/parentHeroUnlock")
        .OnBuilt([](GameObject& root) {
            // These four are templates to copy and not parts of the tree, so they are looked up by
            // name instead of bound. Add<ArenaStep> puts the component on the root, which is why
            // the pointer is used untested.
            auto* block = root.GetComponent<ArenaStep>();
            block->rewardArena = ScreenRegistry::AsPrefab(T::kStepRewardArena);
            block->ref_ArenaLeagueStep = ScreenRegistry::AsPrefab(T::kArenaLeagueStep);
            block->prfUnit = ScreenRegistry::AsPrefab(T::kUnlockUnit);
            block->prfHero = ScreenRegistry::AsPrefab(T::kUnlockHero);
        })
        .Stage(Sample<ArenaStep>(T::kArenaStep, [](ArenaStep& block) {
            ArenaStepData arena;
            arena.Index = 2;
            arena.NeedCup = 300;
            for (int32_t i = 1; i <= 2; ++i) {
                NodeArenaStep step;
                step.Index = i;
                // Gives steps at 350 and 400, so half the gap from the arena's 300 to its first
                // step is 25.
                step.NeedCup = 300 + 50 * i;
                arena.Step.push_back(step);
            }
            arena.Unlock.unitCollection = {UnitName::archer, UnitName::coldMage};
            arena.Unlock.heroCollection = {HeroType::Trainer};
            // The arena goes in first, because this call makes the reward steps that the league
            // steps hang on. The list below then puts a league step beside the first reward step
            // and none beside the second.
            block.Init(arena);
            NodeArenaLeagueStep league;
            league.Index = 1;
            block.Init(std::vector<std::optional<NodeArenaLeagueStep>>{league, std::nullopt});
        }));
}

// ---- Bar segment --------------------------------------------------------------------------------

ScreenTemplate ArenaStepPreviewScreen() {
    // Both anchors are the parent's centre, so the offsets alone give the size: 300 by 40.
    WidgetDecl tree = Bars(T::kArenaStepPreview, {0.5f, 0.5f}, {0.5f, 0.5f}, Image::FillMethod::Horizontal)
        .Offsets({-150, -20}, {150, 20});
    // The track itself is the root here, so the fills are bound by bare name, without the Bar
    // prefix of the other rows.
    return ScreenTemplate(T::kArenaStepPreview, ScreenTemplate::Kind::Row, std::move(tree))
        .Add<ArenaStepPreview>()
        .Bind(&ArenaStepPreview::baseRect, "")
        .Bind(&ArenaStepPreview::navbarMaxCup, "navbarMaxCup")
        .Bind(&ArenaStepPreview::navbar, "navbar")
        .Stage(Sample<ArenaStepPreview>(T::kArenaStepPreview, [](ArenaStepPreview& segment) {
            segment.Init(300, 700, 1000, 1000);
            // Both fills are set after Init so that they have the last word. On a segment 300 wide
            // the best-cups bar reaches 240 and the front bar 165, which leaves a strip of 75 in
            // view.
            segment.SetNavbarMaxCup(0.8f);
            segment.SetNavbar(0.55f);
        }));
}

void RegisterScreens() {
    // The elements of a braced list are const and cannot be moved from, so the loop takes each by
    // value and moves that copy into the registry. The four rows that the arena block copies are
    // listed ahead of it.
    for (ScreenTemplate t : {UnlockUnitScreen(), UnlockHeroScreen(), ArenaLeagueStepScreen(), StepRewardArenaScreen(),
                             ArenaStepScreen(), ArenaStepPreviewScreen()})
        ScreenRegistry::Register(std::move(t));
}

// The six getters below share this path. RegisterScreens is handed over uncalled, which leaves it
// to the helper whether and when to run it.
Prefab Template(const char* name) { return kit::Registered(name, RegisterScreens); }

}  // namespace

Prefab ArenaRoadTemplates::ArenaStep() { return Template(kArenaStep); }
Prefab ArenaRoadTemplates::StepRewardArena() { return Template(kStepRewardArena); }
Prefab ArenaRoadTemplates::ArenaLeagueStep() { return Template(kArenaLeagueStep); }
Prefab ArenaRoadTemplates::ArenaStepPreview() { return Template(kArenaStepPreview); }
Prefab ArenaRoadTemplates::UnlockUnit() { return Template(kUnlockUnit); }
Prefab ArenaRoadTemplates::UnlockHero() { return Template(kUnlockHero); }

void ArenaRoadTemplates::Register() {
    // Runs before the getters in the list below, so that they ask for names already registered.
    RegisterScreens();
    for (Prefab prefab : {ArenaStep(), StepRewardArena(), ArenaLeagueStep(), ArenaStepPreview(), UnlockUnit(), UnlockHero()})
        Prefab::Register(std::move(prefab));
}

}  // namespace game
