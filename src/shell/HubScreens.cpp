/*
 * Declares the menu's user interface as screen templates: widget trees built from fractions of
 * their parent, bindings from component fields to paths in the tree, and hooks that run on the
 * built objects. Register lets the other subsystems put their templates in the ScreenRegistry
 * first, then makes the hub's own table, where Owned picks up those declarations and adds a hook
 * that hands the built window to the hub. PublishPart fills hub fields through UiCtrl::ins, so the
 * frame with its UiCtrl has to exist before the main page is built. Bindings and hooks find
 * objects by name, so a name in a tree is part of the contract with the code below it.
 */
#include "shell/HubScreens.h"

#include <functional>
#include <string>

#include "cards/CardScreens.h"
#include "cards/DetailsCardCtrl.h"
#include "cards/ShowCardWithRarity.h"
#include "cards/StickerScreens.h"
#include "progression/PreviewSeasonPassController.h"
#include "progression/SeasonPassCTRL.h"
#include "progression/SeasonPassTemplates.h"
#include "progression/FactionBoosterTemplates.h"
#include "shop/GroupOfferTemplates.h"
#include "shop/PopUpConfirmingPurchase.h"
#include "shop/PrizeTemplates.h"
#include "social/InvitedTemplates.h"
#include "social/LeaderboardTemplates.h"
#include "shell/ButtonClickController.h"
#include "shell/AlarmController.h"
#include "shell/ClockController.h"
#include "shell/DownController.h"
#include "cards/MenuDeckCTRL.h"
#include "cards/UnitCard.h"
#include "data/EnumInfo.h"
#include "data/UnitName.h"
#include "engine/SpriteLibrary.h"
#include "progression/ButtonQuest.h"
#include "progression/QuestController.h"
#include "progression/QuestTemplates.h"
#include "shop/IconOffer.h"
#include "shop/PlaneChest.h"
#include "shop/ShopSKU.h"
#include "social/LeaderBordController.h"
#include "social/ProfileController.h"
#include "cards/CardCtrl.h"
#include "cards/DescriptionCTRL.h"
#include "cards/UpgradeScreens.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/TemplateParts.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/Scene.h"
#include "engine/ui/PageStack.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenRegistry.h"
#include "engine/ui/WidgetDecl.h"
#include "progression/FactionBlessingPreviewController.h"
#include "progression/FactionBlessingWindowController.h"
#include "progression/RoadTrophyPreview.h"
#include "progression/RoadTrophyTemplates.h"
#include "progression/LeagueTemplates.h"
#include "progression/WelcomeLeague.h"
#include "shell/DebugCTRL.h"
#include "shell/DebugScreens.h"
#include "shell/DownBtns.h"
#include "shell/EventCtrl.h"
#include "shell/MainCtrl.h"
#include "shell/Page.h"
#include "shell/PopUpCTRL.h"
#include "shell/PopUpOnBackCTRL.h"
#include "shell/ProfileWindowCtrl.h"
#include "shell/PurchaseWinCtrl.h"
#include "shell/PvpCtrl.h"
#include "shell/RateUs.h"
#include "shell/RewardWin.h"
#include "shell/SetUserName.h"
#include "shell/Setting.h"
#include "shell/SettingScreens.h"
#include "shell/StartupScreens.h"
#include "shell/TopMenu.h"
#include "shell/UiCtrl.h"
#include "shell/clanCtrl.h"
#include "shop/AnimOpenChestController.h"
#include "shop/ChestTemplates.h"
#include "shop/DetailPrize.h"
#include "shop/DetailsChest.h"
#include "shop/FreeCoinController.h"
#include "shop/FreeRewardTemplates.h"
#include "shop/applayGiftCode.h"
#include "shop/OfferController.h"
#include "shop/OpenChest.h"
#include "shop/PackOfferController.h"
#include "shop/InfoOffer.h"
#include "shop/OfferTemplates.h"
#include "shop/ShopCtrl.h"
#include "shop/DetailOffer.h"
#include "shop/ShopTemplates.h"
#include "social/InvaiteController.h"
#include "social/GetPrizeDaily.h"
#include "social/TopYesterday.h"
#include "social/TopYesterdayTemplates.h"

