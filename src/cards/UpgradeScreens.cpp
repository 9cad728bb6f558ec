/*
 * Builds the widget trees for the level-up screen, its statistic row, the player level notice and
 * the description popup, and registers each as a named template. A template pairs a tree with the
 * component that drives it, and bindings connect that component's fields to widgets by path, so a
 * widget renamed in a tree must be renamed in its bindings and click paths too. What a tree can't
 * declare is done in the OnBuilt step: clicks, and for the level-up screen also the card copy, the
 * row template and the particle systems. The ordinary row and the critical-damage row share one
 * tree builder and one binding helper.
 */
#include "cards/UpgradeScreens.h"

#include <string>
#include <utility>
#include <vector>

#include "cards/CardScreens.h"
#include "cards/DescriptionCTRL.h"
#include "cards/DetailSwordPopup.h"
#include "cards/UnitCard.h"
#include "cards/UpgradeAbilityNode.h"
#include "cards/UpgradeController.h"
#include "cards/WindowLevelUP.h"
#include "engine/GameObject.h"
#include "engine/ParticleSystem.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenRegistry.h"
#include "engine/ui/TemplateParts.h"
#include "engine/ui/WidgetDecl.h"
#include "shell/TemplateKit.h"

namespace game {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using namespace engine::ui;
using namespace engine::ui::parts;
namespace w = engine::ui::widget;

// Colours shared by the trees and the bursts, as red, green, blue and alpha from 0 to 1.
struct Look {
    static constexpr Color screen{0.06f, 0.07f, 0.12f, 0.96f};
    static constexpr Color cover{0, 0, 0, 0.6f};
    static constexpr Color sheet{0.13f, 0.15f, 0.22f, 1};
    static constexpr Color panel{0.2f, 0.24f, 0.34f, 1};
    static constexpr Color text{0.94f, 0.95f, 1, 1};
    static constexpr Color dim{0.7f, 0.74f, 0.84f, 1};
    static constexpr Color gold{1, 0.83f, 0.4f, 1};
    static constexpr Color gain{0.45f, 0.95f, 0.5f, 1};
    // Alpha is 0, so the glow image over the card frame can't be seen until its alpha is raised.
    static constexpr Color glow{1, 0.9f, 0.55f, 0};
    static constexpr Color button{0.3f, 0.45f, 0.75f, 1};
    static constexpr Color close{0.7f, 0.27f, 0.3f, 1};
};

// Centres its text; callers that want another alignment chain Align afterwards, as the two counter
// numbers do to sit close to the slash.
WidgetDecl Caption(const std::string& name, Vector2 min, Vector2 max, const std::string& text, float size,
                   Color color = Look::text) {
    return parts::Text(name, min, max, text, size, color, TextAnchor::MiddleCenter);
}

// ---- The statistic row -------------------------------------------------------------------------------

// A row: icon, title, and the value with its change label right after it. The critical-damage row
// brings its own title and icon and the button of its information panel.
WidgetDecl RowTree(const std::string& name, const std::string& title = "", const std::string& icon = "",
                   std::vector<WidgetDecl> extra = {}) {
    // The row reads from right to left: icon at the right edge, title in the middle, value and
    // change at the left.
    WidgetDecl picture = Picture("icon", {0.88f, 0.08f}, {0.98f, 0.92f});
    // Ordinary rows pass no icon here, as SetAbilityData gives them title, value and icon when it
    // fills them.
    if (!icon.empty()) picture.Sprite(icon);
    // With extra widgets the title stops at 0.82, which frees the strip from 0.82 to 0.87 for the
    // information button: 0.05 of 880, or 44 units wide.
    const float titleEnd = extra.empty() ? 0.87f : 0.82f;
    // The change label starts hidden, so a row shows just its value until a change is set.
    WidgetDecl row = w::Image(name).Size(880, 84).PreferHeight(84).Color(Look::panel).Children({
        std::move(picture),
        parts::Text("title", {0.45f, 0}, {titleEnd, 1}, title, 30, Look::text),
        Box(w::Rect("Value"), {0.02f, 0}, {0.45f, 1}).Row(8).ChildAlign(TextAnchor::MiddleLeft)
            .ControlChildren(false, false).ExpandChildren(false, false).Children({
                w::Label("description").Size(10, 84).FontSize(30).Color(Look::gold).RightToLeft().NoWrap()
                    .Align(TextAnchor::MiddleLeft).Raycast(false),
                w::Label("plusDescription").Size(160, 84).FontSize(30).Color(Look::gain).NoWrap()
                    .Align(TextAnchor::MiddleLeft).Raycast(false).Hidden(),
            }),
    });
    return row.Children(std::move(extra));
}

// Binds a row's component to the widgets RowTree names. The prefix says where the row sits: empty
// when the row is the template's root, or a path when it is nested, as the critical-damage row is.
void BindRow(ScreenTemplate& t, const std::string& at) {
    t.BindAt(at, &AbilityNode::title, At(at, "title"))
        .BindAt(at, &AbilityNode::description, At(at, "Value/description"))
        .BindAt(at, &AbilityNode::icon, At(at, "icon"))
        .BindAt(at, &AbilityNode::myImg, at)
        .BindAt(at, &UpgradeAbilityNode::plusDescription, At(at, "Value/plusDescription"));
}

// The component sits on the root itself, hence the empty prefix. Add comes before BindRow, which
// needs the component to bind to.
ScreenTemplate RowTemplate() {
    ScreenTemplate t(UpgradeScreens::kUpgradeRow, ScreenTemplate::Kind::Row, RowTree(UpgradeScreens::kUpgradeRow));
    t.Add<UpgradeAbilityNode>();
    BindRow(t, "");
    return t;
}

// ---- The level-up screen -------------------------------------------------------------------------------

constexpr const char* kCritical = "RootAbility/CriticalDmgAbility";

// The critical-damage row keeps its own title and icon, with the button of its information panel.
WidgetDecl CriticalRow() {
    // Adds its own component because the row is nested in the screen's tree, where the template's
    // Add covers just the root. It starts hidden, and its button is wired in WireUpgrade.
    return RowTree("CriticalDmgAbility", "آسیب بحرانی", "Unit/Detail_Unit[Detail_Unit_Sword]",
                   {Box(w::Button("btnSwordInfo"), {0.82f, 0.2f}, {0.87f, 0.8f}).Text("?").Color(Look::button)
                        .TextColor(Look::text).FontSize(28).Bold()})
        .Hidden()
        .Add<UpgradeAbilityNode>();
}

// The information panel: what the critical damage is, with its close button; hidden.
WidgetDecl SwordPanel() {
    // Part of the level-up screen's tree rather than a template of its own, so it needs no
    // registration. The component sits on the panel root, which is why the click wiring names that
    // path as its target.
    return w::Panel(UpgradeScreens::kSwordPanelPath).Color(Look::cover).Hidden().Add<DetailSwordPopup>().Children({
        w::Image("Sheet").Color(Look::sheet).Anchor({0.5f, 0.5f}).Size(860, 520).Children({
            Caption("Title", {0.05f, 0.75f}, {0.95f, 0.95f}, "آسیب بحرانی", 48, Look::gold).Bold(),
            parts::Text("txtInfo", {0.06f, 0.25f}, {0.94f, 0.75f},
                        "هر ارتقای کارت به آسیب بحرانی شما اضافه می‌کند؛ ضربه‌های بحرانی همه‌ی واحدها با این "
                        "درصد بیشتر آسیب می‌زنند.",
                        32, Look::text),
            Box(w::Button("btnClose"), {0.3f, 0.05f}, {0.7f, 0.2f}).Text("باشه").Color(Look::button)
                .TextColor(Look::text).FontSize(36).Bold(),
        }),
    });
}

// The root panel carries a Button, so a tap on the background reaches CheckToDeActive; the glow
// and frame images ignore raycasts so as not to take that tap. The row column is 900 high: nine
// rows of 84 with gaps of 10 take 836, and a tenth would need 930. The critical-damage row is the
// column's one declared child; statistic rows are made at run time.
WidgetDecl UpgradeTree() {
    // An empty 10 by 10 rect that marks where a burst starts; WireUpgrade puts the particle system
    // on it. The height of -490 is the card holder's -230 less half its 520, level with the card's
    // middle.
    auto burst = [](const char* name, Vector2 at) { return w::Rect(name).Anchor({0.5f, 1}).At(at.x, at.y).Size(10, 10); };
    return w::Panel(UpgradeScreens::kUpgrade).OwnCanvas(UpgradeScreens::kUpgradeOrder).Color(Look::screen).Add<Button>().Children({
        Caption("Title", {0.1f, 0.9f}, {0.9f, 0.96f}, "ارتقای کارت", 60, Look::gold).Bold(),
        w::Rect("CardHolder").Anchor({0.5f, 1}).At(0, -230).Size(360, 520).Children({
            w::Image("imgPowerupEffect").Stretch(-60).Color(Look::glow).Raycast(false),
            w::Image("imgFrame").Stretch(-12).Color(Look::gold).Raycast(false),
            w::Rect("CardSlot").Stretch(),
        }),
        w::Rect("Counter").Anchor({0.5f, 1}).At(0, -790).Size(600, 90).Children({
            Caption("txtCurrentCard", {0, 0}, {0.45f, 1}, "0", 64, Look::text).Align(TextAnchor::MiddleRight),
            Caption("Slash", {0.45f, 0}, {0.55f, 1}, "/", 64, Look::dim),
            Caption("txtNeedCard", {0.55f, 0}, {1, 1}, "0", 64, Look::text).Align(TextAnchor::MiddleLeft),
        }),
        burst("CardParticleLeft", {-230, -490}),
        burst("CardParticleRight", {230, -490}),
        burst("MagicalCardPartical", {0, -490}),
        burst("powerupPartical", {0, -490}),
        w::Rect("RootAbility").Anchors({0.5f, 1}, {0.5f, 1}).Pivot({0.5f, 1}).At(0, -900).Size(880, 900)
            .Column(10).ChildAlign(TextAnchor::UpperCenter).ControlChildren(false, false).ExpandChildren(false, false)
            .Children({CriticalRow()}),
        Caption("txtTap", {0.05f, 0.02f}, {0.95f, 0.06f}, "برای ادامه ضربه بزنید", 36, Look::dim),
        SwordPanel(),
    });
}

// The bursts: short sparkles at the card's sides, a wide one over it and the glow's flash.
void SetUpBursts(UpgradeController& screen) {
    // Applies one burst setup to a system and skips a missing one. Speeds range from half the
    // given value to the full value, so a speed of 3 gives 1.5 to 3.
    auto set = [](const engine::Ref<engine::ParticleSystem>& ps, int count, float speed, Color color, float duration) {
        engine::ParticleSystem* p = ps.get();
        if (!p) return;
        engine::ParticleSystem::Config& c = p->config();
        // Nothing plays when the screen is built; the controller decides when a burst starts, and
        // each start gives a single run.
        c.playOnAwake = false;
        c.looping = false;
        c.duration = duration;
        c.startLifetime = 0.8f;
        c.startSpeedMin = speed * 0.5f;
        c.startSpeedMax = speed;
        c.startSize = 0.25f;
        c.endSize = 0.05f;
        c.startColor = color;
        // The same colour with alpha 0, so sparks fade out while they shrink.
        c.endColor = {color.r, color.g, color.b, 0};
        // The whole count is released at time 0. With a lifetime of 0.8 the side sparks are gone
        // well before their duration of 1.85 ends.
        c.bursts = {{0, count}};
    };
    set(screen.CardParticleLeft, 18, 3, Look::gold, 1.85f);
    set(screen.CardParticleRight, 18, 3, Look::gold, 1.85f);
    set(screen.MagicalCardPartical, 40, 5, {0.7f, 0.5f, 1, 1}, 1);
    set(screen.powerupPartical, 30, 4, {1, 1, 1, 1}, 1);
}

// Finishes a freshly built level-up screen. Steps depend on order: the particle systems are added,
// then looked up into the controller's fields, then configured through those fields.
void WireUpgrade(GameObject& root) {
    UpgradeController* screen = root.GetComponent<UpgradeController>();
    if (!screen) return;
    // The card is a copy of the shared unit card template, not a second declaration. If the slot
    // is missing or the copy fails, UnitCard stays unset, which SetAbilityData allows for.
    if (engine::Transform* slot = root.transform().Find("CardHolder/CardSlot"))
        if (GameObject* made = CardScreens::UnitCardRow().Instantiate(slot)) {
            screen->UnitCard = made->GetComponent<UnitCard>();
            // Centres the copy in its slot before enlarging it 1.7 times, whatever anchors the
            // template came with.
            RectTransform::Of(made)->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
            made->transform().SetLocalScale({1.7f, 1.7f, 1});
        }
    // The template the controller copies for its statistic rows.
    screen->AbilityNode = UpgradeScreens::UpgradeRow();
    // These names must match the burst rects in UpgradeTree; a name that isn't found is passed
    // over and its field ends up null.
    for (const char* name : {"CardParticleLeft", "CardParticleRight", "MagicalCardPartical", "powerupPartical"})
        if (engine::Transform* at = root.transform().Find(name)) at->gameObject()->AddComponent<engine::ParticleSystem>();
    auto particle = [&root](const char* name) {
        engine::Transform* at = root.transform().Find(name);
        return engine::Ref<engine::ParticleSystem>(at ? at->gameObject()->GetComponent<engine::ParticleSystem>() : nullptr);
    };
    screen->CardParticleLeft = particle("CardParticleLeft");
    screen->CardParticleRight = particle("CardParticleRight");
    screen->MagicalCardPartical = particle("MagicalCardPartical");
    screen->powerupPartical = particle("powerupPartical");
    SetUpBursts(*screen);
    // Empty paths mean the root for both the button and the component that handles the click.
    OnClick(root, "", "", &UpgradeController::CheckToDeActive);
    const std::string panel = UpgradeScreens::kSwordPanelPath;
    // The button lies in the critical-damage row but its handler is on the panel, so the two paths
    // differ here.
    OnClick(root, std::string(kCritical) + "/btnSwordInfo", panel, &DetailSwordPopup::Init);
    OnClick(root, panel + "/Sheet/btnClose", panel, &DetailSwordPopup::DeActive);
}

// Binds the controller's fields by path. UnitCard, AbilityNode and the particle fields are absent
// here because WireUpgrade sets them once their objects exist.
ScreenTemplate UpgradeTemplate() {
    ScreenTemplate t(UpgradeScreens::kUpgrade, ScreenTemplate::Kind::Screen, UpgradeTree());
    t.Add<UpgradeController>()
        .Bind(&UpgradeController::RootAbility, "RootAbility")
        .Bind(&UpgradeController::CriticalDmgAbility, kCritical)
        .Bind(&UpgradeController::txtCurrentCard, "Counter/txtCurrentCard")
        .Bind(&UpgradeController::txtNeedCard, "Counter/txtNeedCard")
        .Bind(&UpgradeController::imgFrame, "CardHolder/imgFrame")
        .Bind(&UpgradeController::imgPowerupEffect, "CardHolder/imgPowerupEffect");
    // The nested row already has its component from CriticalRow, so the shared helper can bind it
    // in place.
    BindRow(t, kCritical);
    return t.OnBuilt(WireUpgrade);
}

// ---- The level-up notice ---------------------------------------------------------------------------

ScreenTemplate LevelUpTemplate() {
    // Starts hidden on a canvas of order 70, above the level-up screen's 60, so the notice shows
    // over it when both are open. The sample texts 1 and 100 match what WindowLevelUP::Init
    // without arguments sets.
    WidgetDecl tree = w::Panel(UpgradeScreens::kLevelUp).OwnCanvas(UpgradeScreens::kLevelUpOrder).Color(Look::cover).Hidden().Children({
        w::Image("Sheet").Color(Look::sheet).Anchor({0.5f, 0.5f}).Size(860, 900).Children({
            Caption("Title", {0.05f, 0.82f}, {0.95f, 0.96f}, "سطح جدید!", 60, Look::gold).Bold(),
            Box(w::Image("Badge"), {0.3f, 0.42f}, {0.7f, 0.8f}).Color(Look::panel).Children({
                Caption("txtLvl", {0, 0}, {1, 1}, "1", 120, Look::text).Bold(),
            }),
            Caption("CaptionPrize", {0.05f, 0.3f}, {0.95f, 0.4f}, "جایزه", 40, Look::dim),
            Box(w::Rect("Prize"), {0.2f, 0.2f}, {0.8f, 0.3f}).Children({
                Caption("txtPrize", {0, 0}, {0.75f, 1}, "100", 56, Look::gold).Bold(),
                Picture("iconCoin", {0.78f, 0.1f}, {0.98f, 0.9f}).Sprite("UIUnit[Coin]"),
            }),
            Box(w::Button("btnClose"), {0.25f, 0.04f}, {0.75f, 0.16f}).Text("ادامه").Color(Look::button)
                .TextColor(Look::text).FontSize(44).Bold(),
        }),
    });
    // Init checks these two labels before writing, so a wrong path here would leave the sample
    // text in place without an error. The close button runs Close, which also refreshes the card
    // detail popup.
    return ScreenTemplate(UpgradeScreens::kLevelUp, ScreenTemplate::Kind::Popup, std::move(tree))
        .Add<WindowLevelUP>()
        .Bind(&WindowLevelUP::txtLvl, "Sheet/Badge/txtLvl")
        .Bind(&WindowLevelUP::txtPrize, "Sheet/Prize/txtPrize")
        .OnBuilt([](GameObject& root) { OnClick(root, "Sheet/btnClose", "", &WindowLevelUP::Close); });
}

// ---- The description popup ---------------------------------------------------------------------------

ScreenTemplate DescriptionTemplate() {
    // Has no canvas of its own, unlike the level-up screen and the notice. Name and description
    // start empty, and the description is aligned to the upper right for right-to-left text.
    WidgetDecl tree = w::Panel(UpgradeScreens::kDescription).Color(Look::cover).Hidden().Children({
        w::Image("Sheet").Color(Look::sheet).Anchor({0.5f, 0.5f}).Size(900, 1100).Children({
            Box(w::Image("imgUnit"), {0.3f, 0.58f}, {0.7f, 0.94f}).PreserveAspect().Raycast(false),
            Caption("txtNameUnit", {0.05f, 0.48f}, {0.95f, 0.57f}, "", 52, Look::gold).Bold(),
            parts::Text("txtDescription", {0.07f, 0.08f}, {0.93f, 0.47f}, "", 34, Look::text, TextAnchor::UpperRight),
            w::Button("btnClose").Text("X").Color(Look::close).TextColor(Look::text).Bold().Anchors({0, 1}, {0, 1})
                .Size(84, 84).At(30, -30),
        }),
    });
    // The picture and both texts are bound for the component to fill; the close button's handler
    // is on the root, hence the empty target path.
    return ScreenTemplate(UpgradeScreens::kDescription, ScreenTemplate::Kind::Popup, std::move(tree))
        .Add<DescriptionCTRL>()
        .Bind(&DescriptionCTRL::imgUnit, "Sheet/imgUnit")
        .Bind(&DescriptionCTRL::txtNameUnit, "Sheet/txtNameUnit")
        .Bind(&DescriptionCTRL::txtDescription, "Sheet/txtDescription")
        .OnBuilt([](GameObject& root) { OnClick(root, "Sheet/btnClose", "", &DescriptionCTRL::Close); });
}

}  // namespace

// The level-up screen asks for the row template when it is built, not when it is registered, so
// the order of these calls doesn't matter to it.
void UpgradeScreens::Register() {
    ScreenRegistry::Register(RowTemplate());
    ScreenRegistry::Register(UpgradeTemplate());
    ScreenRegistry::Register(LevelUpTemplate());
    ScreenRegistry::Register(DescriptionTemplate());
}

// Passes Register along with the name, so that the kit has the means to declare the templates.
engine::Prefab UpgradeScreens::UpgradeRow() { return kit::Registered(kUpgradeRow, Register); }

}  // namespace game
