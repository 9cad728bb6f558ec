#include "shop/ShopTemplates.h"

#include "cards/UnitCard.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenRegistry.h"
#include "engine/ui/WidgetDecl.h"
#include "shell/ClockController.h"
#include "shop/ItemPrizeV2.h"
#include "shop/OfferDailyContent.h"
#include "shop/OfferDailyContentController.h"

namespace game {
namespace {

using namespace engine;
using namespace engine::ui;
namespace w = engine::ui::widget;

// The look of the daily offer row and its tiles.
struct DailyLook {
    Color row{0.13f, 0.16f, 0.25f, 1};
    Color tile{0.22f, 0.26f, 0.38f, 1};
    Color card{0.35f, 0.4f, 0.55f, 1};
    Color text{1, 1, 1, 1};
    Color price{1, 0.85f, 0.3f, 1};
    Color tick{0.3f, 0.8f, 0.35f, 1};
    Vector2 rowSize{1000, 420};
    Vector2 tileSize{150, 280};
    float spacing = 12;
    const char* title = "پیشنهاد روزانه";
    int countOffer = 6;
};

WidgetDecl Text(const char* name, const char* text, float size, Color color) {
    return w::Label(name).Text(text).FontSize(size).Color(color).Align(TextAnchor::MiddleCenter).Raycast(false);
}

// A tile: the unit card with its count on top, the price under it, the bought tick in the corner.
ScreenTemplate TileScreen() {
    const DailyLook look;
    WidgetDecl tree = w::Image(ShopTemplates::kOfferDailyContent).Size(look.tileSize.x, look.tileSize.y)
        .Color(look.tile).PreferWidth(look.tileSize.x).PreferHeight(look.tileSize.y).Children({
            w::Rect("ItemPrize").Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1}).Size(-16, 190).At(0, -8)
                .Add<UnitCard>().Add<ItemPrizeV2>().Children({
                w::Image("imgBack").Color(look.card).Stretch(),
                w::Image("imgUnit").Stretch(10, 40, 10, 10),
                Text("txtCount", "", 34, look.text).Anchors({0, 0}, {1, 0}).Pivot({0.5f, 0}).Size(0, 40),
            }),
            Text("txtPrice", "", 32, look.price).Anchors({0, 0}, {1, 0}).Pivot({0.5f, 0}).Size(0, 70).At(0, 6),
            w::Image("Tick").Color(look.tick).Anchor({1, 1}).Size(48, 48).At(-28, -28).Hidden().Children({
                Text("Mark", "✓", 36, look.text).Stretch(),
            }),
        });
    tree.Add<Button>();
    return ScreenTemplate(ShopTemplates::kOfferDailyContent, ScreenTemplate::Kind::Row, std::move(tree))
        .Add<game::OfferDailyContent>()
        .BindAt("ItemPrize", &UnitCard::imgBack, "ItemPrize/imgBack")
        .BindAt("ItemPrize", &UnitCard::imgUnit, "ItemPrize/imgUnit")
        .BindAt("ItemPrize", &ItemPrizeV2::unitCard, "ItemPrize")
        .BindAt("ItemPrize", &ItemPrizeV2::txtCount, "ItemPrize/txtCount")
        .Bind(&game::OfferDailyContent::itemPrize, "ItemPrize")
        .Bind(&game::OfferDailyContent::txtPrice, "txtPrice")
        .Bind(&game::OfferDailyContent::Tick, "Tick");
}

// The row: the title and the countdown on top, the tile strip below, filled by its controller.
ScreenTemplate RowScreen() {
    const DailyLook look;
    WidgetDecl tree = w::Image(ShopTemplates::kOfferDailyRow).Size(look.rowSize.x, look.rowSize.y).Color(look.row)
        .Children({
            Text("txtTitle", look.title, 44, look.text).RightToLeft().Anchors({0.5f, 1}, {1, 1}).Pivot({1, 1})
                .Size(0, 80).At(-30, -10),
            w::Rect("Clock").Anchors({0, 1}, {0.5f, 1}).Pivot({0, 1}).Size(0, 80).At(30, -10)
                .Add<game::ClockController>().Children({
                Text("txtTime", "", 36, look.price).Stretch(),
            }),
            // The first offer on the right, as a Persian reader expects it first.
            w::Rect("pivotOffer").Stretch(20, 20, 20, 100).Row(look.spacing).ChildAlign(TextAnchor::MiddleCenter)
                .ExpandChildren(false, false).Reverse(),
        });
    return ScreenTemplate(ShopTemplates::kOfferDailyRow, ScreenTemplate::Kind::Row, std::move(tree))
        .Add<game::OfferDailyContentController>()
        .BindAt("Clock", &game::ClockController::txtTime, "Clock/txtTime")
        .Bind(&game::OfferDailyContentController::pivotOffer, "pivotOffer")
        .Bind(&game::OfferDailyContentController::ClockController, "Clock")
        .OnBuilt([](GameObject& root) {
            const DailyLook look;
            auto* clock = root.transform().Find("Clock")->gameObject()->GetComponent<game::ClockController>();
            clock->AutoStart = false;
            clock->IsRunClock = false;
            auto* row = root.GetComponent<game::OfferDailyContentController>();
            row->CountOffer = look.countOffer;
            row->prf_OfferDailyContent = ScreenRegistry::AsPrefab(ShopTemplates::kOfferDailyContent);
        });
}

void RegisterScreens() {
    ScreenRegistry::Register(TileScreen());
    ScreenRegistry::Register(RowScreen());
}

}  // namespace

Prefab ShopTemplates::OfferDailyContent() {
    if (!ScreenRegistry::Find(kOfferDailyContent)) RegisterScreens();
    return ScreenRegistry::AsPrefab(kOfferDailyContent);
}

Prefab ShopTemplates::OfferDailyRow() {
    if (!ScreenRegistry::Find(kOfferDailyRow)) RegisterScreens();
    return ScreenRegistry::AsPrefab(kOfferDailyRow);
}

void ShopTemplates::Register() {
    RegisterScreens();
    Prefab::Register(OfferDailyContent());
    Prefab::Register(OfferDailyRow());
}

}  // namespace game