namespace game {

namespace {

// The windows of other subsystems the hub holds, by their registered names.
constexpr const char* kLeaderboardPage = "LeaderBordPage";
constexpr const char* kProfilePage = "ProfilePage";
constexpr const char* kInvitePage = "InvaitePage";

using namespace engine;
using namespace engine::ui;
namespace w = engine::ui::widget;

namespace Look {
const Color screen{0.11f, 0.13f, 0.2f, 1};
const Color bar{0.07f, 0.08f, 0.13f, 0.95f};
const Color slot{0.2f, 0.24f, 0.36f, 1};
const Color sheet{0.15f, 0.18f, 0.27f, 1};
// Black at 0.6 alpha keeps what lies under a popup visible but darkened.
const Color cover{0, 0, 0, 0.6f};
const Color text{1, 1, 1, 1};
const Color dim{0.7f, 0.74f, 0.85f, 1};
const Color gold{0.96f, 0.76f, 0.2f, 1};
const Color gem{0.85f, 0.25f, 0.45f, 1};
const Color crystal{0.4f, 0.8f, 0.95f, 1};
const Color xp{0.35f, 0.75f, 0.4f, 1};
const Color close{0.8f, 0.3f, 0.28f, 1};
}  // namespace Look

// Places a widget by fractions of its parent, with y counted from the bottom: zero offsets put the
// edges exactly on the anchors, so the widget scales with the parent. For example {0.05, 0.31} to
// {0.95, 0.39} takes 90% of the width and 8% of the height, starting 31% up.
WidgetDecl Box(WidgetDecl d, Vector2 min, Vector2 max) { return d.Anchors(min, max).Offsets({0, 0}, {0, 0}); }

// The result is still a declaration, so callers can chain further settings such as Bold or Hidden
// onto it.
WidgetDecl Text(const char* name, Vector2 min, Vector2 max, std::string text, float size, Color color = Look::text) {
    return Box(w::Label(name), min, max).Text(std::move(text)).FontSize(size).Color(color).Align(TextAnchor::MiddleCenter);
}

// Fills a hub field with a part of the built screen (an empty path: the root).
template <class T>
ScreenTemplate::Hook PublishPart(Ref<T> UiCtrl::*field, std::string path) {
    // The field and the path are captured by value because the hook runs when the screen is built,
    // long after the caller's arguments are gone.
    return [field, path](GameObject& root) {
        // Without a hub there is nothing to fill, so the screen can still be built alone.
        if (!UiCtrl::ins) return;
        Transform* at = path.empty() ? &root.transform() : root.transform().Find(path);
        // A path that is not in the tree leaves the hub's field as it was and raises no error, so
        // a renamed widget has to be renamed in its PublishPart call too.
        if (!at) return;
        // A GameObject is not a component and cannot be asked for with GetComponent, so that case
        // stores the object itself; the other types store the component found on it. The choice is
        // made at compile time, so the branch that does not fit the type is never instantiated.
        if constexpr (std::is_same_v<T, GameObject>) UiCtrl::ins->*field = at->gameObject();
        else UiCtrl::ins->*field = at->gameObject()->GetComponent<T>();
    };
}

// Adds the action beside any listeners the button already has. When the path or its Button is not
// there the call does nothing, so a wrong path shows up as a button that does not react.
void OnClick(GameObject& root, const std::string& path, std::function<void()> action) {
    Transform* at = root.transform().Find(path);
    if (Button* button = at ? at->gameObject()->GetComponent<Button>() : nullptr) button->onClick.AddListener(std::move(action));
}

// Alone, a screen shows some of the screens that go in it (each at its path below the root),
// built and opened once the screen is.
void BuildParts(Scene& scene, const char* screen, std::vector<std::pair<std::string, std::string>> parts, int tries) {
    // The work waits for the end of the frame because the screen may not be on the page stack yet.
    // The lambda keeps the scene by reference and the screen name as a bare pointer, so both must
    // outlive the wait; callers pass constants for the name. It is mutable so that the list of
    // parts can be moved on into the next attempt.
    scene.PostEndOfFrame([&scene, screen, parts = std::move(parts), tries]() mutable {
        GameObject* root = PageStack::Of(scene).Instance(screen);
        // With tries at 10, as WithScreens passes it, the lookup happens at most 11 times: once
        // for each value from 10 down to 0. After the last one the parts are dropped without an
        // error.
        if (!root) {
            // The page is pushed at the end of a frame too; look again after the next one.
            if (tries > 0) BuildParts(scene, screen, std::move(parts), tries - 1);
            return;
        }
        // Parts are built in list order. One whose parent path is not found is skipped and the
        // rest still go in.
        for (const auto& [name, path] : parts) {
            Transform* parent = path.empty() ? &root->transform() : root->transform().Find(path);
            if (!parent) continue;
            // Many of the trees are declared hidden, so a built part has to be switched on
            // explicitly to be seen. A build that gives no root is passed over.
            if (GameObject* shown = ScreenRegistry::Build(name, RectTransform::Of(parent->gameObject())).root.get())
                shown->SetActive(true);
        }
    });
}

// Copies the list of parts into the stage function but keeps only the pointer to the screen name,
// so the name must be a literal or another string that lives as long as the template.
ScreenTemplate::StageFn WithScreens(const char* screen, std::vector<std::pair<std::string, std::string>> parts) {
    return [screen, parts](Scene& scene) { BuildParts(scene, screen, parts, 10); };
}

// ---- Pages ------------------------------------------------------------------------------------

// A menu screen not built yet: the screen's colour and its title, hidden until opened.
WidgetDecl ScreenTree(const std::string& name, const std::string& title) {
    return w::Panel(name).Color(Look::screen).Hidden().Children({
        Text("Title", {0.1f, 0.8f}, {0.9f, 0.88f}, title, 60).Bold(),
    });
}

// A popup not built yet: a dimmed cover with a sheet, its title and a close button, hidden.
WidgetDecl PopupTree(const std::string& name, const std::string& title) {
    // WireClose looks for the button at "Sheet/btnClose", so these two names have to stay in step
    // with it. The button hangs from the sheet's top left corner, moved 30 in and 30 down.
    return w::Panel(name).Color(Look::cover).Hidden().Children({
        w::Image("Sheet").Color(Look::sheet).Anchor({0.5f, 0.5f}).Size(900, 700).Children({
            Text("Title", {0.05f, 0.78f}, {0.95f, 0.95f}, title, 52).Bold(),
            w::Button("btnClose").Text("X").Color(Look::close).TextColor(Look::text).Bold().Anchors({0, 1}, {0, 1})
                .Size(84, 84).At(30, -30),
        }),
    });
}

// The close button hides the page: through Page::Close for a page, else by hiding the object.
template <class C>
void WireClose(GameObject& root) {
    // The choice is made at compile time: a type derived from Page closes through its own Close,
    // and any other type, a plain GameObject included, just has its root object switched off. Both
    // listeners keep a Ref and test it at the click, so a click does nothing once the target is
    // gone.
    if constexpr (std::is_base_of_v<Page, C>) {
        OnClick(root, "Sheet/btnClose", [ref = Ref<C>(root.GetComponent<C>())] {
            if (C* page = ref.get()) page->Close();
        });
    } else {
        OnClick(root, "Sheet/btnClose", [ref = Ref<GameObject>(&root)] {
            if (GameObject* o = ref.get()) o->SetActive(false);
        });
    }
}

// Builds a placeholder page and gives the hub its reference. With GameObject as the type no
// component is added, since the field then holds the bare object.
template <class C>
ScreenTemplate MenuScreen(const std::string& name, const std::string& title, Ref<C> UiCtrl::*field) {
    ScreenTemplate t(name, ScreenTemplate::Kind::Screen, ScreenTree(name, title));
    if constexpr (!std::is_same_v<C, GameObject>) t.Add<C>();
    return t.OnBuilt(UiCtrl::Publish(field));
}

template <class C>
ScreenTemplate Popup(const std::string& name, const std::string& title, Ref<C> UiCtrl::*field) {
    ScreenTemplate t(name, ScreenTemplate::Kind::Popup, PopupTree(name, title));
    if constexpr (!std::is_same_v<C, GameObject>) t.Add<C>();
    return t.OnBuilt(UiCtrl::Publish(field)).OnBuilt([](GameObject& root) { WireClose<C>(root); });
}

// A placeholder page the hub does not hold.
template <class C>
ScreenTemplate Placeholder(const std::string& name, const std::string& title) {
    // Adds the component but no publishing hook, so the hub gets no reference to the built page
    // from this template.
    return ScreenTemplate(name, ScreenTemplate::Kind::Screen, ScreenTree(name, title)).Add<C>();
}

// A window its own subsystem declares: the hub builds that declaration and takes its reference
// from it. Only while no owner has registered one does an empty popup stand in its place.
template <class C>
ScreenTemplate Owned(const std::string& name, const std::string& title, Ref<C> UiCtrl::*field) {
    // The lookup happens when this function is called, not when the window is built, so the owner
    // must have registered by then. That is why Register calls the subsystems before it makes its
    // own table.
    if (const ScreenTemplate* own = ScreenRegistry::Find(name)) {
        // Works on a copy, so adding the hub's hook does not alter the owner's entry in the
        // registry; Register then registers the copy under the same name.
        ScreenTemplate t = *own;
        return t.OnBuilt(UiCtrl::Publish(field));
    }
    // The title is used only on this path; an owner's declaration brings its own texts.
    return Popup(name, title, field);
}

// ---- The main page ------------------------------------------------------------------------------

// A menu offer icon: its picture, its discount and its countdown.
ScreenTemplate OfferIconRow() {
    WidgetDecl tree = w::Image(HubScreens::kOfferIcon).Color(Look::gem).Size(150, 150).Add<IconOffer>().Children({
        Text("txtOff", {0, 0.55f}, {1, 1}, "0%", 38).Bold(),
        Box(w::Rect("Clock"), {0, 0}, {1, 0.45f}).Add<ClockController>().Children({
            Text("txtTime", {0, 0}, {1, 1}, "", 26),
        }),
    });
    // An empty path means the root, so the icon's back is the root's own image. BindAt takes first
    // the object that holds the component and then the target, and both paths start at the root:
    // the clock's label is "Clock/txtTime", not "txtTime".
    return ScreenTemplate(HubScreens::kOfferIcon, ScreenTemplate::Kind::Row, std::move(tree))
        .Bind(&IconOffer::back, "")
        .Bind(&IconOffer::txtOff, "txtOff")
        .Bind(&IconOffer::ClockController, "Clock")
        .BindAt("Clock", &ClockController::txtTime, "Clock/txtTime")
        .OnBuilt([](GameObject& root) {
            // The root is declared as an image without a button, so one is added before the click
            // is wired. The test keeps a second button from being added if the declaration ever
            // gains its own.
            if (!root.GetComponent<Button>()) root.AddComponent<Button>();
            engine::ui::parts::OnClick(root, "", "", &IconOffer::Click);
        });
}

// The slot number becomes part of the name, Card0 to Card4, and the main page's build hook finds
// the cards again by that name.
WidgetDecl DeckCard(int slot) {
    return w::Image("Card" + std::to_string(slot)).Color(Look::slot).Size(170, 210).Add<UnitCard>().Children({
        Box(w::Image("imgUnit"), {0.08f, 0.08f}, {0.92f, 0.92f}).Color(Look::sheet),
    });
}

WidgetDecl ChestSlot(int slot) { return ChestTemplates::PlaneChestTree("Chest" + std::to_string(slot), {230, 180}); }

// Puts the page together in three steps: the tree, the bindings that simple paths can express, and
// a build hook for what has to be made or looked up on live objects. The publishing hooks come
// after that hook on purpose, because two of them point at objects it creates,
// "RoadTrophyPreview/Bar" and "PreviewSeasonPass/Tile".
ScreenTemplate MainScreen() {
    std::vector<WidgetDecl> cards, chests;
    // The five cards and four chests made here must match the loops in the build hook, which use
    // the objects they find by name without testing for null.
    for (int i = 0; i < 5; ++i) cards.push_back(DeckCard(i));
    for (int i = 0; i < 4; ++i) chests.push_back(ChestSlot(i));
    // The bands are fractions of the page's height from the bottom: the battle button ends at
    // 0.18, the chests run from 0.2 to 0.3, the deck from 0.72 to 0.87, and the league and medal
    // texts end at 0.99. Moving one band means checking its neighbours, since nothing lays them
    // out automatically.
    WidgetDecl tree = w::Panel("MainCtrl").Color(Look::screen).Hidden().Children({
        Text("txtIndexLeague", {0.05f, 0.93f}, {0.6f, 0.99f}, MainCtrl::kNoLeague, 38, Look::gold),
        Text("txtMedal", {0.65f, 0.93f}, {0.95f, 0.99f}, "0", 38, Look::gold),
        Text("txtUserName", {0.1f, 0.87f}, {0.9f, 0.93f}, "", 48).Bold(),
        Box(w::Rect("MenuDeck"), {0.02f, 0.72f}, {0.98f, 0.87f}).Row(12).Reverse().ChildAlign(TextAnchor::MiddleCenter)
            .ControlChildren(false, false).Add<MenuDeckCTRL>().Children(std::move(cards)),
        Text("txtMorale", {0.1f, 0.68f}, {0.9f, 0.72f}, "", 32, Look::dim),
        Box(w::Image("RoadTrophyPreview"), {0.05f, 0.59f}, {0.95f, 0.67f}).Color(Look::slot),
        Box(w::Image("PreviewSeasonPass"), {0.05f, 0.49f}, {0.95f, 0.58f}).Color(Look::slot),
        Box(w::Image("FactionBlessingPreview"), {0.05f, 0.4f}, {0.3f, 0.48f}).Color(Look::slot),
        Box(w::Rect("OfferButtons"), {0.31f, 0.4f}, {0.62f, 0.48f}).Row(8).Reverse().ChildAlign(TextAnchor::MiddleCenter)
            .ControlChildren(false, false),
        Box(w::Image("iconPackOffer1"), {0.63f, 0.4f}, {0.78f, 0.48f}).Color(Look::gem).Hidden(),
        Box(w::Image("iconStarterPack"), {0.8f, 0.4f}, {0.95f, 0.48f}).Color(Look::gold).Add<IconOffer>().Children({
            Text("txtOff", {0, 0.5f}, {1, 1}, "0%", 38).Bold(),
            Text("Caption", {0, 0}, {1, 0.5f}, "بسته شروع", 26),
        }),
        Box(w::Image("BanerDaryad"), {0.05f, 0.31f}, {0.95f, 0.39f}).Color(Look::sheet),
        Box(w::Rect("Chests"), {0.02f, 0.2f}, {0.98f, 0.3f}).Row(12).Reverse().ChildAlign(TextAnchor::MiddleCenter)
            .ControlChildren(false, false).Children(std::move(chests)),
        Box(w::Button("btnQuest"), {0.05f, 0.04f}, {0.25f, 0.17f}).Text("ماموریت").Color(Look::slot)
            .TextColor(Look::text).FontSize(34).Add<ButtonQuest>().Children({
                w::Image("Notife").Anchor({1, 1}).Size(60, 60).Color(Look::close).Hidden().Children({
                    Text("txtCountEndQuest", {0, 0}, {1, 1}, "0", 32).Bold(),
                }),
            }),
        Box(w::Button("BattelBtn"), {0.3f, 0.03f}, {0.95f, 0.18f}).Text("نبرد").Color(Look::xp).TextColor(Look::text)
            .FontSize(72).Bold(),
        Box(w::Button("btnSetting"), {0.9f, 0.87f}, {0.99f, 0.93f}).Text("تنظیمات").Color(Look::slot)
            .TextColor(Look::text).FontSize(24),
    });
    // Some bindings cross branches of the tree: the deck's morale text is a child of the page, not
    // of MenuDeck, and so is bound by its path from the root. The quest button's parentNotife and
    // imgOnNotif both lead to the same Notife object.
    return ScreenTemplate("MainCtrl", ScreenTemplate::Kind::Screen, std::move(tree))
        .Add<MainCtrl>()
        .Bind(&MainCtrl::menuDeckCTRL, "MenuDeck")
        .Bind(&MainCtrl::buttonQuest, "btnQuest")
        .Bind(&MainCtrl::txtName, "txtUserName")
        .Bind(&MainCtrl::txtMedal, "txtMedal")
        .Bind(&MainCtrl::txtIndexLeague, "txtIndexLeague")
        .Bind(&MainCtrl::StarterOffer, "iconStarterPack")
        .BindAt("MenuDeck", &MenuDeckCTRL::txtMorale, "txtMorale")
        .BindAt("btnQuest", &ButtonQuest::txtCountEndQuest, "btnQuest/Notife/txtCountEndQuest")
        .BindAt("btnQuest", &ButtonQuest::parentNotife, "btnQuest/Notife")
        .BindAt("btnQuest", &ButtonQuest::imgOnNotif, "btnQuest/Notife")
        .BindAt("iconStarterPack", &IconOffer::back, "iconStarterPack")
        .BindAt("iconStarterPack", &IconOffer::txtOff, "iconStarterPack/txtOff")
        .OnBuilt([](GameObject& root) {
            // The hook uses most lookups without a null test, relying on the tree declared just
            // above. Renaming a widget there means changing its path here as well.
            Transform& t = root.transform();
            // The trophy road bar fills its place on the page.
            GameObject* bar = ScreenRegistry::AsPrefab(RoadTrophyTemplates::kRoadTrophyPreview)
                                  .Instantiate(root.transform().Find("RoadTrophyPreview"));
            // The prefab comes with its own placement. Anchors at the parent's corners with a zero
            // size delta make the bar exactly as large as the slot that holds it.
            RectTransform* barRect = RectTransform::Of(bar);
            barRect->SetAnchorMin({0, 0});
            barRect->SetAnchorMax({1, 1});
            barRect->SetSizeDelta({0, 0});
            // The new name has to be set before the lookup of "RoadTrophyPreview/Bar" further down
            // and before the publishing hook that uses the same path.
            bar->setName("Bar");
            // Added here instead of in the tree, and before the later hook that publishes this
            // component to the hub.
            root.transform().Find("FactionBlessingPreview")->gameObject()->AddComponent<FactionBlessingPreviewController>();
            // The season pass tile fills its place on the page.
            GameObject* tile = SeasonPassTemplates::Tile().Instantiate(t.Find("PreviewSeasonPass"));
            RectTransform* rect = RectTransform::Of(tile);
            rect->SetAnchorMin({0, 0});
            rect->SetAnchorMax({1, 1});
            rect->SetSizeDelta({0, 0});
            // The hub's season pass field is published from "PreviewSeasonPass/Tile", so the tile
            // must carry this name when that hook runs.
            tile->setName("Tile");

            // The settings page opens over the menu.
            OnClick(root, "btnSetting", [] {
                // The hub and its settings page are looked up at each click and not captured,
                // because the settings page may be built after this one. Until both are there the
                // button does nothing.
                if (Setting* settings = UiCtrl::ins && UiCtrl::ins->setting ? UiCtrl::ins->setting->GetComponent<Setting>() : nullptr)
                    settings->Init();
            });
            auto* page = root.GetComponent<MainCtrl>();
            page->roadTrophyPreview = t.Find("RoadTrophyPreview/Bar")->gameObject()->GetComponent<RoadTrophyPreview>();
            page->PreviewSeasonPassController = tile->GetComponent<PreviewSeasonPassController>();
            // StarterOffer is used directly because its binding to "iconStarterPack" is expected
            // to be filled before this hook runs.
            page->StarterOffer->sku = ShopSKU::Starter;
            // The icon's template comes later than this page in Register's table. That works
            // because the prefab is asked for when the page is built, after the whole table has
            // been registered.
            page->offerButton = ScreenRegistry::AsPrefab(HubScreens::kOfferIcon);
            page->parentOfferButton = t.Find("OfferButtons")->gameObject();
            // Gathers one offer background for each unit in the enum, keyed by the unit.
            for (const auto& member : EnumInfo<UnitName>::members) {
                const std::string name(member.name);
                // The sprite name is put together from the member's name, so a member called Foo
                // would look for "Offer[BackFoo]". None is no unit and gets no entry; a new enum
                // member is picked up without a change here but needs a sprite named to match.
                if (name != "None") page->spriteOfferCollection[static_cast<UnitName>(member.value)] =
                    SpriteLibrary::Resolve("Offer[Back" + name + "]");
            }
            auto* deck = t.Find("MenuDeck")->gameObject()->GetComponent<MenuDeckCTRL>();
            // Cards are added in slot order, so the index in _unitCard is the number in the card's
            // name. The card's own image serves as the back and its child as the unit picture.
            for (int i = 0; i < 5; ++i) {
                Transform* card = t.Find("MenuDeck/Card" + std::to_string(i));
                auto* view = card->gameObject()->GetComponent<UnitCard>();
                view->imgBack = card->gameObject()->GetComponent<Image>();
                view->imgUnit = card->Find("imgUnit")->gameObject()->GetComponent<Image>();
                deck->_unitCard.emplace_back(view);
            }
            // Each slot is wired before its PlaneChest goes into the page's list, and the list
            // index equals the slot number.
            for (int i = 0; i < 4; ++i) {
                GameObject* slot = t.Find("Chests/Chest" + std::to_string(i))->gameObject();
                ChestTemplates::WirePlaneChest(*slot);
                page->planeChests.emplace_back(slot->GetComponent<PlaneChest>());
            }
            // The listener holds a Ref instead of the raw page pointer and tests it at the click.
            OnClick(root, "BattelBtn", [ref = Ref<MainCtrl>(page)] {
                if (MainCtrl* main = ref.get()) main->BattelBtn();
            });
        })
        .OnBuilt(UiCtrl::Publish(&UiCtrl::mainCtrl))
        .OnBuilt(PublishPart(&UiCtrl::txtUserName, "txtUserName"))
        .OnBuilt(PublishPart(&UiCtrl::RoadTrophyPreview, "RoadTrophyPreview/Bar"))
        .OnBuilt(PublishPart(&UiCtrl::PreviewSeasonPassController, "PreviewSeasonPass/Tile"))
        .OnBuilt(PublishPart(&UiCtrl::FactionBlessingPreviewController, "FactionBlessingPreview"))
        .OnBuilt(PublishPart(&UiCtrl::iconStarterPack, "iconStarterPack"))
        .OnBuilt(PublishPart(&UiCtrl::iconPackOffer1, "iconPackOffer1"))
        .OnBuilt(PublishPart(&UiCtrl::BanerDaryad, "BanerDaryad"));
}

// ---- The top bar and the tab bar ----------------------------------------------------------------

// One amount of the bar: its icon (the fly-ins' target) and its label.
WidgetDecl Amount(const char* name, const char* icon, const char* label, Vector2 min, Vector2 max, Color color) {
    // The three names become path parts in TopBarScreen's bindings, such as "Coin/imgCoin" and
    // "Coin/txtCoin", so a changed argument needs the matching binding changed. The icon takes the
    // left 30% or so and the label the rest.
    return Box(w::Image(name), min, max).Color(Look::slot).Children({
        Box(w::Image(icon), {0.02f, 0.1f}, {0.3f, 0.9f}).Color(color),
        Text(label, {0.32f, 0}, {0.98f, 1}, "0", 40),
    });
}

// The bar hangs from the top edge at full width and is 170 high. The frame's Pages area keeps the
// same 170 free, so a new height has to be changed in both places.
ScreenTemplate TopBarScreen() {
    WidgetDecl tree = w::Image(HubScreens::kTopBar).Color(Look::bar).Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1})
        .Offsets({0, -170}, {0, 0}).Children({
            Box(w::Image("imgXP"), {0.01f, 0.15f}, {0.09f, 0.85f}).Color(Look::xp).Children({
                Text("txtLvl", {0, 0}, {1, 1}, "سطح 1", 26).Bold(),
            }),
            Box(w::Image("XPBar"), {0.1f, 0.3f}, {0.3f, 0.7f}).Color(Look::slot).Children({
                Box(w::Image("xpFillAmountBar"), {0, 0}, {1, 1}).Color(Look::xp).Filled(Image::FillMethod::Horizontal, 0),
                Text("txtXP", {0, 0}, {1, 1}, "0/0", 30),
            }),
            Amount("Coin", "imgCoin", "txtCoin", {0.32f, 0.2f}, {0.52f, 0.8f}, Look::gold),
            Amount("Gem", "imgGem", "txtGem", {0.54f, 0.2f}, {0.72f, 0.8f}, Look::gem),
            Amount("ObjCrystal", "posCrystal", "TxtCrystal", {0.74f, 0.2f}, {0.86f, 0.8f}, Look::crystal).Hidden(),
            Amount("Cup", "imgCup", "txtCup", {0.88f, 0.2f}, {0.99f, 0.8f}, Look::gold),
        });
    return ScreenTemplate(HubScreens::kTopBar, ScreenTemplate::Kind::Popup, std::move(tree))
        .Add<TopMenu>()
        .Bind(&TopMenu::txtLvl, "imgXP/txtLvl")
        .Bind(&TopMenu::txtXP, "XPBar/txtXP")
        .Bind(&TopMenu::txtCoin, "Coin/txtCoin")
        .Bind(&TopMenu::txtGem, "Gem/txtGem")
        .Bind(&TopMenu::TxtCrystal, "ObjCrystal/TxtCrystal")
        .Bind(&TopMenu::txtCup, "Cup/txtCup")
        .Bind(&TopMenu::xpFillAmountBar, "XPBar/xpFillAmountBar")
        .Bind(&TopMenu::imgCoin, "Coin/imgCoin")
        .Bind(&TopMenu::imgGem, "Gem/imgGem")
        .Bind(&TopMenu::imgXP, "imgXP")
        .Bind(&TopMenu::imgCup, "Cup/imgCup")
        .Bind(&TopMenu::posCrystal, "ObjCrystal/posCrystal")
        .Bind(&TopMenu::ObjCrystal, "ObjCrystal")
        .OnBuilt([](GameObject& root) {
            if (Transform* bar = root.transform().Find("XPBar")) bar->gameObject()->setTag("XPBar");
        })
        .OnBuilt(UiCtrl::Publish(&UiCtrl::topMenu));
}

