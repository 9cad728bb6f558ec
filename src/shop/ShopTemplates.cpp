/*
 * Declares the shop's screens as widget trees, ties component fields to tree parts by path, and
 * registers the results by name. Each screen function moves its tree into a ScreenTemplate, and
 * most of them add a controller with its bindings. What needs finished objects is left to an
 * OnBuilt callback, which wires tiles, creates slots and places rows. Bindings and lookups repeat
 * the widget names of the trees, so renaming a widget means changing both. RegisterScreens fixes
 * the order, with row templates ahead of the shop page that uses them.
 */
#include "shop/ShopTemplates.h"

#include <string>
#include <vector>

#include "cards/UnitCard.h"
#include "data/EnumText.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenRegistry.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/TemplateParts.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "engine/ui/WidgetDecl.h"
#include "shell/ClockController.h"
#include "data/UnitName.h"
#include "shell/TemplateKit.h"
#include "shop/ChestTemplates.h"
#include "shop/DetailOffer.h"
#include "shop/ItemDetailChest.h"
#include "engine/SpriteLibrary.h"
#include "shop/GroupOfferShopObj.h"
#include "shop/GroupOfferTemplates.h"
#include "shop/ItemCard.h"
#include "shop/ItemPrizeV2.h"
#include "shop/PrizeTemplates.h"
#include "shop/ItemShop.h"
#include "shop/NodeItemShop.h"
#include "shop/OfferDailyContent.h"
#include "shop/OfferDailyContentController.h"
#include "shop/OfferWindow.h"
#include "shop/ShopCtrl.h"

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
    // Six tiles and five gaps take 6 * 150 + 5 * 12 = 960, exactly the row's 1000 less the strip's
    // two side margins of 20. More tiles, wider tiles or wider spacing need a wider row.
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
    // Bind fills a field of the component on the root; BindAt fills one on the component at the
    // given path, here the UnitCard and ItemPrizeV2 that share the ItemPrize object.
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
    // The title takes the right half of the top band and the clock the left half. The strip's top
    // margin of 100 clears both, as they start 10 below the edge and are 80 tall. That leaves 420
    // - 100 - 20 = 300 for tiles 280 tall.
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
            // Both flags are cleared so the countdown stays still until other code starts it.
            clock->AutoStart = false;
            clock->IsRunClock = false;
            auto* row = root.GetComponent<game::OfferDailyContentController>();
            row->CountOffer = look.countOffer;
            // Looked up by name, so the tile screen has to be registered already; RegisterScreens
            // does that one call earlier.
            row->prf_OfferDailyContent = ScreenRegistry::AsPrefab(ShopTemplates::kOfferDailyContent);
        });
}

// ---- The shop page ------------------------------------------------------------------------------

struct ShopLook {
    Color screen{0.1f, 0.12f, 0.19f, 1};
    Color section{0.94f, 0.95f, 1, 1};
    Color tile{0.2f, 0.24f, 0.36f, 1};
    Color banner{0.36f, 0.2f, 0.42f, 1};
    Color plate{0.13f, 0.5f, 0.3f, 1};
    Color text{1, 1, 1, 1};
    Color dim{0.7f, 0.74f, 0.85f, 1};
    Color gold{1, 0.83f, 0.4f, 1};
    Color sheet{0.17f, 0.2f, 0.3f, 1};
    Color cover{0, 0, 0, 0.6f};
    Color close{0.7f, 0.27f, 0.3f, 1};
    Vector2 tileSize{300, 380};
    Vector2 bannerSize{960, 300};
    Vector2 packSize{220, 300};
};

// The colour of a product's icon until its picture is drawn.
Color IconColor(ShopSKU sku) {
    // Prefixes are matched with their case. Legend1 does not begin with "Legendary", so it gets
    // the default blue at the end, as the Offer SKUs do.
    const std::string name = EnumText::Name(sku);
    if (name.rfind("gem", 0) == 0) return {0.35f, 0.8f, 0.45f, 1};
    if (name.rfind("coin", 0) == 0) return {1, 0.78f, 0.25f, 1};
    if (name.rfind("Crystal", 0) == 0) return {0.85f, 0.4f, 0.95f, 1};
    if (name.rfind("Legendary", 0) == 0) return {1, 0.55f, 0.15f, 1};
    return {0.4f, 0.6f, 1, 1};
}

