/*
 * Declares the widget trees of the reward views and ties component fields to the widgets by path,
 * so a widget renamed in a tree must be renamed in its bindings too. Small builders make the
 * shared pieces, such as the prize tile, which is used both as a row template and inside the chest
 * opening screen. RegisterScreens puts the declarations in the screen registry, and Register then
 * publishes the public ones as prefabs. Install relies on that to make the three reward screens
 * and hand their components to the hub. Clicks, animators and card templates are attached in the
 * OnBuilt hooks, when the objects exist.
 */
#include "shop/PrizeTemplates.h"

#include <memory>
#include <string>

#include "battle/actors/HeroType.h"
#include "cards/HeroUnitCard.h"
#include "cards/ShowCardWithRarity.h"
#include "cards/StickerCardController.h"
#include "cards/UnitCard.h"
#include "data/EnumText.h"
#include "data/ExtensionMethods.h"
#include "engine/Animator.h"
#include "engine/AnimatorController.h"
#include "engine/Assets.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/SpriteLibrary.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LocalizeStringEvent.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenRegistry.h"
#include "engine/ui/TemplateParts.h"
#include "engine/ui/WidgetDecl.h"
#include "shell/TemplateKit.h"
#include "shell/UiCtrl.h"
#include "shell/UiScaleStartByIndex.h"
#include "shop/AnimOpenChestController.h"
#include "shop/ChestType.h"
#include "shop/ItemCard.h"
#include "shop/ItemPrizeController.h"
#include "shop/OpenChest.h"
#include "shop/SetOpeningChast.h"