// One tab of the bar: its icon, its name (shown only while selected) and its badge.
WidgetDecl Tab(const char* name, const char* caption, Color icon) {
    // AlarmController sits on the badge while the hidden picture is its child Alarm, so switching
    // the picture off leaves the object with the controller active. The names Icon, Name and Badge
    // are looked up again by TabBarScreen's build hook.
    return w::Button(name).Color(Look::slot).Size(240, 140).Add<ButtonClickController>().Children({
        w::Image("Icon").Anchor({0.5f, 0.5f}).Size(80, 80).Color(icon),
        Box(w::Label("Name"), {0, 0}, {1, 0.32f}).Text(caption).FontSize(30).Color(Look::text).Align(TextAnchor::MiddleCenter)
            .Hidden(),
        w::Rect("Badge").Anchor({1, 1}).Size(56, 56).Add<AlarmController>().Children({
            w::Image("Alarm").Stretch().Color(Look::close).Hidden().Children({
                Text("txtNumber", {0, 0}, {1, 1}, "", 30).Bold(),
            }),
        }),
    });
}

// Builds four equal tabs and then joins each one's parts to its controllers in the build hook. The
// bar is 180 high, the same figure the frame's Pages area keeps free for it.
ScreenTemplate TabBarScreen() {
    // Static because the build hook reads this array after the function has returned, and a lambda
    // can use a static without capturing it. The captions and icons are needed only while the tree
    // is made, so they can stay local. The order matters: the index, Shop 0 to Tournament 3, is
    // what BtnClick receives.
    static const char* const names[] = {"Shop", "Card", "Main", "Tournament"};
    const char* captions[] = {"فروشگاه", "کارت‌ها", "خانه", "تورنمنت"};
    const Color icons[] = {Look::gold, Look::crystal, Look::xp, Look::gem};
    std::vector<WidgetDecl> tabs;
    for (int i = 0; i < 4; ++i) tabs.push_back(Tab(names[i], captions[i], icons[i]));
    // Four tabs of 240 with three gaps of 12 take 996 units of width before the padding; a wider
    // tab or a fifth one has to be weighed against that.
    WidgetDecl tree = w::Image(HubScreens::kTabBar).Color(Look::bar).Anchors({0, 0}, {1, 0}).Pivot({0.5f, 0})
        .Offsets({0, 0}, {0, 180}).Row(12).Padding(12, 12, 16, 16).Reverse().ChildAlign(TextAnchor::MiddleCenter)
        .ControlChildren(false, false).Children(std::move(tabs));
    return ScreenTemplate(HubScreens::kTabBar, ScreenTemplate::Kind::Popup, std::move(tree))
        .Add<DownBtns>()
        .Add<DownController>()
        .Bind(&DownBtns::downController, "")
        .Bind(&DownBtns::menuShop, "Shop/Name")
        .Bind(&DownBtns::menuCard, "Card/Name")
        .Bind(&DownBtns::menuMain, "Main/Name")
        .Bind(&DownBtns::menuTournament, "Tournament/Name")
        .OnBuilt([](GameObject& root) {
            auto* look = root.GetComponent<DownController>();
            // Repeats the size given to the tabs in Tab, so the two have to be changed together.
            look->defultSize = {240, 140};
            look->sizeX = 40;
            look->sizeY = 20;
            look->duration = 0.15f;
            look->select = SpriteLibrary::Resolve("UI/Tab[Select]");
            look->unselect = SpriteLibrary::Resolve("UI/Tab[Unselect]");
            for (int i = 0; i < 4; ++i) {
                const std::string tab = names[i];
                GameObject* button = root.transform().Find(tab)->gameObject();
                // The two collections are filled side by side: index i in both stands for tab i,
                // so nothing may be added to one without the other.
                look->buttonCollection.emplace_back(RectTransform::Of(button));
                look->uiButtonCollection.emplace_back(button->GetComponent<Image>());
                auto* controller = button->GetComponent<ButtonClickController>();
                // Paths start at the bar's root and so carry the tab's name in front, for example
                // "Shop/Badge/Alarm/txtNumber".
                controller->icon = RectTransform::Of(root.transform().Find(tab + "/Icon")->gameObject());
                controller->txtName = root.transform().Find(tab + "/Name")->gameObject()->GetComponent<Label>();
                auto* badge = root.transform().Find(tab + "/Badge")->gameObject()->GetComponent<AlarmController>();
                badge->objAlarm = root.transform().Find(tab + "/Badge/Alarm")->gameObject();
                badge->txtNumber = root.transform().Find(tab + "/Badge/Alarm/txtNumber")->gameObject()->GetComponent<Label>();
                // The badge has its own object and label by now, so the tab's controller receives
                // one that is ready to show a number.
                controller->alarmController = badge;
                // The cards tab counts new cards, cards ready to level up and a waiting booster popup.
                if (i == DownBtns::kCard) controller->typeNumber = ButtonClickController::TypeNumber::CanShowPopupBooster;
                // The index is captured by value, so every listener keeps its own tab number after
                // the loop moves on.
                OnClick(root, tab, [ref = Ref<DownBtns>(root.GetComponent<DownBtns>()), i] {
                    if (DownBtns* bar = ref.get()) bar->BtnClick(i);
                });
            }
        })
        .OnBuilt(UiCtrl::Publish(&UiCtrl::downBtns));
}

