/*
 * Declares the widget trees for the unit card, sticker card, offer item, offer slot and purchase
 * popup, and registers them as screens. Each tree is paired with its components and with bindings
 * from component fields to node paths, so a renamed node must be renamed in its paths too. What a
 * binding cannot express, such as template references, the list of item views and button clicks,
 * is set in OnBuilt once the objects exist. Stage functions fill the same screens with sample
 * offers for previews.
 */
#include "shop/GroupOfferTemplates.h"

#include <functional>
#include <memory>
#include <string>

#include "backend/profile.h"
#include "cards/StickerCardController.h"
#include "cards/UnitCard.h"
#include "data/DataController.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "engine/ui/PageStack.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenRegistry.h"
#include "engine/ui/TemplateParts.h"
#include "engine/ui/WidgetDecl.h"
#include "shell/Authorization.h"
#include "shell/ClockController.h"
#include "shell/TemplateKit.h"
#include "shell/UnixTimeCtrl.h"
#include "shop/GroupOffer.h"
#include "shop/GroupOfferItemUI.h"
#include "shop/GroupOfferShopObj.h"
#include "shop/ItemPrizeV2.h"
#include "shop/PopUpConfirmingPurchase.h"

namespace game {
namespace {

using namespace engine;
using namespace engine::ui;
using namespace engine::ui::parts;
namespace w = engine::ui::widget;
using T = GroupOfferTemplates;

// Colours and sizes shared by the trees below. Three items of width 290 take 870 of the slot's
// 1000, leaving 130 for gaps and margins, and the item height of 360 fits the area under the
// ribbon, which is 0.84 of 480, about 403. Changing one size means checking these sums again.
struct Look {
    static constexpr Color cover{0, 0, 0, 0.6f};
    static constexpr Color slot{0.16f, 0.13f, 0.27f, 1};
    static constexpr Color ribbon{0.85f, 0.35f, 0.45f, 1};
    static constexpr Color tile{0.26f, 0.22f, 0.4f, 1};
    static constexpr Color card{0.36f, 0.4f, 0.56f, 1};
    static constexpr Color sheet{0.19f, 0.23f, 0.33f, 1};
    static constexpr Color text{0.95f, 0.95f, 1, 1};
    static constexpr Color gold{1, 0.84f, 0.35f, 1};
    static constexpr Color tick{0.3f, 0.8f, 0.35f, 1};
    static constexpr Color action{0.25f, 0.62f, 0.38f, 1};
    static constexpr Color close{0.7f, 0.27f, 0.3f, 1};
    static constexpr Vector2 slotSize{1000, 480};
    static constexpr Vector2 itemSize{290, 360};
};

// Fixes the alignment to the centre; min and max are corners given as fractions of the parent,
// from 0 to 1.
WidgetDecl Caption(const std::string& name, Vector2 min, Vector2 max, const std::string& text, float size, Color color) {
    return Text(name, min, max, text, size, color, TextAnchor::MiddleCenter);
}

// ---- The cards an item draws ------------------------------------------------------------------

ScreenTemplate UnitCardScreen() {
    // The card does not take raycasts, so as a child of an item it leaves the tap to the item's
    // own button. The amount text is empty here and is filled when a prize is drawn.
    WidgetDecl tree = w::Image(T::kUnitCard).Size(220, 260).Color(Look::card).Raycast(false).Children({
        Picture("imgUnit", {0.06f, 0.16f}, {0.94f, 0.96f}),
        Caption("txtCount", {0, 0}, {1, 0.18f}, "", 36, Look::text),
    });
    // Both components sit on the root, and the empty path binds to the root itself: ItemPrizeV2
    // reaches the UnitCard beside it that way.
    return ScreenTemplate(T::kUnitCard, ScreenTemplate::Kind::Row, std::move(tree))
        .Add<UnitCard>()
        .Add<ItemPrizeV2>()
        .Bind(&UnitCard::imgBack, "")
        .Bind(&UnitCard::imgUnit, "imgUnit")
        .Bind(&ItemPrizeV2::unitCard, "")
        .Bind(&ItemPrizeV2::txtCount, "txtCount");
}


// ---- The item view ----------------------------------------------------------------------------

// The item tree `name`: the prize root on top, the price below, the tick in the corner.
WidgetDecl ItemTree(const std::string& name) {
    // The button and GroupOfferItemUI share the root because Awake looks for the button on its own
    // object. The preferred size repeats the plain size for use by a layout parent. The tick
    // starts hidden and lets taps through, and CheckTick shows it once the item is bought.
    return w::Image(name).Size(Look::itemSize.x, Look::itemSize.y).Color(Look::tile)
        .PreferWidth(Look::itemSize.x).PreferHeight(Look::itemSize.y).Add<Button>().Add<GroupOfferItemUI>().Children({
            Box(w::Rect("PrizeRoot"), {0.08f, 0.24f}, {0.92f, 0.97f}),
            Caption("txtPrice", {0.04f, 0.02f}, {0.96f, 0.22f}, "", 36, Look::gold),
            w::Image("Tick").Anchor({1, 1}).Size(56, 56).At(-34, -34).Color(Look::tick).Raycast(false).Hidden().Children({Caption("Mark", {0, 0}, {1, 1}, "✓", 40, Look::text)}),
        });
}

// The item view's parts and templates, for the item at `path` ("": the root).
void BindItem(ScreenTemplate& t, const std::string& path) {
    // The same bindings serve a lone item and an item inside a slot. With an empty path the price
    // label is "txtPrice"; for the second item of a slot it is "Items/Item1/txtPrice".
    t.BindAt(path, &GroupOfferItemUI::PrizeRoot, At(path, "PrizeRoot"))
        .BindAt(path, &GroupOfferItemUI::txtPrice, At(path, "txtPrice"))
        .BindAt(path, &GroupOfferItemUI::Tick, At(path, "Tick"));
}

void SetTemplates(GameObject& root, const std::string& path) {
    // Find is used only for a nested item; an empty path means that the root is the item view.
    Transform* at = path.empty() ? &root.transform() : root.transform().Find(path);
    GroupOfferItemUI* view = at ? at->gameObject()->GetComponent<GroupOfferItemUI>() : nullptr;
    if (!view) return;
    // The card templates are separate screens and not nodes of this tree, so they are looked up by
    // name. This runs when an item is built, not when its template is declared.
    view->pref_ItemPrize = ScreenRegistry::AsPrefab(T::kUnitCard);
    view->pref_StickerCardController = ScreenRegistry::AsPrefab(T::kStickerCard);
}

ScreenTemplate ItemScreen(const std::string& name) {
    // The template is registered under the given name, but the tree's root is always called kItem.
    // The previews rely on this when they look for the built object under that one name.
    ScreenTemplate t(name, ScreenTemplate::Kind::Row, ItemTree(T::kItem));
    BindItem(t, "");
    return t.OnBuilt([](GameObject& root) { SetTemplates(root, ""); });
}

// ---- The slot ---------------------------------------------------------------------------------

std::string ItemPath(int i) { return "Items/Item" + std::to_string(i); }

ScreenTemplate SlotScreen(const std::string& name) {
    std::vector<WidgetDecl> items;
    // These node names must match what ItemPath returns, because the bindings and the lookups in
    // OnBuilt find the items through it.
    for (int i = 0; i < T::kItems; ++i) items.push_back(ItemTree("Item" + std::to_string(i)));
    // The root is named kSlot whatever name the template is registered under, so the card and
    // sticker previews can find it in the same way.
    WidgetDecl tree = w::Image(T::kSlot).Size(Look::slotSize.x, Look::slotSize.y).Color(Look::slot)
        .PreferWidth(Look::slotSize.x).PreferHeight(Look::slotSize.y).Children({
            Box(w::Image("Ribbon"), {0, 0.84f}, {1, 1}).Color(Look::ribbon).Raycast(false),
            Text("txtTitle", {0.45f, 0.84f}, {0.97f, 1}, "پیشنهاد گروهی امروز", 40, Look::text),
            Box(w::Rect("Clock"), {0.03f, 0.84f}, {0.45f, 1}).Add<ClockController>().Children({
                Caption("txtTime", {0, 0}, {1, 1}, "", 34, Look::gold),
            }),
            // The first item on the right, as a Persian reader expects it first.
            Box(w::Rect("Items"), {0, 0}, {1, 0.84f}, 20).Row(20).ChildAlign(TextAnchor::MiddleCenter)
                .ExpandChildren(false, false).Reverse().Children(std::move(items)),
        });
    ScreenTemplate t(name, ScreenTemplate::Kind::Row, std::move(tree));
    // The clock component lives on the child "Clock", so its text needs BindAt with that path,
    // while the slot's own fields are bound from the root.
    t.Add<GroupOfferShopObj>()
        .Bind(&GroupOfferShopObj::clockController, "Clock")
        .BindAt("Clock", &ClockController::txtTime, "Clock/txtTime");
    for (int i = 0; i < T::kItems; ++i) BindItem(t, ItemPath(i));
    return t.OnBuilt([](GameObject& root) {
        auto* slot = root.GetComponent<GroupOfferShopObj>();
        if (!slot) return;
        // The list is filled in index order, which GroupOfferShopObj::init depends on to give item
        // i to view i. Reverse in the tree changes where the items appear, not their index.
        for (int i = 0; i < T::kItems; ++i) {
            SetTemplates(root, ItemPath(i));
            if (Transform* at = root.transform().Find(ItemPath(i)))
                slot->list.emplace_back(at->gameObject()->GetComponent<GroupOfferItemUI>());
        }
        // The ribbon joins the slot's decorations, so SetActiveObjects shows and hides it together
        // with the offer.
        if (Transform* ribbon = root.transform().Find("Ribbon")) slot->objectCollection.emplace_back(ribbon->gameObject());
        if (Transform* clock = root.transform().Find("Clock")) {
            auto* c = clock->gameObject()->GetComponent<ClockController>();
            // The clock is left idle at build because no end time is known yet; the slot's init
            // passes one through ClockController::Init.
            c->AutoStart = false;
            c->IsRunClock = false;
        }
    });
}

// ---- The confirmation popup -------------------------------------------------------------------

ScreenTemplate PopupScreen(const std::string& name) {
    // Unlike the slot and item trees, the popup's root carries the registered name. The full cover
    // lies behind the sheet, and everything the component binds is under "Background".
    WidgetDecl tree = w::Panel(name).Color(Look::cover).Children({
        Box(w::Image("Background"), {0.14f, 0.3f}, {0.86f, 0.7f}).Color(Look::sheet).Children({
            Caption("Title", {0.05f, 0.86f}, {0.95f, 0.98f}, "تایید خرید", 46, Look::gold),
            Box(w::Rect("PrizeRoot"), {0.3f, 0.34f}, {0.7f, 0.85f}),
            Caption("txtPrice", {0.1f, 0.22f}, {0.9f, 0.34f}, "", 44, Look::text),
            Box(w::Button("btnBuy"), {0.52f, 0.04f}, {0.92f, 0.2f}).Text("خرید").Color(Look::action).FontSize(40)
                .TextColor(Look::text).RightToLeft().Bold(),
            Box(w::Button("btnClose"), {0.08f, 0.04f}, {0.48f, 0.2f}).Text("بستن").Color(Look::close).FontSize(40)
                .TextColor(Look::text).RightToLeft().Bold(),
        }),
    });
    return ScreenTemplate(name, ScreenTemplate::Kind::Popup, std::move(tree))
        .Add<PopUpConfirmingPurchase>()
        .Bind(&PopUpConfirmingPurchase::background, "Background")
        .Bind(&PopUpConfirmingPurchase::PrizeRoot, "Background/PrizeRoot")
        .Bind(&PopUpConfirmingPurchase::txtPrice, "Background/txtPrice")
        .OnBuilt([](GameObject& root) {
            // The buttons are wired to the popup on the root, which the empty component path
            // selects.
            OnClick(root, "Background/btnBuy", "", &PopUpConfirmingPurchase::Click_BuyItem);
            OnClick(root, "Background/btnClose", "", &PopUpConfirmingPurchase::Close);
        });
}

// ---- Previews ---------------------------------------------------------------------------------

constexpr int32_t kPreviewNow = 1714910400 + 13 * 3600;

// What the views read around them: the texts, the player's profile, the server clock and the
// sticker catalogue.
profile& PreviewServices(Scene& scene) {
    // The services are created as scene objects because the views read them through static
    // instances. The reference returned points into the Authorization component, so a preview can
    // adjust the wallet afterwards.
    Localization::SelectLocale("fa");
    auto* auth = scene.CreateObject("Authorization")->AddComponent<Authorization>();
    auth->user.userLevel = 4;
    auth->user.coin = 450;
    auth->user.gem = 12;
    scene.CreateObject("UnixTimeCtrl")->AddComponent<UnixTimeCtrl>()->init(kPreviewNow, kPreviewNow % 86400, 0);
    scene.CreateObject("DataController")->AddComponent<DataController>();
    return auth->user;
}

std::shared_ptr<GroupOffer> CardOffer(bool bought) {
    auto offer = std::make_shared<GroupOffer>(GroupOffer::kCardOffer);
    // kPreviewNow is 1714957200, which lies 3600 seconds into its day. The end is therefore
    // 1714957200 - 3600 + 86400 = 1715040000, and the countdown begins with 23 hours left.
    offer->endUnixTime = kPreviewNow - kPreviewNow % 86400 + 86400;
    offer->offerCollection = {
        std::make_shared<GroupOfferItem>(400, Currency::Coin, Prize(0, PrizeType::card, 40, "archer")),
        std::make_shared<GroupOfferItem>(30, Currency::Gem, Prize(1, PrizeType::card, 8, "engineer")),
        std::make_shared<GroupOfferItem>(60, Currency::Gem, Prize(2, PrizeType::card, 2, "Hex")),
    };
    // Going through AddToTaked sets both the offer's list and the first item's flag, just as a
    // recorded purchase does.
    if (bought) offer->AddToTaked(0);
    return offer;
}

std::shared_ptr<GroupOffer> StickerOffer() {
    auto offer = std::make_shared<GroupOffer>(GroupOffer::kStickerOffer);
    offer->endUnixTime = kPreviewNow - kPreviewNow % 86400 + 86400;
    // These must be names that ToEnum resolves to a StickerName, because GroupOfferItemUI::init
    // hides an item whose name resolves to None.
    const char* stickers[] = {"JokerHaHaHa", "TeamaCup", "SkeletonFire"};
    for (int i = 0; i < 3; ++i)
        offer->offerCollection.push_back(
            std::make_shared<GroupOfferItem>(300, Currency::Coin, Prize(i, PrizeType::Sticker, stickers[i])));
    return offer;
}

// Once the row `name` is built under the preview, runs `show` on its component C.
template <class C>
void WhenBuilt(Scene& scene, const std::string& name, std::function<void(C&)> show) {
    // The row does not exist yet while the stage runs, so the work waits for the end of the frame.
    // name and show are captured by value because they are used after this function has returned.
    scene.PostEndOfFrame([&scene, name, show] {
        GameObject* root = scene.Find("Preview/" + name);
        if (C* c = root ? root->GetComponent<C>() : nullptr) show(*c);
    });
}

ScreenTemplate SlotPreview(const std::string& name, bool stickers) {
    return SlotScreen(name).Stage([name, stickers](Scene& scene) {
        PreviewServices(scene);
        // The lookup uses kSlot for both previews, as SlotScreen gives its root that name even
        // when it is registered as kSlotSticker.
        WhenBuilt<GroupOfferShopObj>(scene, T::kSlot, [stickers](GroupOfferShopObj& slot) {
            slot.init(stickers ? StickerOffer() : CardOffer(false));
        });
    });
}

ScreenTemplate ItemPreview(const std::string& name, bool bought) {
    return ItemScreen(name).Stage([bought](Scene& scene) {
        PreviewServices(scene);
        WhenBuilt<GroupOfferItemUI>(scene, T::kItem, [bought](GroupOfferItemUI& view) {
            // There is no parent slot here, so CheckTick has no offer to ask and the tick depends
            // on the item's own flag. The item is handed over as a shared pointer and outlives the
            // temporary offer.
            view.init(nullptr, CardOffer(bought)->offerCollection[0]);
        });
    });
}

// The popup over a card slot kept aside: the archer cards for coins, covered by the wallet or not.
ScreenTemplate PopupPreview(const std::string& name, bool covered) {
    return PopupScreen(name).Stage([name, covered](Scene& scene) {
        // The first card item costs 400 coins, so a wallet of 450 covers it and one of 120 does
        // not.
        PreviewServices(scene).coin = covered ? 450 : 120;
        scene.PostEndOfFrame([&scene, name] {
            // The popup needs a real item view to work from, so a slot is instantiated outside the
            // page just for that.
            GameObject* made = ScreenRegistry::AsPrefab(T::kSlot).Instantiate();
            GameObject* root = PageStack::Of(scene).Instance(name);
            auto* slot = made ? made->GetComponent<GroupOfferShopObj>() : nullptr;
            auto* popup = root ? root->GetComponent<PopUpConfirmingPurchase>() : nullptr;
            if (!slot || !popup || slot->list.empty()) return;
            slot->init(CardOffer(false));
            // Hiding has to follow init, since init activates the slot object when it finds an
            // item to show. The views keep their data while hidden, and the popup reads the first
            // one.
            made->SetActive(false);
            popup->Init(0, slot->list[0].get());
        });
    });
}

// Alone, the sticker card plays one sticker.
ScreenTemplate StickerCardScreen() {
    // The tree is a bare rectangle; the controller supplies the picture. Only the stage below
    // gives it a sticker, and elsewhere DrawSticker does so.
    return ScreenTemplate(T::kStickerCard, ScreenTemplate::Kind::Row, w::Rect(T::kStickerCard).Size(220, 220))
        .Add<StickerCardController>()
        .Stage([](Scene& scene) {
            PreviewServices(scene);
            WhenBuilt<StickerCardController>(scene, T::kStickerCard, [](StickerCardController& card) {
                card.Init(true, StickerName::JokerHaHaHa);
                card.Run(true);
            });
        });
}

// The two cards are registered along with the items, slots and popups because item views and the
// popup preview fetch other screens by name when they are built. The bought, sticker and short
// variants share their layout with the plain ones and differ only in sample data.
void RegisterScreens() {
    ScreenRegistry::Register(UnitCardScreen());
    ScreenRegistry::Register(StickerCardScreen());
    ScreenRegistry::Register(ItemPreview(T::kItem, false));
    ScreenRegistry::Register(ItemPreview(T::kItemBought, true));
    ScreenRegistry::Register(SlotPreview(T::kSlot, false));
    ScreenRegistry::Register(SlotPreview(T::kSlotSticker, true));
    ScreenRegistry::Register(PopupPreview(T::kPopup, true));
    ScreenRegistry::Register(PopupPreview(T::kPopupShort, false));
}

Prefab Registered(const char* name) { return kit::Registered(name, RegisterScreens); }

}  // namespace

Prefab GroupOfferTemplates::Slot() { return Registered(kSlot); }
Prefab GroupOfferTemplates::Item() { return Registered(kItem); }
Prefab GroupOfferTemplates::Popup() { return Registered(kPopup); }

void GroupOfferTemplates::Register() { RegisterScreens(); }

}  // namespace game
