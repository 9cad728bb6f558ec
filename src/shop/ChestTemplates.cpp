/*
 * Builds the widget trees of the amount line, the two chest popups and the chest slot, and
 * connects their children to component fields. Tree and fields meet only through path strings, so
 * renaming or moving a child means changing each path that reaches it. Register puts the line and
 * the popups in the screen registry, and each popup fills itself with hidden tiles from registered
 * templates when it is built. The slot is not registered: PlaneChestTree describes it, and
 * WirePlaneChest must run on the built object to connect it.
 */
#include "shop/ChestTemplates.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/SpriteLibrary.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenRegistry.h"
#include "engine/ui/TemplateParts.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "shell/ClockController.h"
#include "shell/TemplateKit.h"
#include "shell/UiCtrl.h"
#include "shop/DetailPrize.h"
#include "shop/DetailsChest.h"
#include "shop/ItemCard.h"
#include "shop/ItemDetailChest.h"
#include "shop/PlaneChest.h"
#include "shop/PrizeTemplates.h"

namespace game {
namespace {

using namespace engine;
using namespace engine::ui;
using namespace engine::ui::parts;
namespace w = engine::ui::widget;

// One palette for all the trees here. The cover and the bar are translucent black, so what lies
// behind them stays visible; the others are opaque.
struct Look {
    static constexpr Color cover{0, 0, 0, 0.6f};
    static constexpr Color sheet{0.15f, 0.18f, 0.27f, 1};
    static constexpr Color slot{0.2f, 0.24f, 0.36f, 1};
    static constexpr Color bar{0, 0, 0, 0.55f};
    static constexpr Color text{0.95f, 0.96f, 1, 1};
    static constexpr Color dim{0.7f, 0.75f, 0.86f, 1};
    static constexpr Color gold{1, 0.83f, 0.4f, 1};
    static constexpr Color action{0.3f, 0.65f, 0.4f, 1};
    static constexpr Color debug{0.75f, 0.45f, 0.2f, 1};
    static constexpr Color close{0.8f, 0.3f, 0.28f, 1};
};

// The corners are fractions of the parent, so a caption scales with its holder. Raycasts are off
// so that a tap on the text reaches the button beneath it.
WidgetDecl Caption(const std::string& name, Vector2 min, Vector2 max, const std::string& text, float size,
                   Color color = Look::text) {
    return Box(w::Label(name), min, max).Text(text).FontSize(size).Color(color).RightToLeft()
        .Align(TextAnchor::MiddleCenter).Raycast(false);
}

template <class T>
Ref<T> Part(GameObject& root, const std::string& path) {
    // An empty path means the root itself. A missing child or component gives a null reference
    // instead of a failure, so a field wired this way can be null.
    Transform* at = path.empty() ? &root.transform() : root.transform().Find(path);
    return Ref<T>(at ? at->gameObject()->GetComponent<T>() : nullptr);
}

// ---- Amount line ----------------------------------------------------------------------------------

ScreenTemplate AmountLineScreen() {
    // The icon takes 0.78 to 0.98 of the width, 72 of 360 units, at the right; the amount ends at
    // 0.76, so the two never overlap. The icon starts hidden and its field is bound below.
    WidgetDecl tree = w::Rect(ChestTemplates::kItemDetailChest).Size(360, 80).PreferHeight(80).Children({
        Picture("icon", {0.78f, 0.05f}, {0.98f, 0.95f}).Hidden(),
        Caption("txtCount", {0.02f, 0}, {0.76f, 1}, "", 44, Look::gold),
    });
    return ScreenTemplate(ChestTemplates::kItemDetailChest, ScreenTemplate::Kind::Row, std::move(tree))
        .Add<game::ItemDetailChest>()
        .Bind(&game::ItemDetailChest::txtCount, "txtCount")
        .Bind(&game::ItemDetailChest::icon, "icon")
        // Alone, the line shows an amount of coins once it is built.
        .Stage([](Scene& scene) {
            // Looked up at the end of the frame, when the line has been built. The scene is held
            // by plain pointer and must still exist then; a missing line is skipped.
            scene.PostEndOfFrame([at = &scene] {
                GameObject* root = at->Find(std::string("Preview/") + ChestTemplates::kItemDetailChest);
                if (auto* line = root ? root->GetComponent<game::ItemDetailChest>() : nullptr)
                    line->init(Prize(0, PrizeType::coin, 850));
            });
        });
}

// The card tiles and amount lines of a popup, made from their templates under their holders.
template <class Popup>
void MakeTiles(GameObject& root, Popup& popup) {
    // Both popups must keep holders at these two paths. A missing holder or an unregistered
    // template leaves that list empty, and the popup still opens without those tiles.
    Transform* cards = root.transform().Find("Sheet/Cards");
    Transform* lines = root.transform().Find("Sheet/Lines");
    const Prefab card = ScreenRegistry::AsPrefab(PrizeTemplates::kItemCard);
    const Prefab line = ScreenRegistry::AsPrefab(ChestTemplates::kItemDetailChest);
    // A fixed stock of tiles is made once, so a prize list longer than the stock has no further
    // tiles to use. List position and name agree: itemCard[0] is "ItemCard0".
    for (int i = 0; cards && card.valid() && i < ChestTemplates::kCardTiles; ++i) {
        GameObject* made = card.Instantiate(cards);
        made->setName("ItemCard" + std::to_string(i));
        // Tiles start inactive, so unused ones are not seen; whoever fills a tile has to activate
        // it.
        made->SetActive(false);
        popup.itemCard.emplace_back(made->GetComponent<game::ItemCard>());
    }
    for (int i = 0; lines && line.valid() && i < ChestTemplates::kAmountLines; ++i) {
        GameObject* made = line.Instantiate(lines);
        made->setName("ItemDetailChest" + std::to_string(i));
        made->SetActive(false);
        popup.itemDetail.emplace_back(made->GetComponent<game::ItemDetailChest>());
    }
}


// ---- Slot popup ------------------------------------------------------------------------------------

ScreenTemplate DetailsChestScreen() {
    // The full cover starts hidden and carries a centred sheet of 940 by 1300. Four card columns
    // need 4 x 200 + 3 x 16 = 848 units, and the holder's 0.92 of 940 is about 865, so wider cells
    // or gaps would spill over. The holders fit their height to their content, which differs from
    // the other popup.
    WidgetDecl tree = w::Panel(ChestTemplates::kDetailsChest).Color(Look::cover).Hidden().Children({
        w::Image("Sheet").Color(Look::sheet).Anchor({0.5f, 0.5f}).Size(940, 1300).Children({
            Caption("txtName", {0.1f, 0.9f}, {0.9f, 0.98f}, "", 56).Bold(),
            Caption("txtLvl", {0.1f, 0.85f}, {0.9f, 0.9f}, "", 36, Look::dim),
            Box(w::Rect("Chest"), {0.3f, 0.62f}, {0.7f, 0.85f}).Children({
                Picture("myChest", {0, 0}, {1, 1}),
            }),
            Box(w::Rect("Cards"), {0.04f, 0.3f}, {0.96f, 0.61f}).Grid({200, 260}, {16, 16}).FixedColumns(4)
                .ChildAlign(TextAnchor::UpperCenter).FitHeight(),
            Box(w::Rect("Lines"), {0.2f, 0.15f}, {0.8f, 0.3f}).Column(8).ControlChildren(false, false)
                .ChildAlign(TextAnchor::UpperCenter).FitHeight(),
            Box(w::Button("btnOpenChest"), {0.25f, 0.03f}, {0.75f, 0.13f}).Color(Look::action).Children({
                Caption("txtOpenChest", {0, 0}, {1, 1}, DetailsChest::kStart, 48).Bold(),
            }),
            Box(w::Button("btnOpenNow"), {0.77f, 0.03f}, {0.97f, 0.13f}).Color(Look::debug).Hidden().Children({
                Caption("Text", {0, 0}, {1, 1}, "باز کن", 32),
            }),
            w::Button("btnClose").Text("X").Color(Look::close).TextColor(Look::text).Bold().Anchors({0, 1}, {0, 1})
                .Size(84, 84).At(30, -30),
        }),
    });
    // Paths start below the panel, hence the leading "Sheet". Some fields share a path because
    // they refer to different components of the same object.
    return ScreenTemplate(ChestTemplates::kDetailsChest, ScreenTemplate::Kind::Popup, std::move(tree))
        .Add<DetailsChest>()
        .Bind(&DetailsChest::background, "Sheet")
        .Bind(&DetailsChest::txtName, "Sheet/txtName")
        .Bind(&DetailsChest::txtLvl, "Sheet/txtLvl")
        .Bind(&DetailsChest::txtOpenChest, "Sheet/btnOpenChest/txtOpenChest")
        .Bind(&DetailsChest::myChest, "Sheet/Chest/myChest")
        .Bind(&DetailsChest::btnOpenNow, "Sheet/btnOpenNow")
        .Bind(&DetailsChest::btnOpenChest, "Sheet/btnOpenChest")
        .Bind(&DetailsChest::CS_Back, "Sheet/Lines")
        .Bind(&DetailsChest::CS_OnBack, "Sheet/Cards")
        .Bind(&DetailsChest::Ver_Back, "Sheet/Lines")
        .Bind(&DetailsChest::Var_OnBack, "Sheet/Cards")
        .Close("Sheet/btnClose")
        .OnBuilt([](GameObject& root) {
            // Tiles are made in the first build step and the popup is published to UiCtrl in the
            // second, so code that finds it there also finds its tiles.
            if (auto* popup = root.GetComponent<DetailsChest>()) MakeTiles(root, *popup);
            OnClick(root, "Sheet/btnOpenChest", "", &DetailsChest::OpenChest);
            // Wired even though the button starts hidden, so showing it is enough to make it work.
            OnClick(root, "Sheet/btnOpenNow", "", &DetailsChest::OpenNow);
        })
        .OnBuilt(UiCtrl::Publish(&UiCtrl::detailsChest));
}

// ---- Prize-row popup -------------------------------------------------------------------------------

ScreenTemplate DetailPrizeScreen() {
    // Resembles the slot popup, but the sheet is 1200 high, there are no opening buttons, and a
    // badge starts hidden in the top right corner. Cards and lines keep fixed areas here, so their
    // holders do not grow with the content.
    WidgetDecl tree = w::Panel(ChestTemplates::kDetailPrize).Color(Look::cover).Hidden().Children({
        w::Image("Sheet").Color(Look::sheet).Anchor({0.5f, 0.5f}).Size(940, 1200).Children({
            Caption("Name", {0.1f, 0.9f}, {0.9f, 0.98f}, "", 56).Bold(),
            Caption("ArenaLvl", {0.1f, 0.85f}, {0.9f, 0.9f}, "", 36, Look::dim),
            Box(w::Image("Permium"), {0.78f, 0.9f}, {0.95f, 0.97f}).Color(Look::gold).Hidden(),
            Box(w::Rect("Chest"), {0.3f, 0.6f}, {0.7f, 0.84f}).Children({
                Picture("myChest", {0, 0}, {1, 1}),
            }),
            Box(w::Rect("Cards"), {0.04f, 0.24f}, {0.96f, 0.59f}).Grid({200, 260}, {16, 16}).FixedColumns(4)
                .ChildAlign(TextAnchor::UpperCenter),
            Box(w::Rect("Lines"), {0.2f, 0.03f}, {0.8f, 0.23f}).Column(8).ControlChildren(false, false)
                .ChildAlign(TextAnchor::UpperCenter),
            w::Button("btnClose").Text("X").Color(Look::close).TextColor(Look::text).Bold().Anchors({0, 1}, {0, 1})
                .Size(84, 84).At(30, -30),
        }),
    });
    return ScreenTemplate(ChestTemplates::kDetailPrize, ScreenTemplate::Kind::Popup, std::move(tree))
        .Add<DetailPrize>()
        .Bind(&DetailPrize::Name, "Sheet/Name")
        .Bind(&DetailPrize::ArenaLvl, "Sheet/ArenaLvl")
        .Bind(&DetailPrize::Permium, "Sheet/Permium")
        .Bind(&DetailPrize::myChest, "Sheet/Chest/myChest")
        .Bind(&DetailPrize::onBack, "Sheet")
        .OnBuilt([](GameObject& root) {
            auto* popup = root.GetComponent<DetailPrize>();
            // Without the component there is nothing to hold the tiles or answer the close button,
            // so the rest is skipped.
            if (!popup) return;
            MakeTiles(root, *popup);
            // Both sheet backgrounds are resolved once, at build time, and kept on the popup
            // beside onBack, which is bound to the sheet.
            popup->onBackBorder = SpriteLibrary::Resolve("UI/Popup[Border]");
            popup->onBackNoBorderBottom = SpriteLibrary::Resolve("UI/Popup[NoBorderBottom]");
            // Closing goes through the popup's own DeActive, not the template's Close used by the
            // slot popup.
            OnClick(root, "Sheet/btnClose", "", &DetailPrize::DeActive);
        })
        .OnBuilt(UiCtrl::Publish(&UiCtrl::DetailPrize));
}

}  // namespace

// Describes a slot in its empty state: only the bar with the empty text is visible. The opening
// time, the countdown and the opening text share the bottom strip, 0 to 0.22 of the height, so
// showing two at once would print one over the other.
WidgetDecl ChestTemplates::PlaneChestTree(const std::string& name, Vector2 size) {
    // The whole slot is the button. The start badge and the bar are plain images with raycasts
    // off, so a tap on them still reaches the slot.
    return w::Button(name).Color(Look::slot).Size(size.x, size.y).Add<PlaneChest>().Children({
        Picture("chest", {0.15f, 0.22f}, {0.85f, 0.95f}).Hidden(),
        Caption("txtTimeForOpen", {0, 0}, {1, 0.22f}, "", 28, Look::dim).Hidden(),
        Box(w::Image("BtnForStart"), {0.7f, 0.75f}, {0.98f, 0.98f}).Color(Look::action).Raycast(false).Hidden().Children({
            Caption("txtStart", {0, 0}, {1, 1}, PlaneChest::kStart, 22),
        }),
        Box(w::Rect("ClockTimer"), {0, 0}, {1, 0.22f}).Add<ClockController>().Hidden().Children({
            Caption("txtTimerClock", {0, 0}, {1, 1}, "", 28, Look::gold),
        }),
        Box(w::Image("blackBar"), {0, 0.35f}, {1, 0.65f}).Color(Look::bar).Raycast(false).Children({
            Caption("txtBlackBar", {0, 0}, {1, 1}, PlaneChest::kEmpty, 30, Look::dim),
        }),
        Caption("txtOpening", {0, 0}, {1, 0.22f}, PlaneChest::kOpening, 26, Look::gold).Hidden(),
    });
}

// Call this on an object built from PlaneChestTree; the paths below repeat the names used there.
// An object without the PlaneChest component is left untouched.
void ChestTemplates::WirePlaneChest(GameObject& slot) {
    auto* widget = slot.GetComponent<PlaneChest>();
    if (!widget) return;
    // The background and the button sit on the slot itself, hence the empty paths.
    widget->imgBG = Part<Image>(slot, "");
    widget->button = Part<Button>(slot, "");
    widget->chest = Part<Image>(slot, "chest");
    widget->txtTimeForOpen = Part<Label>(slot, "txtTimeForOpen");
    widget->txtTimerClock = Part<Label>(slot, "ClockTimer/txtTimerClock");
    widget->txtOpening = Part<Label>(slot, "txtOpening");
    widget->txtBlackBar = Part<Label>(slot, "blackBar/txtBlackBar");
    // These three are kept as whole objects, so hiding one hides its caption too.
    if (Transform* at = slot.transform().Find("BtnForStart")) widget->BtnForStart = at->gameObject();
    if (Transform* at = slot.transform().Find("blackBar")) widget->blackBar = at->gameObject();
    if (Transform* at = slot.transform().Find("ClockTimer")) {
        widget->ClockTimer = at->gameObject();
        if (auto* clock = at->gameObject()->GetComponent<ClockController>()) {
            // The countdown must not run by itself, since a new slot holds no started chest and
            // has no end time to count to.
            clock->AutoStart = false;
            // Reuses the label found above, so that lookup has to stay before this block.
            clock->txtTime = widget->txtTimerClock;
        }
    }
    // One handler serves every state of the slot, so telling them apart is left to Click.
    OnClick(slot, "", "", &PlaneChest::Click);
}

// The order is free, because the popups look up their tiles when they are built, not here. The
// card tile is not among these templates and must be registered before a popup is built, or the
// popup has no cards.
void ChestTemplates::Register() {
    ScreenRegistry::Register(AmountLineScreen());
    ScreenRegistry::Register(DetailsChestScreen());
    ScreenRegistry::Register(DetailPrizeScreen());
}

// Register is handed over as a function, not called here, so the lookup decides whether it has to
// run.
Prefab ChestTemplates::ItemDetailChest() { return kit::Registered(kItemDetailChest, Register); }

}  // namespace game