// ---- Layers and overlays ------------------------------------------------------------------------

ScreenTemplate FrameScreen() {
    // The frame holds the match layers, the tutorial, the menu and the chest overlays as siblings
    // under one canvas, so the hub can show one and hide another by its object. Pages leaves 180
    // and 170 free, the heights of the tab bar and the top bar.
    WidgetDecl tree = w::Canvas(HubScreens::kFrame, HubScreens::kFrameOrder).Children({
        w::Rect("MapGamePlay").Stretch().Hidden().Children({
            w::Rect("StaticGameplayAnim").Stretch(),
        }),
        w::Rect("UiGamePlay").Stretch().Hidden().Children({
            w::Rect("GamePlay").Stretch(),
        }),
        w::Rect("Tutorial").Stretch().Hidden(),
        w::Rect("ui").Stretch().Children({
            w::Panel("Background").Color(Look::screen).Raycast(false),
            w::Rect("SafeArea").Stretch().SafeArea().Children({
                w::Rect("Pages").Stretch(0, 180, 0, 170),
                Box(w::Label("txtCupIcon"), {0.88f, 0.86f}, {0.99f, 0.9f}).FontSize(30),
            }),
        }),
        w::Rect("detailChest").Stretch().Hidden(),
        w::Rect("ligin").Stretch().Hidden(),
        w::Rect("OpeningChest").Stretch().Hidden(),
        w::Rect("AnimOpenChest").Stretch().Hidden(),
        w::Rect("OfferController"),
        DebugScreens::Menu(),
        Box(w::Label("txtFPS"), {0, 0.97f}, {0.2f, 1}).FontSize(24).Hidden(),
    });
    // The frame is the screen that carries UiCtrl, the component whose fields the other templates'
    // hooks fill.
    return ScreenTemplate(HubScreens::kFrame, ScreenTemplate::Kind::Screen, std::move(tree))
        .Add<UiCtrl>()
        .Bind(&UiCtrl::ui, "ui")
        .Bind(&UiCtrl::safeArea, HubScreens::kSafeAreaPath)
        .Bind(&UiCtrl::mapGamePlay, "MapGamePlay")
        .Bind(&UiCtrl::StaticGameplayAnim, "MapGamePlay/StaticGameplayAnim")
        .Bind(&UiCtrl::uiGamePlay, "UiGamePlay")
        .Bind(&UiCtrl::GamePlay, "UiGamePlay/GamePlay")
        .Bind(&UiCtrl::tutorial, "Tutorial")
        .Bind(&UiCtrl::detailChest, "detailChest")
        .Bind(&UiCtrl::ligin, "ligin")
        .Bind(&UiCtrl::txtCupIcon, "ui/SafeArea/txtCupIcon")
        .Bind(&UiCtrl::txtFPS, "txtFPS")
        .OnBuilt([](GameObject& root) {
            Transform& t = root.transform();
            // These controllers are added to bare objects of the tree, so they must be in place
            // before the hub's fields are read from them below.
            t.Find("OpeningChest")->gameObject()->AddComponent<OpenChest>();
            t.Find("AnimOpenChest")->gameObject()->AddComponent<AnimOpenChestController>();
            t.Find("OfferController")->gameObject()->AddComponent<OfferController>();
            DebugScreens::Wire(*t.Find(DebugScreens::kMenu)->gameObject());
            auto* debug = t.Find(DebugScreens::kMenu)->gameObject()->GetComponent<DebugCTRL>();
            // Taken from this root and not from UiCtrl::ins, so the references land on the hub of
            // the frame being built.
            UiCtrl* hub = root.GetComponent<UiCtrl>();
            hub->OpeningChest = t.Find("OpeningChest")->gameObject()->GetComponent<OpenChest>();
            hub->AnimOpenChestController = t.Find("AnimOpenChest")->gameObject()->GetComponent<AnimOpenChestController>();
            hub->OfferController = t.Find("OfferController")->gameObject()->GetComponent<OfferController>();
            hub->debugCTRL = debug;
        })
        .Stage(WithScreens(HubScreens::kFrame, {{"MainCtrl", HubScreens::kPagesPath},
                                                {HubScreens::kTopBar, HubScreens::kSafeAreaPath},
                                                {HubScreens::kTabBar, HubScreens::kSafeAreaPath}}));
}