WidgetDecl Caption(const char* name, const std::string& text, float size, Color color) {
    return w::Label(name).Text(text).FontSize(size).Color(color).RightToLeft().Align(TextAnchor::MiddleCenter)
        .Raycast(false);
}

// A part between two anchor points of its parent, with no extra size.
WidgetDecl In(WidgetDecl d, Vector2 min, Vector2 max) { return parts::Box(std::move(d), min, max); }

// The tree and the wiring in ShopPageScreen both build the name here, as in "Tile_coin1", so a
// tile declared for a SKU is found again by that SKU.
std::string TileName(ShopSKU sku) { return "Tile_" + EnumText::Name(sku); }

// A product tile: the pack's name on top, its icon, the amount, and the price on a plate.
WidgetDecl ProductTile(ShopSKU sku) {
    // The labels start empty and the ItemShop added here is not yet tied to them; WireTile does
    // that on the built objects, looking for these part names. Heights are fractions of the tile:
    // on 380, the icon runs from 0.38 to 0.8, about 144 to 304.
    const ShopLook look;
    return w::Button(TileName(sku)).Color(look.tile).Size(look.tileSize.x, look.tileSize.y)
        .PreferWidth(look.tileSize.x).PreferHeight(look.tileSize.y).Add<ItemShop>().Children({
            In(Caption("namePack", "", 34, look.text), {0, 0.82f}, {1, 1}),
            In(w::Image("Icon").Color(IconColor(sku)), {0.2f, 0.38f}, {0.8f, 0.8f}).Raycast(false),
            In(Caption("count", "", 44, look.text), {0, 0.22f}, {1, 0.38f}).Bold(),
            In(w::Image("Plate").Color(look.plate), {0.06f, 0.03f}, {0.94f, 0.2f}).Raycast(false).Children({
                Caption("price", "", 36, look.text).Stretch(),
            }),
        });
}

// An offer banner: a shop tile with the offer's price, its listed value and its discount.
WidgetDecl BannerTile(const char* name) {
    // The price here is Plate/offerPrice, where a product tile has Plate/price. WireTile needs no
    // flag for the kind of tile, because it looks for the labels of both and fills the fields
    // whose labels it finds.
    const ShopLook look;
    return w::Button(name).Color(look.banner).Size(look.bannerSize.x, look.bannerSize.y)
        .PreferWidth(look.bannerSize.x).PreferHeight(look.bannerSize.y).Add<ItemShop>().Children({
            In(Caption("namePack", "پیشنهاد ویژه", 44, look.gold), {0.35f, 0.62f}, {1, 0.95f}).Bold(),
            In(w::Image("Icon").Color({0.95f, 0.6f, 0.2f, 1}), {0.03f, 0.08f}, {0.33f, 0.92f}).Raycast(false),
            In(Caption("offerTotalAmount", "", 34, look.dim), {0.35f, 0.3f}, {0.68f, 0.5f}),
            In(w::Image("Discount").Color(look.close), {0.82f, 0.3f}, {0.98f, 0.5f}).Raycast(false).Children({
                Caption("offerDiscount", "", 34, look.text).Stretch().Bold(),
            }),
            In(w::Image("Plate").Color(look.plate), {0.45f, 0.05f}, {0.95f, 0.28f}).Raycast(false).Children({
                Caption("offerPrice", "", 40, look.text).Stretch().Bold(),
            }),
        });
}

// A section of the page: its title over a row of tiles.
WidgetDecl Section(const char* name, const std::string& title, const std::vector<ShopSKU>& skus) {
    const ShopLook look;
    std::vector<WidgetDecl> tiles;
    for (ShopSKU sku : skus) tiles.push_back(ProductTile(sku));
    // The section is the tile height plus 90 for the title, 380 + 90 = 470, and the strip keeps
    // those 90 free at its top. The title's anchors both lie on the top edge, a band of no height,
    // so Size(0, 80) is what makes it visible. Reverse puts the first SKU on the right.
    return w::Rect(name).PreferHeight(look.tileSize.y + 90).Children({
        In(Caption("Title", title, 46, look.section), {0, 1}, {1, 1}).Pivot({0.5f, 1}).Size(0, 80).Bold(),
        w::Rect("Tiles").Stretch(0, 0, 0, 90).Row(24).ChildAlign(TextAnchor::MiddleCenter).ExpandChildren(false, false)
            .Reverse().Children(std::move(tiles)),
    });
}

