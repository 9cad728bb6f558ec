/*
 * Describes the cards page, its row of card slots and the hero card as widget trees and registers
 * them as screen templates. A template joins a tree to its component fields by path, then an
 * OnBuilt step does what paths can't: it instantiates nested cards, links tabs to their handlers
 * and contents, and attaches clicks. The wiring reads fields that the bindings fill, such as the
 * deck strip, so those bindings must hold first. Tree names, bindings and wiring share the same
 * path strings, so a renamed widget has to change in all of them.
 */
#include "cards/CardPageTemplates.h"

#include <string>
#include <vector>

#include "cards/CardCtrl.h"
#include "cards/CardScreens.h"
#include "cards/ChangeTab.h"
#include "cards/DeckUnitChanger.h"
#include "cards/GroupingCard.h"
#include "cards/GroupingItem.h"
#include "cards/HeroUnitCard.h"
#include "cards/HeroesContentController.h"
#include "cards/StickerScreens.h"
#include "cards/MenuDeckCTRL.h"
#include "cards/TabChangeGroupingUnit.h"
#include "cards/UnitCard.h"
#include "cards/UnitCardContentController.h"
#include "data/EnumText.h"
#include "data/Grouping.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/SpriteLibrary.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LocalizeStringEvent.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenRegistry.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/TemplateParts.h"
#include "engine/ui/WidgetDecl.h"
#include "shell/ButtonTab.h"
#include "shell/ChangeStateButtons.h"
#include "shell/ContentTab.h"
#include "shell/TabHandler.h"
#include "shell/TemplateKit.h"