// Makes an empty canvas layer at the given order. The sample is the name of one window, placed at
// the layer's root when the layer is staged alone; its path is empty for that reason. The layer's
// name must be a lasting string, as WithScreens keeps only its pointer.
template <class C>
ScreenTemplate LayerScreen(const char* name, int order, Ref<C> UiCtrl::*field, const char* sample) {
    // Built hidden: a layer collects its windows when it first wakes, so the assembly builds the
    // windows under it and then shows it.
    return ScreenTemplate(name, ScreenTemplate::Kind::Screen, w::Canvas(name, order).Hidden())
        .Add<C>()
        .Covers(false)
        .OnBuilt(UiCtrl::Publish(field))
        .Stage(WithScreens(name, {{sample, ""}}));
}

ScreenTemplate LoadingScreen() {
    // Has a canvas with its own order, so its place in the drawing order is not tied to the parent
    // it is built under. It starts hidden and has no component of its own; the hub receives the
    // reference to it.
    WidgetDecl tree = w::Panel(HubScreens::kLoading).OwnCanvas(HubScreens::kLoadingOrder).Color(Look::cover).Hidden()
        .Children({
            w::Image("Sheet").Color(Look::sheet).Anchor({0.5f, 0.5f}).Size(640, 200).Children({
                Text("Text", {0, 0}, {1, 1}, "در حال بارگذاری…", 56),
            }),
        });
    return ScreenTemplate(HubScreens::kLoading, ScreenTemplate::Kind::Popup, std::move(tree))
        .OnBuilt(UiCtrl::Publish(&UiCtrl::loading));
}