struct SectionDecl {
    const char* name;
    const char* title;
    std::vector<ShopSKU> skus;
};

// One table drives both the page's tree and the wiring of its tiles, so a SKU added here gets
// both. The section names become path segments and have to be distinct: the fourth and fifth coin
// packs stand under "Coins2", with an empty title, as a second row of coins.
const std::vector<SectionDecl>& Sections() {
    static const std::vector<SectionDecl> sections = {
        {"Offers", "بسته‌های ویژه", {ShopSKU::Offer1, ShopSKU::Offer2, ShopSKU::Offer3}},
        {"Legendary", "کارت افسانه‌ای", {ShopSKU::Legendary1, ShopSKU::Legendary2, ShopSKU::Legendary3}},
        {"Crystals", "کریستال", {ShopSKU::Crystal1, ShopSKU::Crystal2, ShopSKU::Crystal3}},
        {"Coins", "سکه", {ShopSKU::coin1, ShopSKU::coin2, ShopSKU::coin3}},
        {"Coins2", "", {ShopSKU::coin4, ShopSKU::coin5}},
        {"Gems", "الماس", {ShopSKU::gem1, ShopSKU::gem2, ShopSKU::gem3}},
    };
    return sections;
}

constexpr const char* kContent = "Scroll/Viewport/Content";
constexpr int kGroupSlots = 2;

ScreenTemplate ShopPageScreen() {
    const ShopLook look;
    std::vector<WidgetDecl> rows;
    // First in the list, so it takes sibling index 0. The indices given to the group slots and the
    // daily row below rely on that.
    rows.push_back(w::Rect("OfferWindow").Column(20).ChildAlign(TextAnchor::UpperCenter).ExpandChildren(false, false)
                       .FitHeight().Add<OfferWindow>());
    for (const SectionDecl& section : Sections()) rows.push_back(Section(section.name, section.title, section.skus));
    // The content column sizes its children in both directions, so a row's height comes from its
    // layout: Section states a preferred one and OfferWindow fits its children.
    WidgetDecl tree = w::Panel(ShopTemplates::kShopPage).Color(look.screen).Hidden().Children({
        w::ScrollView("Scroll").Stretch(0, 190, 0, 170).Color(Color(0, 0, 0, 0)).Column(30).Padding(40, 40, 30, 60)
            .ControlChildren(true, true).ExpandChildren(true, false).FitHeight().Children(std::move(rows)),
    });
    // Captured by value below, because the callback is stored in the template and outlives this
    // function.
    const std::string content = kContent;
    return ScreenTemplate(ShopTemplates::kShopPage, ScreenTemplate::Kind::Screen, std::move(tree))
        .Add<ShopCtrl>()
        .Bind(&ShopCtrl::scrollRect, "Scroll")
        .Bind(&ShopCtrl::contentPanel, content)
        .Bind(&ShopCtrl::verticalLayoutGroup, content)
        .Bind(&ShopCtrl::offerWindow, content + "/OfferWindow")
        .BindAt(content + "/OfferWindow", &OfferWindow::verticalLayoutGroup, content + "/OfferWindow")
        .OnBuilt([content](GameObject& root) {
            auto* shop = root.GetComponent<ShopCtrl>();
            Transform* list = root.transform().Find(content);
            if (!shop || !list) return;
            // Walks the same table as the tree did. For coin1 the path below the content is
            // "Coins/Tiles/Tile_coin1"; a tile that isn't found is passed over.
            for (const SectionDecl& section : Sections())
                for (ShopSKU sku : section.skus)
                    if (Transform* tile = list->Find(std::string(section.name) + "/Tiles/" + TileName(sku)))
                        ShopTemplates::WireTile(*tile->gameObject(), sku);
            // The group-offer slots, the group offers' own rows, under the banners; hidden until
            // a group offer fills them.
            for (int i = 0; i < kGroupSlots; ++i)
                if (GameObject* slot = GroupOfferTemplates::Slot().Instantiate(list)) {
                    slot->setName("GroupOffer" + std::to_string(i));
                    // Moves the slots to 1 and 2, right behind OfferWindow at 0 and ahead of the
                    // product sections.
                    slot->transform().SetSiblingIndex(1 + i);
                    slot->SetActive(false);
                    shop->GroupOfferShopObj.emplace_back(slot->GetComponent<GroupOfferShopObj>());
                }
            if (Transform* banners = list->Find("OfferWindow")) {
                auto* area = banners->gameObject()->GetComponent<OfferWindow>();
                area->item = ShopTemplates::OfferBanner();
                // Placeholder banner pictures, one per unit.
                for (const auto& member : EnumInfo<UnitName>::members)
                    if (std::string(member.name) != "None")
                        area->spriteOfferCollection[static_cast<UnitName>(member.value)] =
                            SpriteLibrary::Resolve("Offer[Back" + std::string(member.name) + "]");
            }
            // The daily card offers sit under the banners.
            if (GameObject* daily = ShopTemplates::OfferDailyRow().Instantiate(list)) {
                // Done after the group slots, which moves them down by one: the order becomes
                // OfferWindow 0, daily row 1, GroupOffer0 2, GroupOffer1 3, then the Offers
                // section at 4. Done before them, it would end up at 3, under both slots.
                daily->transform().SetSiblingIndex(1);
                // RowScreen states a plain size but no preferred height, and the page's column
                // sizes its rows by layout, so the row's 420 is given here.
                daily->AddComponent<LayoutElement>()->SetPreferredHeight(DailyLook().rowSize.y);
                shop->OfferDailyContentController = daily->GetComponent<game::OfferDailyContentController>();
            }
        });
}