namespace game {
namespace {

using namespace engine;
using namespace engine::ui;
using namespace engine::ui::parts;
namespace w = engine::ui::widget;
using kit::CentredText;

// The look of the reward screens (canvas units of the 1080 x 1920 reference screen).
struct Look {
    // Red, green, blue and alpha from 0 to 1; the alpha of 0.94 lets a little of what lies behind
    // a reward screen show through.
    static constexpr Color screen{0.06f, 0.07f, 0.12f, 0.94f};
    static constexpr Color tile{0.2f, 0.24f, 0.34f, 1};
    static constexpr Color cardBack{0.29f, 0.34f, 0.46f, 1};
    static constexpr Color text{0.95f, 0.96f, 1, 1};
    static constexpr Color dim{0.7f, 0.75f, 0.86f, 1};
    static constexpr Color gold{1, 0.83f, 0.4f, 1};
    static constexpr Color newCard{0.9f, 0.3f, 0.32f, 1};
    static constexpr Color close{0.25f, 0.66f, 0.39f, 1};
    static constexpr Color popup{0.14f, 0.16f, 0.24f, 1};
};

// Row templates that the showcase fetches by name when it is built. Register does not publish them
// as prefabs, so they are reached through the screen registry.
constexpr const char* kShowcaseUnit = "ShowcaseUnitCard";
constexpr const char* kShowcaseHero = "ShowcaseHeroCard";

// Centred in its parent, `position` from the middle.
WidgetDecl Place(WidgetDecl d, Vector2 position, Vector2 size) {
    // A single anchor point keeps position and size in canvas units, so the widget does not
    // stretch with its parent. Positive y is up: the chest at -300 sits below the middle and the
    // revealed tile at 420 above it.
    return d.Anchor({0.5f, 0.5f}).At(position.x, position.y).Size(size.x, size.y);
}

// Each step runs only if the one before it gave something, so the one null check at the end covers
// an unreadable file, an absent member and a clip that does not parse. The result is null in all
// three cases, after a log line.
std::shared_ptr<const AnimatorController> Clip(const char* member) {
    std::string error;
    std::optional<Json> json = Assets::LoadJson(PrizeTemplates::kChestData, &error);
    const Json* node = json ? json->find(member) : nullptr;
    auto controller = node ? AnimatorController::FromJson(*node, &error) : nullptr;
    if (!controller) Log::Error(std::string("PrizeTemplates: no clip ") + member + " in " + PrizeTemplates::kChestData + ": " + error);
    return controller;
}

// A unit card view: the card picture on its coloured back and the new-card label.
WidgetDecl UnitCardView(WidgetDecl d) {
    // Extends the widget it is given instead of making one, so the same card can be a child of a
    // prize tile or the root of a showcase row. With raycasts off, the card's back does not take
    // the touch from a control behind it.
    return d.Color(Look::cardBack).Raycast(false).Add<UnitCard>().Children({
        Picture("imgUnit", {0.06f, 0.06f}, {0.94f, 0.94f}),
        Box(w::Image("LabelNewCard"), {0.05f, 0.78f}, {0.95f, 0.98f}).Color(Look::newCard).Hidden().Children({
            CentredText("txtNew", {0, 0}, {1, 1}, "جدید", 28, Look::text),
        }),
    });
}

void BindUnitCard(ScreenTemplate& t, const std::string& path) {
    // The coloured back is the image on the card's own object, so imgBack is bound to the same
    // path as the component that holds it.
    t.BindAt(path, &UnitCard::imgBack, path)
        .BindAt(path, &UnitCard::imgUnit, At(path, "imgUnit"))
        .BindAt(path, &UnitCard::labelNewCard, At(path, "LabelNewCard"));
}

// What sets the three tile templates apart. The name flag has to reach both TileTree and BindTile
// with the same value, or a binding would point at a label that the tree does not have.
struct TileShape {
    Vector2 size;
    bool background;
    bool name;
    float countSize;
};
// Also the shape of the tile inside the opening screen, which overrides its size there.
constexpr TileShape kTileShape{{240, 300}, true, true, 40};
constexpr TileShape kTile2Shape{{220, 240}, false, false, 40};
constexpr TileShape kSmallTileShape{{140, 170}, true, false, 30};

// A prize tile; its pictures wait hidden until the tile shows a prize.
WidgetDecl TileTree(const std::string& name, TileShape shape) {
    // The pictures start at 0.22, above the amount, and end below the name or, without one, near
    // the upper edge. On the 300 high named tile they run from 66 to 240; on the 240 high unnamed
    // one from about 53 to 230.
    const float top = shape.name ? 0.8f : 0.96f;
    // A plain rect draws nothing, which is how the tile without background is made. The icon,
    // hero, chest, unit card and sticker share nearly the same area, so a tile is meant to show
    // one of them at a time.
    WidgetDecl tile = (shape.background ? w::Image(name).Color(Look::tile) : w::Rect(name)).Size(shape.size.x, shape.size.y)
        .Children({
            Box(w::Rect("backIcon"), {0.1f, 0.22f}, {0.9f, top}).Hidden().Children({
                Picture("imgIcon", {0, 0}, {1, 1}),
            }),
            Picture("imgHeroIcon", {0.1f, 0.22f}, {0.9f, top}).Hidden(),
            Picture("imgChest", {0.1f, 0.22f}, {0.9f, top}).Hidden(),
            UnitCardView(Box(w::Image("UnitCard"), {0.14f, 0.22f}, {0.86f, top})).Hidden(),
            Box(w::Rect("StickerCard"), {0.1f, 0.22f}, {0.9f, top}).Add<StickerCardController>().Hidden(),
            CentredText("txtCount", {0, 0.02f}, {1, 0.22f}, "", shape.countSize, Look::gold),
        });
    // The label and its localizing component sit on one object, so BindTile binds both txtName and
    // lse_Name to this path.
    if (shape.name)
        tile.Children({CentredText("txtName", {0, 0.8f}, {1, 0.98f}, "", 30, Look::text).Add<LocalizeStringEvent>()});
    // The description hangs below the tile, from 0 down to -0.2 of its height, 60 units on a 300
    // high tile. The mark sits at the upper right: at (84, 114) from the middle of a 240 x 300
    // tile it stays inside, while at (49, 64.6) on the 140 x 170 tile it overhangs the edges by 7
    // to 8 units.
    tile.Children({
        CentredText("txtDescription", {0, -0.2f}, {1, 0}, "", 26, Look::dim).Hidden(),
        Place(w::Image("tikeIsTaked"), {shape.size.x * 0.35f, shape.size.y * 0.38f}, {56, 56}).Color(Look::close)
            .Hidden(),
    });
    return tile;
}

// Binds a prize tile whose root is at `path` ("": the template's root).
void BindTile(ScreenTemplate& t, const std::string& path, bool name) {
    t.BindAt(path, &ItemPrizeController::backIcon, At(path, "backIcon"))
        .BindAt(path, &ItemPrizeController::imgIcon, At(path, "backIcon/imgIcon"))
        .BindAt(path, &ItemPrizeController::imgHeroIcon, At(path, "imgHeroIcon"))
        .BindAt(path, &ItemPrizeController::imgChest, At(path, "imgChest"))
        .BindAt(path, &ItemPrizeController::unitCard, At(path, "UnitCard"))
        .BindAt(path, &ItemPrizeController::StickerCardController, At(path, "StickerCard"))
        .BindAt(path, &ItemPrizeController::txtCount, At(path, "txtCount"))
        .BindAt(path, &ItemPrizeController::txtDescription, At(path, "txtDescription"))
        .BindAt(path, &ItemPrizeController::tikeIsTaked, At(path, "tikeIsTaked"));
    // A tile without a name has no such label, so these two fields are left unbound and code that
    // uses them must allow for that.
    if (name)
        t.BindAt(path, &ItemPrizeController::txtName, At(path, "txtName"))
            .BindAt(path, &ItemPrizeController::lse_Name, At(path, "txtName"));
    // The nested card is a component of its own with its own fields, bound relative to the tile's
    // path.
    BindUnitCard(t, At(path, "UnitCard"));
}

ScreenTemplate TileScreen(const char* name, TileShape shape) {
    // The component is added to the template's root, hence the empty path for BindTile.
    ScreenTemplate t = ScreenTemplate(name, ScreenTemplate::Kind::Row, TileTree(name, shape)).Add<ItemPrizeController>();
    BindTile(t, "", shape.name);
    // Alone, the tile shows a prize of coins once it is built.
    return t.Stage([key = std::string(name)](Scene& scene) {
        // The root is looked up by name only when the posted call runs, so the lambda carries its
        // own copy of the name, and nothing happens if no such row is under Preview.
        scene.PostEndOfFrame([key, at = &scene] {
            GameObject* root = at->Find("Preview/" + key);
            if (auto* tile = root ? root->GetComponent<ItemPrizeController>() : nullptr)
                tile->Init(Prize(0, PrizeType::coin, 2500), false);
        });
    });
}

ScreenTemplate ItemCardScreen() {
    // The button is on the root, which makes the whole tile the touch area; the click is therefore
    // wired with an empty path below.
    WidgetDecl tree = w::Image(PrizeTemplates::kItemCard).Size(200, 260).Color(Look::tile).Add<Button>().Children({
        Picture("imgIcon", {0.1f, 0.26f}, {0.9f, 0.95f}),
        CentredText("txtValue", {0, 0.02f}, {1, 0.26f}, "", 40, Look::gold),
    });
    return ScreenTemplate(PrizeTemplates::kItemCard, ScreenTemplate::Kind::Row, std::move(tree))
        .Add<ItemCard>()
        .Bind(&ItemCard::imgIcon, "imgIcon")
        .Bind(&ItemCard::txtValue, "txtValue")
        .OnBuilt([](GameObject& root) { OnClick(root, "", "", &ItemCard::ClickShowDetail); });
}

// ---- The chest opening screen -------------------------------------------------------------------

// The chest's pictures by chest type, from the chest data.
void LoadChestPictures(SetOpeningChast& chest) {
    std::string error;
    std::optional<Json> data = Assets::LoadJson(PrizeTemplates::kChestData, &error);
    // An unreadable file is logged, while a file without the picture table leaves the chest with
    // an empty collection and no message.
    if (!data) return Log::Error(std::string("PrizeTemplates: ") + PrizeTemplates::kChestData + ": " + error);
    const Json* pictures = data->find("chestSpriteCollection");
    if (!pictures || !pictures->IsObject()) return;
    for (const std::string& kind : pictures->keys()) {
        const Json& pair = (*pictures)[kind];
        std::vector<std::string> both;
        // An entry that is not a string becomes an empty one instead of being dropped, because
        // position carries meaning: SetOpeningChast::Init reads 0 as the open picture and 1 as the
        // closed one. A value that is not an array gives an empty list, for which Init loads
        // nothing.
        if (pair.IsArray())
            for (size_t i = 0; i < pair.size(); ++i) both.push_back(pair[i].IsString() ? pair[i].Text() : std::string());
        chest.chestSpriteCollection.emplace_back(ExtensionMethods::ToEnum(kind, ChestType::None, true), both);
    }
}

// In screen terms the caption rests at (100 - 100, -60 + 300) = (0, 240), close to the tile's
// lower edge at 420 - 190 = 230. The tile is enlarged to 300 x 380 here: its parts given as
// fractions grow with it, but the taken mark keeps the offset worked out for 240 x 300.
ScreenTemplate OpeningScreen() {
    // A tap anywhere on the screen moves on. The chest sits with its two pictures; the light
    // starts and ends at the markers; the revealed tile rests at endPointCard; the caption rests
    // at (-100, 300) of its holder, which centres it under the tile.
    WidgetDecl tree = w::Panel(PrizeTemplates::kOpeningScreen).Color(Look::screen).Add<Button>().Children({
        Place(w::Rect("Chest"), {0, -300}, {460, 460}).Add<SetOpeningChast>().Children({
            Picture("open", {0, 0.35f}, {1, 1}),
            Picture("close", {0, 0}, {1, 0.65f}),
        }),
        Place(w::Rect("startPos"), {0, -300}, {10, 10}),
        Place(w::Rect("endPos"), {0, 120}, {10, 10}),
        Place(w::Rect("endPointCard"), {0, 420}, {10, 10}),
        Place(w::Rect("HaloOfLight"), {0, -300}, {520, 520}).Hidden().Children({
            Box(w::Image("imgHaloOfLight"), {0, 0}, {1, 1}).Sprite("ChestOpening[Light]").Color(Look::gold)
                .Raycast(false),
        }),
        Place(TileTree(PrizeTemplates::kItemPrize, kTileShape), {0, 420}, {300, 380}).Add<ItemPrizeController>()
            .Hidden(),
        Place(w::Rect("CaptionHolder"), {100, -60}, {10, 10}).Children({
            Place(w::Image("TextItemPrize"), {-100, 300}, {520, 80}).Color(Look::tile).Children({
                CentredText("txtCaption", {0, 0}, {1, 1}, "جایزه جدید", 40, Look::gold),
            }),
        }),
        Place(w::Image("CountPrize"), {0, -620}, {200, 90}).Color(Look::tile).Children({
            CentredText("txtCountPrize", {0, 0}, {1, 1}, "0", 52, Look::text),
        }),
        Place(w::Rect("btnEnd"), {0, -800}, {900, 90}).Children({
            CentredText("txtTapToOpen", {0, 0}, {1, 1}, "برای باز کردن صندوق ضربه بزنید", 44, Look::text),
        }),
        CentredText("txtPreesForContinue", {0.05f, 0.04f}, {0.95f, 0.1f}, "برای ادامه ضربه بزنید", 44, Look::dim)
            .Hidden(),
    });
    // The chest is a component on a child, so its fields need BindAt with the child's path. Its
    // controller is bound to the empty path, the root, which is how the chest's clip event gets
    // back to the screen.
    ScreenTemplate t = ScreenTemplate(PrizeTemplates::kOpeningScreen, ScreenTemplate::Kind::Screen, std::move(tree))
        .Add<AnimOpenChestController>()
        .Bind(&AnimOpenChestController::chest, "Chest")
        .BindAt("Chest", &SetOpeningChast::open, "Chest/open")
        .BindAt("Chest", &SetOpeningChast::close, "Chest/close")
        .BindAt("Chest", &SetOpeningChast::controller, "")
        .Bind(&AnimOpenChestController::startPos, "startPos")
        .Bind(&AnimOpenChestController::endPos, "endPos")
        .Bind(&AnimOpenChestController::endPointCard, "endPointCard")
        .Bind(&AnimOpenChestController::HaloOfLight, "HaloOfLight")
        .Bind(&AnimOpenChestController::imgHaloOfLight, "HaloOfLight/imgHaloOfLight")
        .Bind(&AnimOpenChestController::itemPrize, PrizeTemplates::kItemPrize)
        .Bind(&AnimOpenChestController::TextItemPrize, "CaptionHolder/TextItemPrize")
        .Bind(&AnimOpenChestController::txtCountPrize, "CountPrize/txtCountPrize")
        .Bind(&AnimOpenChestController::btnEnd, "btnEnd")
        .Bind(&AnimOpenChestController::txtPreesForContinue, "txtPreesForContinue");
    // TileTree names the tile's root after the template, so the same string serves as its path, as
    // in "ItemPrize/txtCount".
    BindTile(t, PrizeTemplates::kItemPrize, kTileShape.name);
    return t.OnBuilt([](GameObject& root) {
        auto* screen = root.GetComponent<AnimOpenChestController>();
        // The empty path is the root panel, whose button covers the whole screen.
        OnClick(root, "", "", &AnimOpenChestController::ClickToNext);
        // The clips of the chest and of its light.
        if (SetOpeningChast* chest = screen->chest.get()) {
            // The animators are added here and not in the tree because their clips are read from
            // the chest data at build time. SetOpeningChast does nothing for animation while this
            // reference is empty.
            chest->animator = chest->gameObject()->AddComponent<Animator>(Clip("chestAnimator"));
            LoadChestPictures(*chest);
        }
        if (GameObject* light = screen->HaloOfLight.get()) {
            auto* animator = light->AddComponent<Animator>(Clip("lightAnimator"));
            // The light's clip must not run from the moment the screen is built, so its animator
            // starts disabled and is handed to the screen, which can enable it.
            animator->setEnabled(false);
            screen->animHaloOfLight = animator;
        }
    });
}

// ---- The prize summary -----------------------------------------------------------------------------

ScreenTemplate SummaryScreen() {
    // The grid is 0.9 of the screen wide, 972 of 1080 units. Three columns take 3 * 280 + 2 * 24 =
    // 888 and fit; a fourth would need 1192.
    WidgetDecl tree = w::Panel(PrizeTemplates::kSummary).Color(Look::screen).Children({
        CentredText("txtTitle", {0.05f, 0.86f}, {0.95f, 0.94f}, "جوایز شما", 64, Look::gold),
        Box(w::Rect("Prizes"), {0.05f, 0.22f}, {0.95f, 0.84f}).Grid({280, 360}, {24, 24}).ChildAlign(TextAnchor::UpperCenter),
        w::Button("btnClose").Text("دریافت").Anchor({0.5f, 0.08f}).Pivot({0.5f, 0.5f}).Size(480, 130).Color(Look::close),
    });
    return ScreenTemplate(PrizeTemplates::kSummary, ScreenTemplate::Kind::Screen, std::move(tree))
        .Add<OpenChest>()
        .Bind(&OpenChest::parent, "Prizes")
        .OnBuilt([](GameObject& root) {
            // The tile template is fetched by name when the summary is built, so ItemPrize has to
            // be registered by then.
            root.GetComponent<OpenChest>()->itemPrize = ScreenRegistry::AsPrefab(PrizeTemplates::kItemPrize);
            OnClick(root, "btnClose", "", &OpenChest::Click);
        });
}

// ---- The card showcase -----------------------------------------------------------------------------

ScreenTemplate ShowcaseUnitScreen() {
    // The card is the root's own view.
    WidgetDecl tree = UnitCardView(w::Image(kShowcaseUnit).Size(200, 260));
    // UnitCardView has already put the UnitCard component on the root; only the scaling component
    // is added here.
    ScreenTemplate t = ScreenTemplate(kShowcaseUnit, ScreenTemplate::Kind::Row, std::move(tree)).Add<UiScaleStartByIndex>();
    BindUnitCard(t, "");
    return t;
}

ScreenTemplate ShowcaseHeroScreen() {
    // Wider and taller than the unit card, 260 x 320 against 200 x 260, with the name under the
    // picture.
    WidgetDecl tree = w::Image(kShowcaseHero).Size(260, 320).Color(Look::cardBack).Children({
        Picture("imgHero", {0.08f, 0.2f}, {0.92f, 0.96f}),
        CentredText("txtName", {0, 0.02f}, {1, 0.2f}, "", 32, Look::text),
    });
    return ScreenTemplate(kShowcaseHero, ScreenTemplate::Kind::Row, std::move(tree))
        .Add<HeroUnitCard>()
        .Bind(&HeroUnitCard::imgUnit, "imgHero")
        .Bind(&HeroUnitCard::txtHeroName, "txtName");
}

ScreenTemplate ShowcaseScreen() {
    // The card area is 0.92 of a panel that is 0.9 of the screen wide, about 894 units. Four
    // columns take 4 * 200 + 3 * 20 = 860 and fit, five do not. The cell has the size of the unit
    // card.
    WidgetDecl tree = w::Panel(PrizeTemplates::kShowcase).Color({0, 0, 0, 0.6f}).Children({
        Box(w::Image("Panel"), {0.05f, 0.15f}, {0.95f, 0.85f}).Color(Look::popup).Children({
            CentredText("txtTitle", {0.05f, 0.88f}, {0.95f, 0.98f}, "", 52, Look::gold),
            Box(w::Rect("Cards"), {0.04f, 0.14f}, {0.96f, 0.86f}).Grid({200, 260}, {20, 20})
                .ChildAlign(TextAnchor::UpperCenter),
            w::Button("btnClose").Text("بستن").Anchor({0.5f, 0.06f}).Pivot({0.5f, 0.5f}).Size(360, 110),
        }),
    });
    return ScreenTemplate(PrizeTemplates::kShowcase, ScreenTemplate::Kind::Popup, std::move(tree))
        .Add<ShowCardWithRarity>()
        .Bind(&ShowCardWithRarity::txtTitle, "Panel/txtTitle")
        .Bind(&ShowCardWithRarity::parent, "Panel/Cards")
        .OnBuilt([](GameObject& root) {
            auto* showcase = root.GetComponent<ShowCardWithRarity>();
            // Both card kinds are handed over, so the showcase can fill its one grid with either.
            showcase->itemCardUnit = ScreenRegistry::AsPrefab(kShowcaseUnit);
            showcase->itemCardHero = ScreenRegistry::AsPrefab(kShowcaseHero);
            // Set by hand from a lookup, so the field simply stays unset if the panel is not
            // found.
            if (Transform* panel = root.transform().Find("Panel")) showcase->background = panel->gameObject();
            engine::ui::parts::OnClick(root, "Panel/btnClose", "", &ShowCardWithRarity::Close);
        });
}

// Rows come before the screens that use them. What counts is that they are all registered before a
// summary or showcase is built, since the OnBuilt hooks fetch them by name.
void RegisterScreens() {
    ScreenRegistry::Register(TileScreen(PrizeTemplates::kItemPrize, kTileShape));
    ScreenRegistry::Register(TileScreen(PrizeTemplates::kItemPrize2, kTile2Shape));
    ScreenRegistry::Register(TileScreen(PrizeTemplates::kSmallItemPrize, kSmallTileShape));
    ScreenRegistry::Register(ItemCardScreen());
    ScreenRegistry::Register(ShowcaseUnitScreen());
    ScreenRegistry::Register(ShowcaseHeroScreen());
    ScreenRegistry::Register(OpeningScreen());
    ScreenRegistry::Register(SummaryScreen());
    ScreenRegistry::Register(ShowcaseScreen());
}

// The accessors below all go through here; the kit gets RegisterScreens along with the name as the
// means to fill the registry.
Prefab Registered(const char* name) { return kit::Registered(name, RegisterScreens); }

}  // namespace

Prefab PrizeTemplates::ItemPrize() { return Registered(kItemPrize); }
Prefab PrizeTemplates::ItemPrize2() { return Registered(kItemPrize2); }
Prefab PrizeTemplates::SmallItemPrize() { return Registered(kSmallItemPrize); }
Prefab PrizeTemplates::ItemCard() { return Registered(kItemCard); }
Prefab PrizeTemplates::OpeningScreen() { return Registered(kOpeningScreen); }
Prefab PrizeTemplates::Summary() { return Registered(kSummary); }
Prefab PrizeTemplates::Showcase() { return Registered(kShowcase); }

void PrizeTemplates::Register() {
    // The declarations must be in the screen registry first, as the accessors in the loop below
    // draw on them.
    RegisterScreens();
    // Publishing under the prefab registry is what lets Prefab::Find, used by Install and by
    // PrizeHandler, reach the templates by name. The loop takes each prefab by value because
    // elements of an initializer list are const and could not be moved from.
    for (Prefab prefab : {ItemPrize(), ItemPrize2(), SmallItemPrize(), ItemCard(), OpeningScreen(), Summary(), Showcase()})
        Prefab::Register(std::move(prefab));
}

void PrizeTemplates::Install(UiCtrl& hub, Transform* parent) {
    // Has to come first: the lambda below uses the result of Prefab::Find directly, so the names
    // must already be published.
    Register();
    auto make = [parent](const char* name) {
        GameObject* o = Prefab::Find(name)->Instantiate(parent);
        // Hidden only after it is made, so each screen waits inactive until something shows it.
        o->SetActive(false);
        return o;
    };
    // The order of these three calls is the order of the screens under the parent. Each hub field
    // gets the component that its template adds to the root.
    hub.AnimOpenChestController = make(kOpeningScreen)->GetComponent<AnimOpenChestController>();
    hub.OpeningChest = make(kSummary)->GetComponent<OpenChest>();
    hub.ShowCardWithRarity = make(kShowcase)->GetComponent<game::ShowCardWithRarity>();
}

}  // namespace game