ScreenTemplate RewardWinScreen() {
    std::vector<WidgetDecl> rows = {Text("victoryText", {0.05f, 0.8f}, {0.95f, 0.95f}, "پیروزی", 64, Look::gold)};
    // Adds one line of the window: caption, amount and change, each 0.12 high and hanging from
    // top. The tops 0.75, 0.55 and 0.35 give bands of 0.63 to 0.75, 0.43 to 0.55 and 0.23 to 0.35,
    // with 0.08 between them. The lambda writes into rows by reference, so all calls must come
    // before rows is moved into the tree.
    auto figure = [&rows](const char* caption, const char* name, const char* delta, float top, const char* word,
                          Color color) {
        rows.push_back(Text(caption, {0.05f, top - 0.12f}, {0.35f, top}, word, 40, Look::dim));
        rows.push_back(Text(name, {0.38f, top - 0.12f}, {0.68f, top}, "0", 52, color));
        rows.push_back(Text(delta, {0.7f, top - 0.12f}, {0.95f, top}, "0", 40, Look::dim));
    };
    figure("CaptionCoin", "coinTxt", "dCoinText", 0.75f, "سکه", Look::gold);
    figure("CaptionPass", "passCoinTxt", "dPassCoinTxt", 0.55f, "امتیاز فصل", Look::crystal);
    figure("CaptionCup", "cupTxt", "dCupText", 0.35f, "جام", Look::gold);
    WidgetDecl tree = w::Image(HubScreens::kRewardWin).Color(Look::sheet).Anchor({0.5f, 0.5f}).Size(860, 720)
        .Children(std::move(rows));
    // The names passed to figure are the paths bound here. This window is not published to the
    // hub.
    return ScreenTemplate(HubScreens::kRewardWin, ScreenTemplate::Kind::Popup, std::move(tree))
        .Add<RewardWin>()
        .Bind(&RewardWin::coinTxt, "coinTxt")
        .Bind(&RewardWin::passCoinTxt, "passCoinTxt")
        .Bind(&RewardWin::cupTxt, "cupTxt")
        .Bind(&RewardWin::dCoinText, "dCoinText")
        .Bind(&RewardWin::dPassCoinTxt, "dPassCoinTxt")
        .Bind(&RewardWin::dCupText, "dCupText")
        .Bind(&RewardWin::victoryText, "victoryText");
}

}  // namespace