ScreenTemplate BannerScreen() {
    // The template belongs to no product yet, so it is wired with None: its labels and touch are
    // set, and the SKU is left to the code that uses the banner.
    return ScreenTemplate(ShopTemplates::kOfferBanner, ScreenTemplate::Kind::Row, BannerTile(ShopTemplates::kOfferBanner))
        .OnBuilt([](GameObject& root) { ShopTemplates::WireTile(root, ShopSKU::None); });
}

// ---- Pack content tile --------------------------------------------------------------------------

ScreenTemplate PackItemScreen() {
    const ShopLook look;
    // The tile holds two faces that fill the same area: an item with an amount, shown at first,
    // and a card with a value, hidden. txtName lies outside both, so it stays when one is swapped
    // for the other. The root itself is fully transparent; the faces draw the background.
    WidgetDecl tree = w::Button(ShopTemplates::kPackItem).Color(Color(0, 0, 0, 0)).Size(look.packSize.x, look.packSize.y)
        .PreferWidth(look.packSize.x).PreferHeight(look.packSize.y).Children({
            w::Image("backgroundItem").Color(look.tile).Stretch().Raycast(false).Children({
                In(w::Image("Item").Color({1, 0.78f, 0.25f, 1}), {0.15f, 0.35f}, {0.85f, 0.85f}).Raycast(false),
                In(Caption("txtCount", "", 40, look.text), {0, 0.18f}, {1, 0.35f}).Bold(),
            }),
            w::Image("backgroundCard").Color(look.banner).Stretch().Raycast(false).Hidden().Children({
                In(w::Image("Card").Color({0.6f, 0.65f, 0.8f, 1}), {0.12f, 0.3f}, {0.88f, 0.92f}).Raycast(false),
                In(Caption("txtValue", "", 36, look.gold), {0, 0.18f}, {1, 0.32f}).Bold(),
            }),
            In(Caption("txtName", "", 30, look.dim), {0, 0}, {1, 0.18f}),
        });
    return ScreenTemplate(ShopTemplates::kPackItem, ScreenTemplate::Kind::Row, std::move(tree))
        .Add<NodeItemShop>()
        .Bind(&NodeItemShop::txtCount, "backgroundItem/txtCount")
        .Bind(&NodeItemShop::txtValue, "backgroundCard/txtValue")
        .Bind(&NodeItemShop::txtName, "txtName")
        .Bind(&NodeItemShop::Card, "backgroundCard/Card")
        .Bind(&NodeItemShop::Item, "backgroundItem/Item")
        .Bind(&NodeItemShop::backgroundCard, "backgroundCard")
        .Bind(&NodeItemShop::backgroundItem, "backgroundItem")
        .Bind(&NodeItemShop::button, "")
        .OnBuilt([](GameObject& root) { parts::OnClick(root, "", "", &NodeItemShop::ClickShowDetail); });
}

