/*
 * Builds the widget trees of five ranking screens and registers each under its own name. A builder
 * declares a tree, wraps it in a ScreenTemplate, adds the components and binds their fields to
 * child widgets by path, so renaming a widget means changing every path that names it. The row and
 * gift prefabs are assigned in OnBuilt callbacks, by name, once the screen that needs them is
 * built. The two prefab getters at the end go through kit::Registered, which is also given the
 * registering function.
 */
#include "social/TopYesterdayTemplates.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/PageStack.h"
#include "engine/ui/ScreenRegistry.h"
#include "engine/ui/TemplateParts.h"
#include "engine/ui/WidgetDecl.h"
#include "shell/TemplateKit.h"
#include "shop/DetailsChest.h"
#include "social/GetPrizeDaily.h"
#include "social/NodeTopYesterday.h"
#include "social/PlayerTopDaily.h"
#include "social/ShowDetailGift.h"
#include "social/TopYesterday.h"

namespace game {
namespace {

using namespace engine;
using namespace engine::ui;
using namespace engine::ui::parts;
namespace w = engine::ui::widget;

// Colours shared by the screens here, as red, green, blue and alpha from 0 to 1. The cover is
// black at 0.7 alpha, so whatever lies behind a page or window stays dimly visible.
struct Look {
    static constexpr Color cover{0, 0, 0, 0.7f};
    static constexpr Color sheet{0.17f, 0.2f, 0.3f, 1};
    static constexpr Color row{0.23f, 0.27f, 0.38f, 1};
    static constexpr Color slot{0.3f, 0.35f, 0.48f, 1};
    static constexpr Color text{0.94f, 0.95f, 1, 1};
    static constexpr Color dim{0.68f, 0.73f, 0.84f, 1};
    static constexpr Color gold{1, 0.83f, 0.4f, 1};
    static constexpr Color take{0.3f, 0.65f, 0.4f, 1};
};

// Given both as the row's own size and as its preferred height, so the row keeps 130 whether or
// not its parent layout controls the height of its children. The page's list does control it.
constexpr float kRowHeight = 130;

using engine::ui::parts::Text;

// ---- Gift icon -------------------------------------------------------------------------------------------

ScreenTemplate GiftScreen() {
    // The size is stated twice: Size holds where the parent leaves children alone, as the row's
    // gift strip does, and the preferred values hold under a layout that sizes them.
    WidgetDecl tree = w::Image(TopYesterdayTemplates::kGift).Size(110, 110).PreferWidth(110).PreferHeight(110)
        .PreserveAspect().Color(Look::slot).Add<Button>().Children({
            Text("txtCount", {0, 0}, {1, 0.35f}, "", 30, Look::text, TextAnchor::MiddleCenter).Bold(),
        });
    // An empty path means the root itself, so Icon is the image that fills the whole tile. The tap
    // handler relies on the Button added to that same root.
    return ScreenTemplate(TopYesterdayTemplates::kGift, ScreenTemplate::Kind::Row, std::move(tree))
        .Add<game::ShowDetailGift>()
        .Bind(&game::ShowDetailGift::Icon, "")
        .Bind(&game::ShowDetailGift::txtCount, "txtCount")
        .OnBuilt([](GameObject& root) { OnClick(root, "", "", &game::ShowDetailGift::OnClick); });
}

// ---- Row -------------------------------------------------------------------------------------------------

ScreenTemplate RowScreen() {
    // The medal is the row's first child (the row's default BackgroundRank).
    WidgetDecl tree = w::Image(TopYesterdayTemplates::kRow).Size(960, kRowHeight).PreferHeight(kRowHeight)
        .Color(Look::row).Add<Button>().Children({
            Picture("BackgroundRank", {0.87f, 0.1f}, {0.98f, 0.9f}).Children({
                Text("txtRank", {0, 0}, {1, 1}, "", 40, Look::text, TextAnchor::MiddleCenter).Bold(),
            }),
            Picture("Taj", {0.78f, 0.15f}, {0.86f, 0.85f}).Hidden(),
            Text("txtName", {0.5f, 0.45f}, {0.86f, 1}, "", 36, Look::text),
            Text("txtScore", {0.5f, 0}, {0.86f, 0.45f}, "", 32, Look::gold),
            Box(w::Rect("pivotGiftCollection"), {0.02f, 0.08f}, {0.49f, 0.92f}).Row(8).ControlChildren(false, false)
                .ExpandChildren(false, false).ChildAlign(TextAnchor::MiddleLeft),
        });
    // Paths are relative to the root. The rank label sits inside the medal, so its path has to go
    // through BackgroundRank, while the other children are reached by their bare names.
    return ScreenTemplate(TopYesterdayTemplates::kRow, ScreenTemplate::Kind::Row, std::move(tree))
        .Add<game::NodeTopYesterday>()
        .Bind(&game::NodeTopYesterday::Background, "")
        .Bind(&game::NodeTopYesterday::BackgroundRank, "BackgroundRank")
        .Bind(&game::NodeTopYesterday::txtRank, "BackgroundRank/txtRank")
        .Bind(&game::NodeTopYesterday::Taj, "Taj")
        .Bind(&game::NodeTopYesterday::txtName, "txtName")
        .Bind(&game::NodeTopYesterday::txtScore, "txtScore")
        .Bind(&game::NodeTopYesterday::pivotGiftCollection, "pivotGiftCollection")
        .OnBuilt([](GameObject& root) {
            // The gift icon is looked up when a row is built, not when it is declared, so the gift
            // template has to be registered before the first row is made.
            root.GetComponent<game::NodeTopYesterday>()->prf_Gift = ScreenRegistry::AsPrefab(TopYesterdayTemplates::kGift);
            OnClick(root, "", "", &game::NodeLeaderBord::ShowProfile);
        });
}

// ---- Page ------------------------------------------------------------------------------------------------

constexpr const char* kContent = "Sheet/Scroll/Viewport/Content";

// Alone, the page shows a made-up daily ranking, a name with tags among it.
void PageAlone(Scene& scene) {
    // The work is put off to the end of the frame and captures the scene by reference, so the
    // scene must still exist then.
    scene.PostEndOfFrame([&scene] {
        GameObject* root = PageStack::Of(scene).Instance(TopYesterdayTemplates::kPage);
        // A page that could not be made and a page without the component both end here, with no
        // sample shown.
        auto* page = root ? root->GetComponent<TopYesterday>() : nullptr;
        if (!page) return;
        // Ranks count from 0, so the leader is rank 0. The third player lists OfferGold twice
        // beside Legend, which gives the row a repeated gift to deal with, and takedPrize is empty
        // throughout.
        std::optional<Json> sample = Json::Parse(R"([
            {"rank": 0, "UserID": "a", "nam": "آرش", "Point": 1840, "Gift": ["silver"], "takedPrize": []},
            {"rank": 1, "UserID": "b", "nam": "<color=red>Nika</color>", "Point": 1510, "Gift": ["steel"], "takedPrize": []},
            {"rank": 2, "UserID": "c", "nam": "سارا", "Point": 990, "Gift": ["OfferGold", "OfferGold", "Legend"], "takedPrize": []},
            {"rank": 3, "UserID": "d", "nam": "Reza", "Point": 870, "Gift": ["Wood"], "takedPrize": []}
        ])");
        // If the sample does not parse, the page simply stays without rows.
        if (sample) page->ShowRanking(LeaderBord::KZD_AmatureDay, JsonNode(*sample));
    });
}

ScreenTemplate PageScreen() {
    // The sheet is anchored in fractions of the screen and grows with it. The list ends at 0.9 of
    // the sheet and the title starts at 0.91, so rows scroll below the header without touching it.
    // Rows are stretched in width but keep their preferred height: two of them make a content
    // height of 8 + 130 + 12 + 130 + 8 = 288.
    WidgetDecl tree = w::Panel(TopYesterdayTemplates::kPage).Color(Look::cover).Children({
        w::Image("Sheet").Color(Look::sheet).Anchors({0.03f, 0.08f}, {0.97f, 0.92f}).Offsets({0, 0}, {0, 0}).Children({
            Text("Title", {0.15f, 0.91f}, {0.85f, 0.99f}, "برترین‌های دیروز", 56, Look::text, TextAnchor::MiddleCenter)
                .Bold(),
            Box(w::Button("btnClose"), {0.02f, 0.92f}, {0.12f, 0.985f}).Text("×").Color(Look::slot).FontSize(56)
                .TextColor(Look::text),
            w::ScrollView("Scroll").Anchors({0, 0.02f}, {1, 0.9f}).Offsets({20, 0}, {-20, 0}).Color(Color(0, 0, 0, 0))
                .Column(12).Padding(8, 8, 8, 8).ControlChildren(true, true).ExpandChildren(true, false).FitHeight(),
        }),
    });
    // kContent passes through Viewport and Content, which the tree above does not declare; they
    // come with the ScrollView widget. The Stage function is separate from the bindings and serves
    // the page when it is shown alone.
    return ScreenTemplate(TopYesterdayTemplates::kPage, ScreenTemplate::Kind::Popup, std::move(tree))
        .Add<TopYesterday>()
        .Bind(&TopYesterday::background, "Sheet")
        .Bind(&TopYesterday::Title, "Sheet/Title")
        .Bind(&TopYesterday::pivotTopTesterday, kContent)
        .Close("Sheet/btnClose")
        .OnBuilt([](GameObject& root) {
            root.GetComponent<TopYesterday>()->prf_nodeTopYesterday = ScreenRegistry::AsPrefab(TopYesterdayTemplates::kRow);
        })
        .Stage(&PageAlone);
}

// ---- Claim window ----------------------------------------------------------------------------------------

ScreenTemplate WindowScreen() {
    // Unlike the page, this sheet has a fixed size of 900 by 1000 around the screen's centre. The
    // child anchors are fractions of it, so the chest picture gets 0.6 of 900 by 0.52 of 1000,
    // which is 540 by 520.
    WidgetDecl tree = w::Panel(TopYesterdayTemplates::kWindow).Color(Look::cover).Children({
        w::Image("Sheet").Color(Look::sheet).Anchor({0.5f, 0.5f}).Size(900, 1000).Children({
            Text("txtTitle", {0.05f, 0.84f}, {0.95f, 0.97f}, "", 50, Look::gold, TextAnchor::MiddleCenter).Bold(),
            Picture("imgChest", {0.2f, 0.3f}, {0.8f, 0.82f}),
            Box(w::Button("btnTake"), {0.25f, 0.06f}, {0.75f, 0.2f}).Text("دریافت").Color(Look::take).FontSize(50)
                .TextColor(Look::text).RightToLeft().Bold(),
        }),
    });
    // Both components live on the root, which is why detailsChest is bound with an empty path: it
    // refers to the DetailsChest beside it. No Close path is declared here, so the take button is
    // the one control this template wires.
    return ScreenTemplate(TopYesterdayTemplates::kWindow, ScreenTemplate::Kind::Popup, std::move(tree))
        .Add<DetailsChest>()
        .Add<GetPrizeDaily>()
        .Bind(&GetPrizeDaily::txtTitle, "Sheet/txtTitle")
        .Bind(&GetPrizeDaily::imgChest, "Sheet/imgChest")
        .Bind(&GetPrizeDaily::detailsChest, "")
        .Bind(&DetailsChest::background, "Sheet")
        .OnBuilt([](GameObject& root) { OnClick(root, "Sheet/btnTake", "", &GetPrizeDaily::TakedChest); });
}

// ---- Top player card -------------------------------------------------------------------------------------

ScreenTemplate CardScreen() {
    // The three labels split the card's height of 220 into thirds of about 73 each, with the rank
    // on top. They start empty, and the card has no Button, so it takes no taps of its own.
    WidgetDecl tree = w::Image(TopYesterdayTemplates::kCard).Size(300, 220).Color(Look::row).Children({
        Text("Rank", {0, 0.66f}, {1, 1}, "", 44, Look::gold, TextAnchor::MiddleCenter).Bold(),
        Text("UserName", {0, 0.33f}, {1, 0.66f}, "", 34, Look::text, TextAnchor::MiddleCenter),
        Text("Gift", {0, 0}, {1, 0.33f}, "", 30, Look::dim, TextAnchor::MiddleCenter),
    });
    return ScreenTemplate(TopYesterdayTemplates::kCard, ScreenTemplate::Kind::Row, std::move(tree))
        .Add<PlayerTopDaily>()
        .Bind(&PlayerTopDaily::Gift, "Gift")
        .Bind(&PlayerTopDaily::Rank, "Rank")
        .Bind(&PlayerTopDaily::UserName, "UserName");
}

// Passes the registering function along with the name, so the getters below do not have to call
// Register themselves.
Prefab Registered(const char* name) { return kit::Registered(name, TopYesterdayTemplates::Register); }

}  // namespace

// The order of these calls does not matter, because one template refers to another only by name
// and only inside OnBuilt, which runs when a screen is built.
void TopYesterdayTemplates::Register() {
    ScreenRegistry::Register(GiftScreen());
    ScreenRegistry::Register(RowScreen());
    ScreenRegistry::Register(PageScreen());
    ScreenRegistry::Register(WindowScreen());
    ScreenRegistry::Register(CardScreen());
}

Prefab TopYesterdayTemplates::NodeTopYesterday() { return Registered(kRow); }
Prefab TopYesterdayTemplates::ShowDetailGift() { return Registered(kGift); }

}  // namespace game