// The list is made on the first call and then shared, so the returned reference stays valid. It
// holds names only and builds nothing. Setting, LoginCtrl and ForceUpdate have no entry in
// Register's own table and depend on the other Register calls made there.
const std::vector<std::string>& HubScreens::MenuPages() {
    static const std::vector<std::string> pages = {"MainCtrl", "ShopCtrl", "CardCtrl", "Setting", "LoginCtrl",
                                                   "clanCtrl", "EventCtrl", "PurchaseWinCtrl", "ProfileWindowCtrl",
                                                   "PvpCtrl", "ForceUpdate"};
    return pages;
}

// The leaderboard named here is also the sample that Register gives the back layer.
const std::vector<std::string>& HubScreens::BackWindows() {
    static const std::vector<std::string> windows = {"SeasonPassCTRL", kLeaderboardPage};
    return windows;
}

// Several names are written out here while Register takes them from the owners' constants, so a
// renamed window has to be changed in both places. The invite page is also the front layer's
// sample.
const std::vector<std::string>& HubScreens::FrontWindows() {
    static const std::vector<std::string> windows = {
        "OfferDaryad", "OfferStarter", "InfoOffer", "DetailOffer", "DetailPrize", "GetPrizeDaily",
        "PopUpConfirmingPurchase", "CheckBuyLose", kProfilePage, kInvitePage, "TopYesterday", "DescriptionCTRL",
        "DetailsChest", "SetUserName", "ShowCardWithRarity", "TabCardDetail", "RateUs", "WelcomeLeague",
        "FactionBlessingWindow", FreeRewardTemplates::kGiftCode, FreeRewardTemplates::kFreeCoin,
        QuestTemplates::kPage};
    return windows;
}