// ---- Product detail popup -----------------------------------------------------------------------

constexpr int kDetailSlots = 4;
// Three rows with two gaps of 10 have (260 - 20) / 3 = 80 each in backItemDetail; a fourth would
// need a taller box.
constexpr int kDetailAmountRows = 3;

ScreenTemplate DetailOfferScreen() {
    const ShopLook look;
    // Measured from the bottom of the 640 sheet, the buy button covers 15 to 115, Content 130 to
    // 430 and the title 530 to 620. The chance label's 125 to 185 overlaps the place declared for
    // Content, so the two can't both show without a move. The boxes inside Content, one for amount
    // rows and one for cards, share its space and start hidden.
    WidgetDecl tree = w::Panel(ShopTemplates::kDetailOffer).Color(look.cover).Hidden().Children({
        w::Image("Background").Color(look.sheet).Anchor({0.5f, 0.5f}).Size(900, 640).Children({
            In(Caption("textTitle", "", 52, look.gold), {0.05f, 1}, {0.95f, 1}).Pivot({0.5f, 1}).Size(0, 90).At(0, -20)
                .Bold(),
            w::Image("chest").Color({0.8f, 0.55f, 0.2f, 1}).Anchor({0.5f, 1}).Size(200, 160).At(0, -190).Hidden()
                .Children({w::Image("imgChest").Stretch().Raycast(false)}),
            // Above the buy button, and above the chance label when it shows (FixedSize moves it).
            w::Rect("Content").Anchors({0, 0}, {1, 0}).Pivot({0.5f, 0}).Size(0, 300).At(0, 130).Children({
                w::Image("backItemDetail").Color(look.tile).Anchors({0.05f, 1}, {0.95f, 1}).Pivot({0.5f, 1})
                    .Size(0, 260).Column(10).ChildAlign(TextAnchor::MiddleCenter).ControlChildren(false, false)
                    .ExpandChildren(false, false).Hidden(),
                w::Image("backItemCard").Color(look.tile).Anchors({0.05f, 0}, {0.95f, 1}).Offsets({0, 0}, {0, -10})
                    .Row(16).ChildAlign(TextAnchor::MiddleCenter).ControlChildren(false, false).ExpandChildren(false, false)
                    .Hidden(),
            }),
            In(Caption("txtChanceNewCardLeegendary", "", 36, look.text), {0.05f, 0}, {0.95f, 0}).Pivot({0.5f, 0})
                .Size(0, 60).At(0, 125).Hidden(),
            w::Button("btnBuy").Color(look.plate).Anchors({0.5f, 0}, {0.5f, 0}).Pivot({0.5f, 0}).Size(450, 100)
                .At(0, 15).Children({
                Caption("txtBuyButton", "", 44, look.text).Stretch().Bold(),
            }),
            w::Button("btnClose").Text("X").Color(look.close).TextColor(look.text).Bold().Anchors({0, 1}, {0, 1})
                .Size(84, 84).At(30, -30),
        }),
    });
    return ScreenTemplate(ShopTemplates::kDetailOffer, ScreenTemplate::Kind::Popup, std::move(tree))
        .Add<DetailOffer>()
        .Bind(&DetailOffer::background, "Background")
        .Bind(&DetailOffer::textTitle, "Background/textTitle")
        .Bind(&DetailOffer::txtBuyButton, "Background/btnBuy/txtBuyButton")
        .Bind(&DetailOffer::txtChanceNewCardLeegendary, "Background/txtChanceNewCardLeegendary")
        .Bind(&DetailOffer::chest, "Background/chest")
        .Bind(&DetailOffer::imgChest, "Background/chest/imgChest")
        .Bind(&DetailOffer::Content, "Background/Content")
        .Bind(&DetailOffer::Background, "Background")
        .Bind(&DetailOffer::backItemDetail, "Background/Content/backItemDetail")
        .Bind(&DetailOffer::backItemCard, "Background/Content/backItemCard")
        .OnBuilt([](GameObject& root) {
            // The buttons are wired ahead of the early return, so they respond even if no card
            // slots can be made.
            parts::OnClick(root, "Background/btnClose", "", &DetailOffer::Close);
            parts::OnClick(root, "Background/btnBuy", "", &DetailOffer::BuyClick);
            auto* detail = root.GetComponent<DetailOffer>();
            Transform* cards = root.transform().Find("Background/Content/backItemCard");
            // The card slot comes from PrizeTemplates by name and has to be registered before this
            // popup is built. Without it the callback stops, and the chest pictures and the amount
            // rows are left out too.
            const Prefab* slot = Prefab::Find(PrizeTemplates::kItemCard);
            if (!detail || !cards || !slot) return;
            // Placeholder chest pictures of the offer and legendary packs.
            for (ShopSKU sku : {ShopSKU::Offer1, ShopSKU::Offer2, ShopSKU::Offer3, ShopSKU::Offer4, ShopSKU::Offer5,
                                ShopSKU::Legendary1, ShopSKU::Legendary2, ShopSKU::Legendary3})
                detail->chestCollection[sku] = SpriteLibrary::Resolve("ShopChest[" + EnumText::Name(sku) + "]");
            Transform* amounts = root.transform().Find("Background/Content/backItemDetail");
            const Prefab line = ScreenRegistry::AsPrefab(ChestTemplates::kItemDetailChest);
            // The box and the row template are tested in the loop condition, so if either is
            // missing no rows are made and the card slots below are still created.
            for (int i = 0; amounts && line.valid() && i < kDetailAmountRows; ++i)
                if (GameObject* made = line.Instantiate(amounts)) {
                    made->SetActive(false);
                    detail->itemDetail.emplace_back(made->GetComponent<ItemDetailChest>());
                }
            for (int i = 0; i < kDetailSlots; ++i)
                if (GameObject* made = slot->Instantiate(cards)) {
                    made->SetActive(false);
                    detail->itemCard.emplace_back(made->GetComponent<ItemCard>());
                }
        });
}