namespace game {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using namespace engine::ui;
using namespace engine::ui::parts;
namespace w = engine::ui::widget;

namespace Look {
constexpr Color screen{0.11f, 0.13f, 0.2f, 1};
constexpr Color sheet{0.15f, 0.18f, 0.27f, 1};
constexpr Color slot{0.2f, 0.24f, 0.36f, 1};
// TabLook uses this for the active tab and slot for the inactive ones.
constexpr Color chosen{0.96f, 0.76f, 0.2f, 1};
constexpr Color text{0.94f, 0.95f, 1, 1};
constexpr Color dim{0.7f, 0.74f, 0.85f, 1};
constexpr Color cover{0.05f, 0.06f, 0.1f, 0.92f};
// For graphics that must exist without being seen, such as the hit button over a deck tab.
constexpr Color clear{0, 0, 0, 0};
constexpr Color cancel{0.8f, 0.3f, 0.28f, 1};
}  // namespace Look

// Paths from the page's root.
const std::string kContent = "Scroll/Viewport/Content";
// These strings are built from one another when the program starts, in the order they are written
// here, so a path must stay below the one it extends.
const std::string kDeckArea = kContent + "/DeckArea";
const std::string kStrip = kDeckArea + "/MenuDeck";
const std::string kDeckTabs = kDeckArea + "/DeckTabs";
const std::string kTabs = kContent + "/Tabs";
const std::string kUnitTab = kContent + "/UnitCards";
const std::string kGrouping = kUnitTab + "/Grouping";
const std::string kGrid = kUnitTab + "/Cards";
const std::string kHeroTab = kContent + "/Heroes";
const std::string kPanel = "bgchangeDeck";

// The deck strip's layout doesn't size its children, so WireDeckStrip gives this size to each card
// it makes.
constexpr Vector2 kDeckCard{180, 270};
constexpr int kGroupings = 5;  // All, Past, Present, Future, Myth

// The name is both the widget's name and the last part of the path by which WireTabs finds the tab
// again.
struct TabInfo {
    const char* name;
    const char* caption;
};
// The order matters twice: WireTabs pairs these entries by index with its list of content paths,
// and the first entry becomes the page's default tab.
constexpr TabInfo kPageTabs[] = {{"TabUnits", "کارت‌ها"}, {"TabHeroes", "قهرمان‌ها"}, {"TabStickers", "استیکرها"}};

WidgetDecl Caption(const char* name, Vector2 min, Vector2 max, const std::string& text, float size, Color color = Look::text) {
    return parts::Text(name, min, max, text, size, color, TextAnchor::MiddleCenter);
}

// A tab of the page's bar: its look switches colour; its click chooses it.
WidgetDecl PageTab(const TabInfo& tab) {
    // The two tab components are added bare. WireTabs later sets the handler and the content, and
    // TabLook the colours, so a tab left out of that wiring has neither.
    return w::Button(tab.name).Size(300, 110).Color(Look::slot).Text(tab.caption).TextColor(Look::text).FontSize(36)
        .Bold().Add<ButtonTab>().Add<ChangeStateButtons>();
}

// A deck tab: the look is chosen by the strip after the server accepted the deck; the hit area
// asks for the switch.
WidgetDecl DeckTab(int i) {
    // The name counts from 0 and the caption from 1: Deck0 shows "1", and its click asks for deck
    // 0. The button is a child of its own, so that a click reaches the deck strip instead of
    // choosing the tab directly.
    return w::Image("Deck" + std::to_string(i)).Size(150, 70).Color(Look::slot).Add<ButtonTab>().Add<ChangeStateButtons>()
        .Children({w::Button("Hit").Stretch().Color(Look::clear).Text(std::to_string(i + 1)).TextColor(Look::text)
                       .FontSize(36).Bold()});
}

// A grouping button: the hit area, the marker of the chosen one, its icon and the booster arrow.
WidgetDecl GroupButton(int i) {
    // The index is cast straight to Grouping, so the buttons follow the enum's order. The enum's
    // text also completes the icon's sprite name, so a changed text needs a sprite to match.
    const std::string grouping = EnumText::Name(static_cast<Grouping>(i));
    return w::Button("Group" + std::to_string(i)).Size(170, 120).Color(Look::sheet)
        .Add<TabChangeGroupingUnit>().Add<GroupingItem>().Children({
            w::Image("Marker").Stretch(4).Color(Look::chosen).Raycast(false).Children({
                w::Image("Icon").Stretch(10).Sprite("Detail_Unit_" + grouping).PreserveAspect().Raycast(false),
            }),
            w::Image("objArrowBooster").Anchor({1, 1}).Size(40, 40).At(-20, -20).Color({0.3f, 0.8f, 1, 1})
                .Raycast(false).Hidden(),
        });
}

// Three bands share the height by anchors. At the preferred 470 the morale line gets about 61, the
// deck tabs about 80 for their 70 high buttons, and the card strip 329 for cards 270 high. A
// larger card or a lower area has to keep within these shares. MenuDeck starts empty, and
// WireDeckStrip fills it.
WidgetDecl DeckArea() {
    std::vector<WidgetDecl> tabs;
    for (int i = 0; i < CardPageTemplates::kDecks; ++i) tabs.push_back(DeckTab(i));
    return w::Rect("DeckArea").PreferHeight(470).Children({
        w::Image("imgHeroBackground").Stretch().Color({1, 1, 1, 0.35f}).Raycast(false),
        Box(w::Rect("MenuDeck"), {0, 0.3f}, {1, 1}).Row(12).Reverse().ChildAlign(TextAnchor::MiddleCenter)
            .ControlChildren(false, false).Add<MenuDeckCTRL>(),
        Box(w::Rect("DeckTabs"), {0.15f, 0.13f}, {0.85f, 0.3f}).Row(20).Reverse().ChildAlign(TextAnchor::MiddleCenter)
            .ControlChildren(false, false).Add<TabHandler>().Children(std::move(tabs)),
        Caption("txtMorale", {0, 0}, {1, 0.13f}, "", 32, Look::dim),
    });
}

// The grouping bar stands above the card grid in one column. The grid holds only the notFound
// caption at first; it is bound as the controller's root, and the caption is bound separately, so
// both have to stay where the paths expect them.
WidgetDecl UnitTab() {
    std::vector<WidgetDecl> groups;
    for (int i = 0; i < kGroupings; ++i) groups.push_back(GroupButton(i));
    return w::Rect("UnitCards").Column(20).ControlChildren(true, true).ExpandChildren(true, false)
        .Add<UnitCardContentController>().Children({
            w::Rect("Grouping").PreferHeight(130).Row(14).Reverse().ChildAlign(TextAnchor::MiddleCenter)
                .ControlChildren(false, false).Add<ChangeTab>().Add<GroupingCard>().Children(std::move(groups)),
            w::Rect("Cards").Column(24).ControlChildren(true, true).ExpandChildren(true, false).Children({
                Caption("notFound", {0, 0}, {1, 1}, "کارت‌هایی که هنوز پیدا نکرده‌اید", 36, Look::dim).PreferHeight(80),
            }),
        });
}

// The hero card: its frame, picture, name, the progress group of a locked hero and the selected
// look's group with the info and select buttons.
WidgetDecl HeroCardTree() {
    // selectInfo is anchored from -0.45 to 0 of the card's height, so on a card 330 high it hangs
    // 148.5 below the lower edge. The card's own size stays the same, and a grid cell doesn't
    // reserve room for these buttons.
    WidgetDecl tree = w::Image(CardPageTemplates::kHeroCard).Size(220, 330).Color(Look::clear).Children({
        w::Rect("unSelectMode").Stretch().Children({w::Image("backCardUnSelect").Color(Look::sheet).Stretch()}),
        w::Image("imgColorBG").Stretch(6).Color({0.55f, 0.3f, 0.75f, 1}).Raycast(false),
        Picture("imgUnit", {0.08f, 0.3f}, {0.92f, 0.96f}),
        Box(w::Rect("Name"), {0, 0.17f}, {1, 0.3f}).Children({Caption("txtHeroName", {0, 0}, {1, 1}, "", 28)}),
        Box(w::Rect("cardLvl"), {0.05f, 0.03f}, {0.95f, 0.15f}).Children({
            Box(w::Image("navbarCard"), {0, 0}, {1, 1}).Color({0.25f, 0.55f, 0.9f, 1})
                .Filled(Image::FillMethod::Horizontal, 0).Raycast(false),
            Caption("txtCardNeed", {0, 0}, {1, 1}, "", 26),
            w::Image("imgUp").Anchor({0, 0.5f}).Size(36, 36).At(-6, 0).Raycast(false),
        }),
        w::Rect("selectMode").Stretch().Hidden(),
        // The overlay's buttons, under the card.
        Box(w::Rect("selectInfo"), {0, -0.45f}, {1, 0}).Hidden().Children({
            Box(w::Button("btnInfo"), {0.05f, 0.52f}, {0.95f, 0.98f}).Color(Look::slot).Key("btn_Info")
                .TextColor(Look::text).FontSize(28),
            Box(w::Button("imgBtnSelect"), {0.05f, 0.02f}, {0.95f, 0.48f}).Color(Look::chosen).Key("btn_Use")
                .TextColor(Look::text).FontSize(28),
        }),
    });
    // Makes the whole card clickable. The root is an Image, so the button is added as a further
    // component, and WireHeroCard reaches it with an empty path.
    tree.Add<Button>();
    return tree;
}

void WireHeroCard(GameObject& root) {
    auto* card = root.GetComponent<HeroUnitCard>();
    if (!card) return;
    // Builds the name of an entry in the UIUnit sheet: "Lock" becomes "UIUnit[Lock]".
    auto sprite = [](const char* name) { return engine::SpriteLibrary::Resolve(std::string("UIUnit[") + name + "]"); };
    card->imgLock = sprite("Lock");
    card->diselect = sprite("Diselect");
    card->selectOrange = sprite("SelectOrange");
    // The empty path stands for the card's root. The two buttons under selectInfo have handlers of
    // their own, so choosing a card, opening its info and using it stay separate actions.
    OnClick(root, "", "", &HeroUnitCard::SelectClick);
    OnClick(root, "selectInfo/btnInfo", "", &HeroUnitCard::InfoClick);
    OnClick(root, "selectInfo/imgBtnSelect", "", &HeroUnitCard::ChangeDeckClick);
}

// The paths here start at the card's root, not the page's, so the same template serves the grids,
// the current hero and the overlay.
ScreenTemplate HeroCardTemplate() {
    return ScreenTemplate(CardPageTemplates::kHeroCard, ScreenTemplate::Kind::Row, HeroCardTree())
        .Add<HeroUnitCard>()
        .Bind(&HeroUnitCard::unSelectMode, "unSelectMode")
        .Bind(&HeroUnitCard::backCardUnSelect, "unSelectMode/backCardUnSelect")
        .Bind(&HeroUnitCard::imgBack, "imgColorBG")
        .Bind(&HeroUnitCard::imgUnit, "imgUnit")
        .Bind(&HeroUnitCard::txtHeroName, "Name/txtHeroName")
        .Bind(&HeroUnitCard::cardLvl, "cardLvl")
        .Bind(&HeroUnitCard::navbarCard, "cardLvl/navbarCard")
        .Bind(&HeroUnitCard::txtCardNeed, "cardLvl/txtCardNeed")
        .Bind(&HeroUnitCard::imgUp, "cardLvl/imgUp")
        .Bind(&HeroUnitCard::selectMode, "selectMode")
        .Bind(&HeroUnitCard::selectInfo, "selectInfo")
        .Bind(&HeroUnitCard::imgBtnSelect, "selectInfo/imgBtnSelect")
        .OnBuilt(WireHeroCard);
}

// Four columns of 220 with three gaps of 24 take 952 in width. The found and the locked heroes
// both use this grid, which keeps their columns in line.
WidgetDecl HeroGrid(const char* name) {
    return w::Rect(name).Grid({220, 330}, {24, 24}).FixedColumns(4).ChildAlign(TextAnchor::UpperCenter);
}

// Starts hidden, while the unit tab starts visible. CurrentSlot is an empty holder 340 high, just
// enough for the 330 high hero card that WireHeroTab puts into it. The two grids are empty as well
// and are bound as the controller's roots for found and locked heroes.
WidgetDecl HeroTab() {
    return w::Rect("Heroes").Column(20).ControlChildren(true, true).ExpandChildren(true, false).Hidden()
        .Add<HeroesContentController>().Children({
            w::Rect("CurrentSlot").PreferHeight(340),
            w::Rect("HeroTitle").PreferHeight(80).Children({
                w::Rect("Title").Stretch().Children({
                    Caption("Found", {0, 0}, {0.3f, 1}, "", 34, Look::dim).Key("CountFoundCard", {"0", "0"}),
                    Caption("TitleCollection", {0.3f, 0}, {1, 1}, "", 40).Bold().Key("Count_Hero"),
                }),
            }),
            HeroGrid("Finded"),
            Caption("notFound", {0, 0}, {1, 1}, "قهرمان‌های قفل", 36, Look::dim).PreferHeight(80),
            HeroGrid("NotFinded"),
        });
}

// Covers the lower 70% of the page and leaves the top free, where the deck area begins when the
// page is scrolled up, since the hint asks for a card of the deck. The panel is a sibling of the
// scroller and so doesn't move with it. DataCard is a hidden UnitCard without widgets of its own;
// WirePage hands it to the panel, while the card on view is made in CardSlot.
WidgetDecl PanelTree() {
    return Box(w::Image(kPanel), {0, 0}, {1, 0.7f}).Color(Look::cover).Hidden().Add<DeckUnitChanger>().Children({
        w::Rect("CardSlot").Anchor({0.5f, 0.62f}).Size(200, 300),
        Caption("txtHint", {0.05f, 0.3f}, {0.95f, 0.42f}, "کارتی از دسته را برای جایگزینی انتخاب کنید", 40),
        Box(w::Button("btnCancel"), {0.3f, 0.12f}, {0.7f, 0.22f}).Color(Look::cancel).Text("انصراف")
            .TextColor(Look::text).FontSize(40).Bold(),
        w::Rect("DataCard").Hidden().Add<UnitCard>(),
    });
}

// The children given to the scroll view end up under its Viewport/Content, which is why the path
// constants contain those two levels. The contents of the tabs lie in the same column as the deck
// area and the titles, so the whole page scrolls as one. The page is built hidden and
// CardCtrl::Init shows it.
WidgetDecl PageTree() {
    std::vector<WidgetDecl> tabs;
    for (const TabInfo& tab : kPageTabs) tabs.push_back(PageTab(tab));
    return w::Panel(CardPageTemplates::kCardPage).Color(Look::screen).Hidden().Children({
        w::ScrollView("Scroll").Stretch().Color(Look::clear).Column(16).Padding(20, 20, 20, 40)
            .ControlChildren(true, true).ExpandChildren(true, false).FitHeight().Children({
                DeckArea(),
                w::Rect("titleCrit").PreferHeight(110).Children({Caption("txtCritDmg", {0, 0}, {1, 1}, "", 36)}),
                w::Rect("title").PreferHeight(80).Children({
                    w::Rect("Title").Stretch().Children({
                        Caption("NumFoundCard", {0, 0}, {0.3f, 1}, "", 34, Look::dim).Key("CountFoundCard", {"0", "0"}),
                        Caption("TitleCollection", {0.3f, 0}, {1, 1}, "", 40).Bold().Key("Title_Collection_All"),
                    }),
                }),
                w::Rect("Tabs").PreferHeight(120).Row(16).Reverse().ChildAlign(TextAnchor::MiddleCenter)
                    .ControlChildren(false, false).Add<TabHandler>().Children(std::move(tabs)),
                UnitTab(),
                HeroTab(),
                // The stickers tab, the sticker cards' own row, is placed last here when the page
                // is built (PlaceStickerTab).
            }),
        PanelTree(),
    });
}

// Gives null both when the path leads nowhere and when the object lacks the component. The wiring
// tests for null and skips that piece, so a wrong path shows up as a part that doesn't respond,
// not as a crash.
template <class T>
T* Part(GameObject& root, const std::string& path) {
    Transform* at = root.transform().Find(path);
    return at ? at->gameObject()->GetComponent<T>() : nullptr;
}

// For parts that are switched on and off as whole objects, such as the booster arrow, where no
// component is needed.
GameObject* Object(GameObject& root, const std::string& path) {
    Transform* at = root.transform().Find(path);
    return at ? at->gameObject() : nullptr;
}

// Shared by the page tabs and the deck tabs. The image that changes colour is the tab's own, so
// ChangeStateButtons and Image must sit on the same object as the ButtonTab. Without
// ChangeStateButtons the tab keeps its built colour.
void TabLook(ButtonTab& tab) {
    auto* look = tab.gameObject()->GetComponent<ChangeStateButtons>();
    if (!look) return;
    look->TypeChangeButton = TypeChangeButton::Color;
    look->refrenceImg = tab.gameObject()->GetComponent<Image>();
    look->colorActive = Look::chosen;
    look->colorDeActive = Look::slot;
    tab.ChangeStateButtons = look;
}

// A card of the shared card template under `parent`, out of its parent's layout when asked.
UnitCard* CardAt(Transform* parent, const char* name, bool ignoreLayout) {
    // The card belongs to another template, so it can't be declared in the page's tree and is
    // instantiated while the page is built. The new name tells it from its siblings.
    GameObject* made = CardScreens::UnitCardRow().Instantiate(parent);
    if (!made) return nullptr;
    made->setName(name);
    // Content is a column layout; without this an overlay card would take a row of it and push the
    // tabs' contents down.
    if (ignoreLayout) made->AddComponent<LayoutElement>()->SetIgnoreLayout(true);
    return made->GetComponent<UnitCard>();
}

// Fills the strip with its cards, then links the deck tabs to it. Both lists are filled in index
// order, so a position in them matches the slot or deck number. The strip itself comes from the
// page's binding; without it the deck area stays unwired.
void WireDeckStrip(GameObject& root, CardCtrl& page) {
    MenuDeckCTRL* strip = page._menuDeckCTRL.get();
    if (!strip) return;
    Transform* cards = root.transform().Find(kStrip);
    // Testing cards in the condition skips the loop when the strip's path isn't found, while the
    // tabs below are still wired.
    for (int i = 0; i < CardPageTemplates::kDeckSlots && cards; ++i) {
        UnitCard* card = CardAt(cards, ("Card" + std::to_string(i)).c_str(), false);
        if (!card) continue;
        RectTransform::Of(card->gameObject())->SetSizeDelta(kDeckCard);
        strip->_unitCard.emplace_back(card);
    }
    strip->cardCtrl = &page;
    if (game::TabHandler* tabs = strip->TabHandler.get())
        for (int i = 0; i < CardPageTemplates::kDecks; ++i) {
            auto* tab = Part<ButtonTab>(root, kDeckTabs + "/Deck" + std::to_string(i));
            if (!tab) continue;
            // The link goes both ways: the tab knows its handler, and the handler lists the tab a
            // few lines below.
            tab->TabHandler = tabs;
            TabLook(*tab);
            tabs->ButtonTabCollection.emplace_back(tab);
            // The click only asks the strip for deck i and leaves the tab's look alone. It holds a
            // Ref and the index by value, looks the strip up when clicked, and does nothing if the
            // Ref gives null.
            if (auto* hit = Part<Button>(root, kDeckTabs + "/Deck" + std::to_string(i) + "/Hit"))
                hit->onClick.AddListener([ref = engine::Ref<MenuDeckCTRL>(strip), i] {
                    if (MenuDeckCTRL* s = ref.get()) s->ChangeNumDeck(i);
                });
        }
}

// Joins the page's tabs to their bar and to the contents they show. It has to run after
// PlaceStickerTab, because the sticker content is looked up by path and isn't part of the declared
// tree.
void WireTabs(GameObject& root, CardCtrl& page) {
    auto* bar = Part<game::TabHandler>(root, kTabs);
    // Same order as kPageTabs: entry i is the content of tab i, so a new tab needs an entry in
    // both.
    const std::string contents[] = {kUnitTab, kContent + "/Heroes", kContent + "/" + StickerScreens::kStickerContent};
    for (size_t i = 0; i < std::size(kPageTabs); ++i) {
        auto* tab = Part<ButtonTab>(root, kTabs + "/" + kPageTabs[i].name);
        if (!tab || !bar) continue;
        tab->TabHandler = bar;
        TabLook(*tab);
        // A tab whose content isn't found still joins the bar, with nothing to show.
        if (auto* content = Part<ContentTab>(root, contents[i])) tab->Content.emplace_back(content);
        bar->ButtonTabCollection.emplace_back(tab);
    }
    page.ButtonDefult = Part<ButtonTab>(root, kTabs + "/" + kPageTabs[0].name);
}

// Gives the unit tab its prefabs and the deck strip, then sets up the grouping buttons. The grid
// gets two prefabs: the row with its slots, and the single card.
void WireUnitTab(GameObject& root, CardCtrl& page) {
    UnitCardContentController* tab = page.UnitCardContentController.get();
    if (!tab) return;
    tab->temp = CardPageTemplates::CardRow();
    tab->_UnitCard = CardScreens::UnitCardRow();
    // The same strip the page uses, so the grid and the deck area work on one set of deck cards.
    tab->deckUnits = page._menuDeckCTRL;
    auto* strip = Part<ChangeTab>(root, kGrouping);
    for (int i = 0; i < kGroupings && strip; ++i) {
        const std::string button = kGrouping + "/Group" + std::to_string(i);
        auto* choice = Part<TabChangeGroupingUnit>(root, button);
        auto* item = Part<GroupingItem>(root, button);
        if (!choice || !item) continue;
        // Index 0 is All, 1 is Past and so on to 4, Myth, as GroupButton named and drew them.
        choice->TypeGrouping = static_cast<Grouping>(i);
        choice->CardController = tab;
        item->objArrowBooster = Object(root, button + "/objArrowBooster");
        strip->TabChangeGroupingUnit.emplace_back(choice);
        // Added even if the icon isn't found, so that this list and the one above keep the same
        // index for a grouping.
        strip->iconCollection.emplace_back(Part<Image>(root, button + "/Marker/Icon"));
        if (game::GroupingCard* arrows = page.GroupingCard.get())
            arrows->GroupingCollection.emplace_back(static_cast<Grouping>(i), item);
        // As with the deck tabs, the handler keeps a Ref to the strip and passes the index, here
        // to ChangeTab::Change.
        if (auto* hit = Part<Button>(root, button))
            hit->onClick.AddListener([ref = engine::Ref<ChangeTab>(strip), i] {
                if (ChangeTab* s = ref.get()) s->Change(i);
            });
    }
    // Grouping 0, All, is the starting state. The call stands after the loop so that the strip's
    // lists are already filled.
    if (strip) strip->ChangeStatus(0);
}

// A hero card of the card template under `parent`, out of its parent's layout when asked.
HeroUnitCard* HeroAt(Transform* parent, const char* name, bool ignoreLayout) {
    // The counterpart of CardAt for heroes. HeroCard() looks the template up by name, so the page
    // holds no copy of the hero tree.
    GameObject* made = CardPageTemplates::HeroCard().Instantiate(parent);
    if (!made) return nullptr;
    made->setName(name);
    if (ignoreLayout) made->AddComponent<LayoutElement>()->SetIgnoreLayout(true);
    return made->GetComponent<HeroUnitCard>();
}

// Makes two hero cards beside those of the grids: the current hero in its slot and the selection
// overlay on the page. Both have CanClick off, as they display a hero and aren't there to be
// picked. The overlay is made even when the tab's controller isn't found.
void WireHeroTab(GameObject& root, CardCtrl& page) {
    auto* tab = Part<HeroesContentController>(root, kHeroTab);
    if (tab) {
        tab->heroCard = CardPageTemplates::HeroCard();
        tab->CardCtrl = &page;
        tab->currentHero = HeroAt(root.transform().Find(kHeroTab + "/CurrentSlot"), "currentHero", false);
        if (HeroUnitCard* current = tab->currentHero.get()) {
            current->CanClick = false;
            // CurrentSlot has no layout of its own, so the anchors alone place the card, here at
            // the slot's centre.
            RectTransform::Of(current->gameObject())->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        }
    }
    // The overlay goes into the scrolled content and not into the hero tab, so it moves with the
    // page but stays out of the column.
    page.heroCardSelectOverAll = HeroAt(root.transform().Find(kContent), "heroCardSelectOverAll", true);
    if (HeroUnitCard* overlay = page.heroCardSelectOverAll.get()) {
        overlay->CanClick = false;
        overlay->gameObject()->SetActive(false);
    }
}

// The stickers tab's row, hidden, last in the page's content.
void PlaceStickerTab(GameObject& root) {
    Transform* content = root.transform().Find(kContent);
    // The conditional skips the instantiation when the content isn't found, so the row is never
    // made without a parent.
    if (GameObject* tab = content ? StickerScreens::ContentRow().Instantiate(content) : nullptr) tab->SetActive(false);
}

// The order counts. The stickers tab comes first, since WireTabs looks it up. The two overlays are
// added after it and so stand behind the tabs' contents in the list of children. The steps rely on
// the bindings of PageTemplate and do nothing without CardCtrl.
void WirePage(GameObject& root) {
    auto* page = root.GetComponent<CardCtrl>();
    if (!page) return;
    PlaceStickerTab(root);
    WireDeckStrip(root, *page);
    WireTabs(root, *page);
    WireUnitTab(root, *page);
    page->unitCardSelectOverAll = CardAt(root.transform().Find(kContent), "unitCardSelectOverAll", true);
    if (UnitCard* overlay = page->unitCardSelectOverAll.get()) overlay->gameObject()->SetActive(false);
    WireHeroTab(root, *page);
    // The panel and the page refer to each other: the page has the panel from its binding, and the
    // panel gets the page here. The visible card in CardSlot belongs to the page, the data card to
    // the panel.
    if (DeckUnitChanger* panel = page->bgchangeDeck.get()) {
        panel->cardCtrl = page;
        panel->unitCard = Part<UnitCard>(root, kPanel + "/DataCard");
        page->unitselectDeck = CardAt(root.transform().Find(kPanel + "/CardSlot"), "unitselectDeck", false);
        if (UnitCard* card = page->unitselectDeck.get())
            RectTransform::Of(card->gameObject())->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    }
    // Leaving deck-change mode is the page's task, so the panel's cancel button calls CardCtrl.
    OnClick(root, kPanel + "/btnCancel", "", &CardCtrl::CancelChangeUnitDeck);
}

ScreenTemplate RowTemplate() {
    WidgetDecl tree = w::Rect(CardPageTemplates::kCardRow).Size(900, 300).PreferHeight(300).Row(24).Reverse()
        .ChildAlign(TextAnchor::MiddleRight).ControlChildren(false, false);
    // The row comes with its four card slots, hidden until a grid draws into them.
    return ScreenTemplate(CardPageTemplates::kCardRow, ScreenTemplate::Kind::Row, std::move(tree))
        .OnBuilt([](GameObject& root) {
            // The slots are named Card0 onwards and made by code, because a card is a template of
            // its own. Their count comes from the controller that draws into them, so both sides
            // agree on it.
            for (int i = 0; i < UnitCardContentController::kRowSize; ++i)
                if (UnitCard* card = CardAt(&root.transform(), ("Card" + std::to_string(i)).c_str(), false))
                    card->gameObject()->SetActive(false);
        })
        .Stage([](engine::Scene& scene) {
            // Alone, the row shows its four slots.
            scene.PostEndOfFrame([&scene] {
                // Put off to the end of the frame, when the row can be found under Preview. If it
                // isn't there, the loop's condition ends it at once.
                GameObject* row = scene.Find(std::string("Preview/") + CardPageTemplates::kCardRow);
                for (int i = 0; row && i < row->transform().childCount(); ++i)
                    row->transform().GetChild(i)->gameObject()->SetActive(true);
            });
        });
}

// Bind fills a field of CardCtrl, BindAt a field of the component at the given path. Some widgets
// are bound twice on purpose: the hero background belongs to the page and the strip, and the title
// row to the page and the unit tab, so a change by one is seen by the other.
ScreenTemplate PageTemplate() {
    return ScreenTemplate(CardPageTemplates::kCardPage, ScreenTemplate::Kind::Screen, PageTree())
        .Add<CardCtrl>()
        .Bind(&CardCtrl::scrollRect, "Scroll")
        .Bind(&CardCtrl::rectTransform, kContent)
        .Bind(&CardCtrl::ContentSizeFitter, kContent)
        .Bind(&CardCtrl::imgHeroBackground, kDeckArea + "/imgHeroBackground")
        .Bind(&CardCtrl::_menuDeckCTRL, kStrip)
        .BindAt(kStrip, &MenuDeckCTRL::TabHandler, kDeckTabs)
        .BindAt(kStrip, &MenuDeckCTRL::txtMorale, kDeckArea + "/txtMorale")
        .BindAt(kStrip, &MenuDeckCTRL::imgBackgroundHero, kDeckArea + "/imgHeroBackground")
        .Bind(&CardCtrl::titleCrit, kContent + "/titleCrit")
        .Bind(&CardCtrl::txtCritDmg, kContent + "/titleCrit/txtCritDmg")
        .Bind(&CardCtrl::title, kContent + "/title")
        .Bind(&CardCtrl::UnitCardContentController, kUnitTab)
        .BindAt(kUnitTab, &UnitCardContentController::root, kGrid)
        .BindAt(kUnitTab, &UnitCardContentController::notFound, kGrid + "/notFound")
        .BindAt(kUnitTab, &UnitCardContentController::title, kContent + "/title")
        .Bind(&CardCtrl::GroupingCard, kGrouping)
        .BindAt(kHeroTab, &HeroesContentController::findedRoot, kHeroTab + "/Finded")
        .BindAt(kHeroTab, &HeroesContentController::notFindedRoot, kHeroTab + "/NotFinded")
        .BindAt(kHeroTab, &HeroesContentController::notFound, kHeroTab + "/notFound")
        .BindAt(kHeroTab, &HeroesContentController::title, kHeroTab + "/HeroTitle")
        .Bind(&CardCtrl::bgchangeDeck, kPanel)
        .OnBuilt(WirePage);
}

}  // namespace

// Registers the three together, because the page's wiring instantiates the hero card and hands the
// row's prefab to the unit tab.
void CardPageTemplates::Register() {
    ScreenRegistry::Register(HeroCardTemplate());
    ScreenRegistry::Register(RowTemplate());
    ScreenRegistry::Register(PageTemplate());
}

// Passes Register along with the name, so the lookup has the means to register the templates
// itself.
engine::Prefab CardPageTemplates::HeroCard() { return kit::Registered(kHeroCard, Register); }

engine::Prefab CardPageTemplates::CardRow() { return kit::Registered(kCardRow, Register); }

}  // namespace game