// Has to run before a screen is built or fetched as a prefab by name, since the hooks above ask
// the registry at build time.
void HubScreens::Register() {
    // The windows other subsystems declare come first, so the hub builds theirs.
    CardScreens::Register();
    ChestTemplates::Register();
    FactionBoosterTemplates::Register();
    FreeRewardTemplates::Register();
    GroupOfferTemplates::Register();
    InvitedTemplates::Register();
    LeaderboardTemplates::Register();
    LeagueTemplates::Register();
    PrizeTemplates::Register();
    QuestTemplates::Register();
    RoadTrophyTemplates::Register();
    SeasonPassTemplates::Register();
    SettingScreens::Register();
    ShopTemplates::Register();
    OfferTemplates::Register();
    TopYesterdayTemplates::Register();
    UpgradeScreens::Register();
    StickerScreens::Register();
    // The Owned calls run while this array is being filled, before the loop below registers any of
    // it. They can therefore find windows registered by the calls above, but not other entries of
    // this same table. A new owner's Register call belongs above this line.
    const ScreenTemplate screens[] = {
        FrameScreen(),
        LayerScreen(kFrontLayer, kFrontLayerOrder, &UiCtrl::canvasWindow, kInvitePage),
        LayerScreen(kBackLayer, kBackLayerOrder, &UiCtrl::canvasWindowOnBack, kLeaderboardPage),
        TopBarScreen(),
        TabBarScreen(),
        LoadingScreen(),
        RewardWinScreen(),
        MainScreen(),
        OfferIconRow(),
        Owned(ShopTemplates::kShopPage, "فروشگاه", &UiCtrl::shopCtrl),
        Owned("CardCtrl", "کارت‌ها", &UiCtrl::cardCtrl),
        MenuScreen("clanCtrl", "کلن", &UiCtrl::clanCtrl),
        MenuScreen("EventCtrl", "رویدادها", &UiCtrl::eventCtrl),
        MenuScreen("PurchaseWinCtrl", "خرید", &UiCtrl::purchaseWinCtrl),
        Placeholder<ProfileWindowCtrl>("ProfileWindowCtrl", "پروفایل"),
        Placeholder<PvpCtrl>("PvpCtrl", "نبرد آنلاین"),
        Owned("SeasonPassCTRL", "فصل", &UiCtrl::SeasonPassCTRL),
        Owned(kLeaderboardPage, "جدول برترین‌ها", &UiCtrl::LeaderBordController),
        Owned(OfferTemplates::kOfferDaryad, "پیشنهاد ویژه", &UiCtrl::OfferDaryad),
        Owned(OfferTemplates::kOfferStarter, "بسته شروع", &UiCtrl::OfferStarter),
        Owned(OfferTemplates::kInfoOffer, "پیشنهاد", &UiCtrl::InfoOffer),
        Owned(ShopTemplates::kDetailOffer, "جزئیات پیشنهاد", &UiCtrl::DetailOffer),
        Owned(ChestTemplates::kDetailPrize, "جایزه", &UiCtrl::DetailPrize),
        Owned("GetPrizeDaily", "جایزه برترین‌ها", &UiCtrl::GetPrizeDaily),
        Owned(GroupOfferTemplates::kPopup, "تایید خرید", &UiCtrl::PopUpConfirmingPurchase),
        Popup("CheckBuyLose", "خرید", &UiCtrl::CheckBuyLose),
        Owned(kProfilePage, "پروفایل", &UiCtrl::Profile),
        Owned(kInvitePage, "کد دعوت", &UiCtrl::InvaiteController),
        Owned("TopYesterday", "برترین‌های دیروز", &UiCtrl::topYesterday),
        Owned(UpgradeScreens::kDescription, "توضیحات", &UiCtrl::descriptionCTRL),
        Owned(ChestTemplates::kDetailsChest, "صندوق", &UiCtrl::detailsChest),
        Owned(PrizeTemplates::kShowcase, "کارت", &UiCtrl::ShowCardWithRarity),
        Popup("TabCardDetail", "کارت", &UiCtrl::TabCardDetail),
        Owned(CardScreens::kDetailsCard, "کارت", &UiCtrl::detailsCardCtrl),
        Owned(SettingScreens::kRateUs, "امتیاز", &UiCtrl::rateUs),
        Owned("WelcomeLeague", "لیگ", &UiCtrl::welcomeLeague),
        Owned("FactionBlessingWindow", "برکت", &UiCtrl::FactionBlessingWindowController),
        Owned(FreeRewardTemplates::kGiftCode, "کد هدیه", &UiCtrl::applayGiftCode),
        Owned(FreeRewardTemplates::kFreeCoin, "سکه رایگان", &UiCtrl::FreeCoinController),
        Owned(QuestTemplates::kPage, "ماموریت ها", &UiCtrl::questController),
    };
    // For a window found by Owned this registers its name again, now with the hook that gives the
    // hub its reference.
    for (const ScreenTemplate& s : screens) ScreenRegistry::Register(s);
    // The debug menu's pages (its tester page pushed from the frame's menu).
    DebugScreens::Register();
    // The splash, the account and name forms, the forced update, the old guest panel, settings.
    StartupScreens::Register();
}

}  // namespace game