// A template is registered before the screen whose callback asks for it: the daily tile before the
// daily row, and the banner and the daily row before the shop page, which stands last.
void RegisterScreens() {
    ScreenRegistry::Register(TileScreen());
    ScreenRegistry::Register(RowScreen());
    ScreenRegistry::Register(BannerScreen());
    ScreenRegistry::Register(PackItemScreen());
    ScreenRegistry::Register(DetailOfferScreen());
    ScreenRegistry::Register(ShopPageScreen());
}

}  // namespace

Prefab ShopTemplates::OfferDailyContent() { return kit::Registered(kOfferDailyContent, RegisterScreens); }

Prefab ShopTemplates::OfferDailyRow() { return kit::Registered(kOfferDailyRow, RegisterScreens); }

Prefab ShopTemplates::OfferBanner() { return kit::Registered(kOfferBanner, RegisterScreens); }

Prefab ShopTemplates::PackItem() { return kit::Registered(kPackItem, RegisterScreens); }

void ShopTemplates::WireTile(GameObject& tile, ShopSKU sku) {
    auto* item = tile.GetComponent<ItemShop>();
    // Both tile trees here already carry an ItemShop; this covers an object that comes without
    // one.
    if (!item) item = tile.AddComponent<ItemShop>();
    item->sku = sku;
    // Gives null when the path or its label is absent. A product tile lacks the three offer labels
    // and a banner lacks count and price, so those fields become null and code that uses them has
    // to expect it.
    auto label = [&tile](const char* path) -> Label* {
        Transform* at = tile.transform().Find(path);
        return at ? at->gameObject()->GetComponent<Label>() : nullptr;
    };
    item->count = label("count");
    item->price = label("Plate/price");
    item->namePack = label("namePack");
    item->offerPrice = label("Plate/offerPrice");
    item->offerTotalAmount = label("offerTotalAmount");
    item->offerDiscount = label("Discount/offerDiscount");
    parts::OnClick(tile, "", "", &ItemShop::ShowDetail);
}

void ShopTemplates::Register() {
    // Comes first, so the declarations are in place when the prefabs below are asked for. The shop
    // page and the detail popup are registered as screens but not as prefabs.
    RegisterScreens();
    Prefab::Register(OfferDailyContent());
    Prefab::Register(OfferDailyRow());
    Prefab::Register(OfferBanner());
    Prefab::Register(PackItem());
}

}  // namespace game
