/*
 * Declares the sticker card and the stickers tab as rows registered by name, and hands them out as
 * templates. A row is a widget tree plus the controllers on it; the bindings then fill the
 * controllers' fields by child path, and a build step adds the card templates and button sprites
 * that have no path. Each row also carries a stage step that draws it alone with sample content.
 * Widget names, binding paths and the paths used by the controllers must therefore stay in step.
 */
#include "cards/StickerScreens.h"

#include <string>

#include "cards/NodeStickerData.h"
#include "cards/StickerCardController.h"
#include "cards/StickerChanger.h"
#include "cards/StickerContentController.h"
#include "cards/StickerDeckController.h"
#include "cards/StickerSelectorController.h"
#include "data/DataController.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/SpriteLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenRegistry.h"
#include "engine/ui/TemplateParts.h"
#include "engine/ui/WidgetDecl.h"
#include "shell/Authorization.h"
#include "shell/TemplateKit.h"

namespace game {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Scene;
using namespace engine::ui;
namespace w = engine::ui::widget;
using S = StickerScreens;

// The shared colours of both rows. The clear one has zero alpha and is for buttons that cover an
// area to take taps without being seen, such as the selector's background.
struct Look {
    static constexpr Color card{0.16f, 0.18f, 0.26f, 1};
    static constexpr Color panel{0.2f, 0.24f, 0.34f, 1};
    static constexpr Color sheet{0.27f, 0.31f, 0.44f, 1};
    static constexpr Color text{0.94f, 0.95f, 1, 1};
    static constexpr Color dim{0.7f, 0.74f, 0.84f, 1};
    static constexpr Color gold{1, 0.83f, 0.4f, 1};
    static constexpr Color cancel{0.7f, 0.27f, 0.3f, 1};
    static constexpr Color clear{0, 0, 0, 0};
};

// Captions let taps through to whatever lies under them. The centring is only a starting value:
// the tab's title and count set their own alignment afterwards.
WidgetDecl Caption(const char* name, const char* text, float size, Color color = Look::text) {
    return w::Label(name).Text(text).FontSize(size).Color(color).RightToLeft().Align(TextAnchor::MiddleCenter)
        .Raycast(false);
}

// Four columns of 230 with three gaps of 20 need 980 units, which fits the 1040 wide tab after its
// side padding. The height follows the rows: five cards take two rows, 2 * 230 + 20 = 480.
WidgetDecl Grid(const char* name) {
    return w::Rect(name).Grid({S::kCard, S::kCard}, {20, 20}).FixedColumns(4).ChildAlign(TextAnchor::UpperCenter)
        .FitHeight();
}

// The card: a dark tile with a button; the sticker view is made under it when it is drawn.
ScreenTemplate CardTemplate() {
    // The tile has the same side as a grid cell, so changing kCard resizes both together.
    WidgetDecl tree = w::Image(S::kStickerCard).Size(S::kCard, S::kCard).Color(Look::card);
    tree.Add<Button>();
    return ScreenTemplate(S::kStickerCard, ScreenTemplate::Kind::Row, std::move(tree))
        .Add<StickerCardController>()
        .Stage([](Scene& scene) {
            // Lookup and drawing wait for the end of the frame, and nothing is drawn when the
            // preview object is not there by then.
            scene.PostEndOfFrame([at = &scene] {
                GameObject* root = at->Find(std::string("Preview/") + S::kStickerCard);
                if (StickerCardController* card = root ? root->GetComponent<StickerCardController>() : nullptr) {
                    // The shipped sticker data stands in only when no data controller exists, and
                    // is handed over before Init so that the card has it when it draws.
                    if (!DataController::instance) card->NodeStickerData = NodeStickerData::Shipped();
                    card->Init(true, StickerName::JokerHappy);
                    card->Run();
                }
            });
        });
}

// The tab: the deck row, the change panel (hidden), the title with the count, the owned cards, the
// not-owned title and cards, and the selector floating over them (hidden).
WidgetDecl ContentTree() {
    using parts::Box;
    // The sections stack in a column whose height follows its content. The deck panel is 230 + 40
    // = 270 high, so its inset of 20 leaves exactly one card's height. The selector ignores the
    // layout because it is placed by hand at the tapped card; the column would otherwise give it a
    // slot of its own. It measures 270 by 380, and its Root takes 0.86 of the width and 0.63 of
    // the height, about 232 by 239, just enough for the 230 card. Its Back button comes first so
    // that the buttons after it lie on top.
    return w::Rect(S::kStickerContent).Anchor({0.5f, 1}).Size(S::kWidth, 0).Column(24).Padding(20, 20, 20, 40)
        .ControlChildren(true, true).ExpandChildren(true, false).FitHeight().Children({
            w::Image("StickerDeck").Add<StickerDeckController>().Color(Look::panel).PreferHeight(S::kCard + 40).Children({
                Box(w::Rect("Root"), {0, 0}, {1, 1}, 20).Row(16).ChildAlign(TextAnchor::MiddleCenter)
                    .ControlChildren(false, false).ExpandChildren(false, false).Reverse(),
            }),
            w::Image("StickerChanger").Add<StickerChanger>().Color(Look::sheet).PreferHeight(300).Hidden().Children({
                Box(w::Button("Root"), {0.04f, 0.1f}, {0.3f, 0.9f}).Color(Look::clear),
                Box(w::Label("txtChange"), {0.32f, 0.45f}, {0.96f, 0.9f}).Text("روی استیکری از دک بزن تا جایش را بگیرد").FontSize(34)
                    .Color(Look::text).RightToLeft().Align(TextAnchor::MiddleCenter).Raycast(false),
                Box(w::Button("btnCancel"), {0.5f, 0.1f}, {0.8f, 0.38f}).Color(Look::cancel).Text("لغو")
                    .TextColor(Look::text).FontSize(34),
            }),
            w::Rect("Title").PreferHeight(80).Children({
                Box(Caption("TitleCollection", "", 44, Look::gold), {0.3f, 0}, {1, 1}).Align(TextAnchor::MiddleRight),
                Box(Caption("NumFoundCard", "", 40, Look::dim), {0, 0}, {0.3f, 1}).Align(TextAnchor::MiddleLeft),
            }),
            Grid("Finded"),
            Caption("notFound", "پیدا نشده", 40, Look::dim).PreferHeight(70).Hidden(),
            Grid("NotFinded"),
            w::Image("StickerSelector").Add<StickerSelectorController>().Size(S::kCard + 40, S::kCard + 150).Color(Look::sheet).IgnoreLayout().Hidden()
                .Children({
                    Box(w::Button("Back"), {0, 0}, {1, 1}).Color(Look::clear),
                    Box(w::Rect("Root"), {0.07f, 0.33f}, {0.93f, 0.96f}),
                    Box(w::Button("SelectButton"), {0.08f, 0.04f}, {0.92f, 0.28f})
                        .Text("استفاده").TextColor(Look::text).FontSize(36),
                    w::Button("btnClose").Anchor({1, 1}).Size(56, 56).Color(Look::cancel).Text("×")
                        .TextColor(Look::text).FontSize(36),
                }),
        });
}

// Sets what the path bindings can't: templates and sprites. The children are looked up by the
// names ContentTree gives them, so a rename there must be followed here.
void SetSceneParts(GameObject& root) {
    auto* tab = root.GetComponent<StickerContentController>();
    auto* deck = root.transform().Find("StickerDeck")->gameObject()->GetComponent<StickerDeckController>();
    auto* selector = root.transform().Find("StickerSelector")->gameObject()->GetComponent<StickerSelectorController>();
    if (!tab || !deck || !selector) return;
    // The tab and the deck row copy the same card template, so a change to the card shows in both.
    tab->stickerCardController = S::CardRow();
    deck->deckCard = S::CardRow();
    selector->spriteGray = engine::SpriteLibrary::Resolve("UIUnit[Diselect]");
    selector->spriteOrange = engine::SpriteLibrary::Resolve("UIUnit[SelectOrange]");
}

// An empty path stands for the tab's own root, which is how the deck, selector and changer get
// back to the tab controller. BindAt names first the child that holds the controller, then the
// child its field refers to. The changer's Root is bound twice, once as a rectangle and once as
// the button that plays it.
ScreenTemplate ContentTemplate() {
    const std::string deck = "StickerDeck", selector = "StickerSelector", changer = "StickerChanger";
    WidgetDecl tree = ContentTree();
    return ScreenTemplate(S::kStickerContent, ScreenTemplate::Kind::Row, std::move(tree))
        .Add<StickerContentController>()
        .Bind(&StickerContentController::findedRoot, "Finded")
        .Bind(&StickerContentController::notFindedRoot, "NotFinded")
        .Bind(&StickerContentController::notFound, "notFound")
        .Bind(&StickerContentController::title, "Title")
        .Bind(&StickerContentController::StickerDeckController, deck)
        .Bind(&StickerContentController::StickerSelectorController, selector)
        .Bind(&StickerContentController::StickerChanger, changer)
        .Bind(&StickerContentController::ContentSizeFitter, "")
        .BindAt(deck, &StickerDeckController::Root, deck + "/Root")
        .BindAt(deck, &StickerDeckController::StickerContentController, "")
        .BindAt(selector, &StickerSelectorController::Root, selector + "/Root")
        .BindAt(selector, &StickerSelectorController::SelectButton, selector + "/SelectButton")
        .BindAt(selector, &StickerSelectorController::btnBack, selector + "/Back")
        .BindAt(selector, &StickerSelectorController::btnClose, selector + "/btnClose")
        .BindAt(selector, &StickerSelectorController::StickerContentController, "")
        .BindAt(changer, &StickerChanger::Root, changer + "/Root")
        .BindAt(changer, &StickerChanger::btnRun, changer + "/Root")
        .BindAt(changer, &StickerChanger::btnCancel, changer + "/btnCancel")
        .BindAt(changer, &StickerChanger::StickerContentController, "")
        .OnBuilt(SetSceneParts)
        .Stage([](Scene& scene) {
            // Alone, the tab opens for a player who owns a few stickers.
            if (!Authorization::Instance) {
                // Made only when no player exists yet, and filled before the tab's Init below
                // reads it. Three owned stickers of the 21 besides None leave 18 for the grey
                // section.
                auto* auth = scene.CreateObject("Authorization")->AddComponent<Authorization>();
                auth->user.StickerCollection = {StickerName::JokerHappy, StickerName::SkeletonFire,
                                                StickerName::WitcherCry};
                auth->user.DeckSticker = profile::GetDefultDeckSticker();
            }
            // Put off to the end of the frame like the card's preview, so the sample player above
            // is in place first.
            scene.PostEndOfFrame([at = &scene] {
                GameObject* root = at->Find(std::string("Preview/") + S::kStickerContent);
                if (auto* tab = root ? root->GetComponent<StickerContentController>() : nullptr) {
                    if (!DataController::instance) tab->NodeStickerData = NodeStickerData::Shipped();
                    tab->Init();
                }
            });
        });
}

}  // namespace

// The card goes first, so it is already registered when the content's build step asks CardRow for
// it.
void StickerScreens::Register() {
    ScreenRegistry::Register(CardTemplate());
    ScreenRegistry::Register(ContentTemplate());
}

// The registrar is passed along, so callers need no earlier Register call.
engine::Prefab StickerScreens::CardRow() { return kit::Registered(kStickerCard, Register); }

// Shares CardRow's registrar, so whichever row is asked for first brings in both.
engine::Prefab StickerScreens::ContentRow() { return kit::Registered(kStickerContent, Register); }

}  // namespace game
