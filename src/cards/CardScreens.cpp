/*
 * Declares the unit card, the ability row and the card detail popup as widget trees and registers
 * them by name, together with the cards page's templates. A template joins a tree of named widgets
 * with a component whose fields are bound to those widgets by path. The card and the popup also
 * have a function that runs on the built object and sets what the tree does not hold, such as
 * sprites and click listeners. The popup's function puts a copy of the card into its slot and
 * keeps the ability row as a template. A widget's name and the paths that mention it must change
 * together.
 */
#include "cards/CardScreens.h"

#include "cards/AbilityNode.h"
#include "cards/CardPageTemplates.h"
#include "cards/DetailsCardCtrl.h"
#include "cards/UnitCard.h"
#include "engine/GameObject.h"
#include "engine/SpriteLibrary.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TemplateParts.h"
#include "shell/TemplateKit.h"
#include "shell/UiCtrl.h"
#include "social/InvaiteController.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScreenRegistry.h"
#include "engine/ui/WidgetDecl.h"

namespace game {

namespace {

using engine::Color;
using engine::Vector2;
using namespace engine::ui;
namespace w = engine::ui::widget;

// Raycasts are off so that a press on the text reaches the button beneath it, such as the card's
// root or imgUpgrade. The label has no placement yet; callers chain Stretch or Anchors onto it.
WidgetDecl Text(const char* name, float size) {
    return w::Label(name).FontSize(size).Color(Color::white()).Align(TextAnchor::MiddleCenter).Raycast(false);
}

// The card: its body (frame, colour back and border, picture, level strip, count bar with its
// arrow, not-owned overlay, new-card label, booster arrow), the unselected look's background and
// the selected look's two button groups (upgrade with its coin cost, info) each with the use
// button.
WidgetDecl CardTree() {
    // Stretch takes the left, bottom, right and top insets. ObjCard and ObjNotFind share one
    // place, 34 high and 6 above the bottom edge, so the later ObjNotFind covers the count bar
    // when shown. The level strip starts at 42, just above their top at 40, and ends at 78, clear
    // of the picture with its bottom inset of 80. The two button groups are anchored to the card's
    // bottom edge with their pivot at the top, so they hang 150 below the card; one appears only
    // while both it and selectMode are active.
    WidgetDecl tree = w::Image(CardScreens::kUnitCard).Size(200, 300).Color({0, 0, 0, 0}).Children({
        w::Rect("unSelectMode").Stretch().Children({
            w::Image("backCardUnSelect").Color({0.12f, 0.13f, 0.18f, 1}).Stretch(),
        }),
        w::Rect("Body").Stretch().Children({
            w::Image("imgBackBlack").Color({0.05f, 0.05f, 0.06f, 1}).Stretch(6).Hidden(),
            w::Image("imgColorBG").Stretch(6),
            w::Image("imgColorBorder").Stretch(6),
            w::Image("imgUnit").Stretch(14, 80, 14, 14),
            w::Image("imgHero").Stretch(14, 80, 14, 14).Hidden(),
            w::Image("frame").Stretch(),
            w::Image("backgroundLvl").Anchors({0, 0}, {1, 0}).Pivot({0.5f, 0}).Size(-12, 36).At(0, 42).Children({
                Text("txtLvl", 24).Stretch(),
            }),
            w::Rect("ObjCard").Anchors({0, 0}, {1, 0}).Pivot({0.5f, 0}).Size(-12, 34).At(0, 6).Children({
                w::Image("navbarCard").Color({0.2f, 0.7f, 0.3f, 1}).Stretch().Children({
                    w::Image("Shine").Color({1, 1, 1, 0.35f}).Anchor({0.5f, 0.5f}).Size(24, 34),
                }),
                Text("txtCardNeed", 24).Stretch(),
                w::Image("imgUp").Anchor({0, 0.5f}).Size(34, 34).At(-4, 0),
            }),
            w::Image("ObjNotFind").Color({0, 0, 0, 0.6f}).Anchors({0, 0}, {1, 0}).Pivot({0.5f, 0}).Size(-12, 34).At(0, 6)
                .Hidden().Children({Text("txtNotFind", 22).Key("CountFoundCard").Stretch()}),
            w::Image("LableNewCard").Color({0.9f, 0.25f, 0.2f, 1}).Anchor({0, 1}).Size(80, 34).At(44, -20).Hidden()
                .Children({Text("txtNew", 22).Text("جدید").Stretch()}),
            w::Image("objArrowBooster").Color({0.3f, 0.8f, 1, 1}).Anchor({1, 1}).Size(36, 36).At(-22, -22).Hidden(),
        }),
        w::Rect("selectMode").Stretch().Hidden().Children({
            w::Rect("selectUpgrade").Anchors({0, 0}, {1, 0}).Pivot({0.5f, 1}).Size(0, 150).Hidden().Children({
                w::Button("imgUpgrade").Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1}).Size(0, 70).Children({
                    Text("txtUpgrade", 24).Key("btn_Upgrade").Anchors({0, 0.5f}, {1, 1}).Size(0, 0),
                    Text("txtCoinLvlUp", 22).Anchors({0, 0}, {1, 0.5f}).Size(0, 0),
                }),
                w::Button("imgSelectUpgrade").Anchors({0, 0}, {1, 0}).Pivot({0.5f, 0}).Size(0, 70).Key("btn_Use"),
            }),
            w::Rect("selectInfo").Anchors({0, 0}, {1, 0}).Pivot({0.5f, 1}).Size(0, 150).Hidden().Children({
                w::Button("btnInfo").Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1}).Size(0, 70).Key("btn_Info"),
                w::Button("imgSelectInfo").Anchors({0, 0}, {1, 0}).Pivot({0.5f, 0}).Size(0, 70).Key("btn_Use"),
            }),
        }),
    });
    // The root is declared as an image, so its button is added as a further component. It makes
    // the whole 200 by 300 area pressable although the root image has alpha 0.
    tree.Add<Button>();
    return tree;
}

// Runs on the built card, after the tree is made. Each name is looked up inside the UIUnit sheet,
// for example "UIUnit[NavbarGreen]". The detail popup borrows navbarBlue and navbarGreen from its
// own card for the crystal bar, so these fields matter beyond the card itself. A root without a
// UnitCard is left as it is.
void SetSceneSprites(engine::GameObject& root) {
    UnitCard* card = root.GetComponent<UnitCard>();
    if (!card) return;
    auto sprite = [](const char* name) { return engine::SpriteLibrary::Resolve(std::string("UIUnit[") + name + "]"); };
    card->navbarGreen = sprite("NavbarGreen");
    card->navbarBlue = sprite("NavbarBlue");
    card->ArrowGreen = sprite("ArrowGreen");
    card->ArrowBlue = sprite("ArrowBlue");
    card->selectGreen = sprite("SelectGreen");
    card->selectBlue = sprite("SelectBlue");
    card->selectOrange = sprite("SelectOrange");
    card->diselect = sprite("Diselect");
}

ScreenTemplate CardTemplate() {
    // The paths start at the card's root and must repeat the names in CardTree letter for letter,
    // including "LableNewCard". Moving a widget to another parent changes its path here too.
    // Widgets without a binding, such as Shine, have no field of the component set here.
    return ScreenTemplate(CardScreens::kUnitCard, ScreenTemplate::Kind::Row, CardTree())
        .Add<UnitCard>()
        .Bind(&UnitCard::btnSelect, "")
        .Bind(&UnitCard::btnInfo, "selectMode/selectInfo/btnInfo")
        .Bind(&UnitCard::unSelectMode, "unSelectMode")
        .Bind(&UnitCard::selectMode, "selectMode")
        .Bind(&UnitCard::backCardUnSelect, "unSelectMode/backCardUnSelect")
        .Bind(&UnitCard::imgBackBlack, "Body/imgBackBlack")
        .Bind(&UnitCard::imgBack, "Body/imgColorBG")
        .Bind(&UnitCard::imgColorBorder, "Body/imgColorBorder")
        .Bind(&UnitCard::imgUnit, "Body/imgUnit")
        .Bind(&UnitCard::imgHero, "Body/imgHero")
        .Bind(&UnitCard::frame, "Body/frame")
        .Bind(&UnitCard::backgroundLvl, "Body/backgroundLvl")
        .Bind(&UnitCard::txtLvl, "Body/backgroundLvl/txtLvl")
        .Bind(&UnitCard::ObjCard, "Body/ObjCard")
        .Bind(&UnitCard::navbarCard, "Body/ObjCard/navbarCard")
        .Bind(&UnitCard::txtCardNeed, "Body/ObjCard/txtCardNeed")
        .Bind(&UnitCard::imgUp, "Body/ObjCard/imgUp")
        .Bind(&UnitCard::ObjNotFind, "Body/ObjNotFind")
        .Bind(&UnitCard::labelNewCard, "Body/LableNewCard")
        .Bind(&UnitCard::arrowBooster, "Body/objArrowBooster")
        .Bind(&UnitCard::txtCoinLvlUp, "selectMode/selectUpgrade/imgUpgrade/txtCoinLvlUp")
        .Bind(&UnitCard::selectUpgrade, "selectMode/selectUpgrade")
        .Bind(&UnitCard::selectInfo, "selectMode/selectInfo")
        .Bind(&UnitCard::imgUpgrade, "selectMode/selectUpgrade/imgUpgrade")
        .Bind(&UnitCard::imgSelectUpgrade, "selectMode/selectUpgrade/imgSelectUpgrade")
        .Bind(&UnitCard::imgSelectInfo, "selectMode/selectInfo/imgSelectInfo")
        .OnBuilt(SetSceneSprites);
}

// ---- The card detail popup ------------------------------------------------------------------------

struct Look {
    // Black at 60 percent, drawn over the whole panel behind the sheet, so the page below stays
    // visible but dimmed.
    static constexpr Color cover{0, 0, 0, 0.6f};
    static constexpr Color sheet{0.13f, 0.15f, 0.22f, 1};
    static constexpr Color panel{0.2f, 0.24f, 0.34f, 1};
    static constexpr Color text{0.94f, 0.95f, 1, 1};
    static constexpr Color dim{0.7f, 0.74f, 0.84f, 1};
    static constexpr Color gold{1, 0.83f, 0.4f, 1};
    static constexpr Color close{0.7f, 0.27f, 0.3f, 1};
    static constexpr Color button{0.3f, 0.45f, 0.75f, 1};
    static constexpr Color track{0.08f, 0.09f, 0.14f, 1};
    // White at 12 percent, enough to lighten an ability row without hiding the panel colour under
    // it.
    static constexpr Color mask{1, 1, 1, 0.12f};
};

// The two corners are fractions of the parent, not pixels: {0.02, 0.9} to {0.6, 1} is the top
// tenth of the parent, from 2 to 60 percent of its width. Text runs right to left for the Persian
// strings. The centred alignment is a default that a caller can replace by chaining Align again,
// as the ability row does. Raycasts are off because captions also sit inside buttons.
WidgetDecl Caption(const char* name, Vector2 min, Vector2 max, float size, Color color = Look::text) {
    return parts::Box(w::Label(name), min, max).FontSize(size).Color(color).RightToLeft().Align(TextAnchor::MiddleCenter)
        .Raycast(false);
}

// Takes the same fractional corners as Caption. Equal corners give a point or an edge, and the
// size must then come from chained Offsets, as btnClose does.
WidgetDecl Action(const char* name, Vector2 min, Vector2 max, Color color) {
    return parts::Box(w::Button(name), min, max).Color(color).TextColor(Look::text).FontSize(38).Bold();
}

// One ability row: its background (marked when the statistic changes), icon, title and value.
ScreenTemplate AbilityRowTemplate() {
    // The row reads from right to left: icon at the right end, title beside it, value at the left.
    // The mask is the first child, so it is drawn under the icon and both texts. The preferred
    // height is given because the popup's table controls the height of its rows without expanding
    // them; the 880 width gives way there to the table's own width.
    WidgetDecl tree = w::Image(CardScreens::kAbilityNode).Size(880, 84).PreferHeight(84).Color(Look::panel).Children({
        parts::Box(w::Image("mask"), {0, 0}, {1, 1}).Color(Look::mask).Raycast(false).Hidden(),
        parts::Picture("icon", {0.88f, 0.08f}, {0.98f, 0.92f}),
        Caption("title", {0.45f, 0}, {0.87f, 1}, 30).Align(TextAnchor::MiddleRight),
        Caption("description", {0.02f, 0}, {0.45f, 1}, 30, Look::gold).Align(TextAnchor::MiddleLeft),
    });
    // The component sits on the row's root, so a table can copy the row and fill each copy through
    // its AbilityNode without searching for the widgets by name.
    return ScreenTemplate(CardScreens::kAbilityNode, ScreenTemplate::Kind::Row, std::move(tree))
        .Add<AbilityNode>()
        .Bind(&AbilityNode::title, "title")
        .Bind(&AbilityNode::description, "description")
        .Bind(&AbilityNode::icon, "icon")
        .Bind(&AbilityNode::myImg, "")
        .Bind(&AbilityNode::mask, "mask");
}

// Shared by the bindings and the click wiring, so that a change to these two levels of the tree
// needs one edit here.
constexpr const char* kContent = "Background/onBackground";

// The popup: a sheet whose content (card, name, rarity, description, preview buttons, table)
// sits above the bottom bar (crystal bar, reward text, select, upgrade, buy and invite buttons).
WidgetDecl DetailsTree() {
    // Builds a button with its icon in the left part and a caption in the right. The icon and
    // caption names are parameters because the popup binds those widgets separately for the merge
    // and mana buttons.
    auto preview = [](const char* name, const char* icon, const char* label, Vector2 min, Vector2 max) {
        return Action(name, min, max, Look::button).Children({
            parts::Picture(icon, {0.05f, 0.1f}, {0.45f, 0.9f}),
            Caption(label, {0.45f, 0}, {1, 1}, 42),
        });
    };
    // The popup starts hidden. btnCardLvl covers the same box as CardSlot and comes after it, so
    // the transparent button lies over the card and takes its presses. ButtonBuy and btnUpgrade
    // also share a box; ChangeSize keeps them from being shown together. The bottom bars have a
    // fixed height from their offsets: the buttons span 20 to 150 above the sheet's lower edge and
    // the crystal bar 170 to 230. The content's bottom inset of 165 suits a popup without the
    // crystal bar, and SetTxCrystalUpgrade raises it when the bar appears.
    return w::Panel(CardScreens::kDetailsCard).Color(Look::cover).Hidden().Children({
        w::Image("Background").Anchor({0.5f, 0.5f}).Size(980, 1760).Color(Look::sheet).Children({
            w::Rect("onBackground").Stretch(25, 165, 25, 110).Children({
                parts::Box(w::Rect("CardSlot"), {0.62f, 0.66f}, {0.98f, 1}),
                parts::Box(w::Button("btnCardLvl"), {0.62f, 0.66f}, {0.98f, 1}).Color({0, 0, 0, 0}),
                Caption("txtNameUnit", {0.02f, 0.9f}, {0.6f, 1}, 52).Bold(),
                Caption("txtRarity", {0.02f, 0.84f}, {0.6f, 0.9f}, 36, Look::gold),
                Caption("txtDescription", {0.02f, 0.72f}, {0.6f, 0.84f}, 28, Look::dim),
                Action("btnInfo", {0.02f, 0.66f}, {0.16f, 0.71f}, Look::button).Text("?"),
                preview("btnMrgLvl", "iconBtnMrg", "rtlBtnMrg", {0.18f, 0.66f}, {0.39f, 0.71f}),
                preview("btnManaLvl", "iconBtnMana", "rtlBtnMana", {0.4f, 0.66f}, {0.6f, 0.71f}),
                w::ScrollView("Table").Anchors({0, 0.06f}, {1, 0.65f}).Offsets({0, 0}, {0, 0}).Color({0, 0, 0, 0})
                    .Column(8).ControlChildren(true, true).ExpandChildren(true, false).FitHeight(),
                Caption("rewardUpgrade", {0, 0}, {1, 0.06f}, 30).Hidden(),
            }),
            parts::Box(w::Rect("ObjCrystal"), {0.05f, 0}, {0.95f, 0}).Offsets({0, 170}, {0, 230}).Hidden().Children({
                parts::Box(w::Image("Track"), {0, 0}, {1, 1}).Color(Look::track).Children({
                    parts::Box(w::Image("FillCrystalNeed"), {0, 0}, {1, 1}).Filled(engine::ui::Image::FillMethod::Horizontal, 0),
                }),
                Caption("TxtCrystal", {0, 0}, {1, 1}, 30),
            }),
            parts::Box(w::Rect("Buttons"), {0.03f, 0}, {0.97f, 0}).Offsets({0, 20}, {0, 150}).Children({
                Action("btnSelect", {0, 0}, {0.32f, 1}, Look::button).Key("btn_Use"),
                Action("btnUpgrade", {0.34f, 0}, {0.66f, 1}, Look::button).Children({
                    Caption("txtUpgrade", {0, 0.5f}, {1, 1}, 32).Key("btn_Upgrade"),
                    Caption("txtCountUpgrade", {0, 0}, {1, 0.5f}, 30),
                }),
                Action("ButtonBuy", {0.34f, 0}, {0.66f, 1}, Look::gold).Text("فروشگاه").Hidden(),
                Action("ButtonInviteFriend", {0.68f, 0}, {1, 1}, Look::button).Text("دعوت").Hidden(),
            }),
            Action("btnClose", {0, 1}, {0, 1}, Look::close).Offsets({20, -104}, {104, -20}).Text("X"),
        }),
    });
}

// The scene's wiring of the popup: its card, the row template and button sprites, and the actions.
void WireDetails(engine::GameObject& root) {
    // This step relies on the template's bindings being in place already, since btnUpgrade and
    // btnSelect are read from the component below.
    DetailsCardCtrl* popup = root.GetComponent<DetailsCardCtrl>();
    if (!popup) return;
    popup->background = root.transform().Find("Background") ? root.transform().Find("Background")->gameObject() : nullptr;
    // The popup shows a real unit card rather than a drawing of its own. The copy is anchored to
    // the middle of the slot, so it keeps its own size instead of following the slot's. Without a
    // slot or a copy _UnitCard stays unset, which the popup's methods check for.
    if (engine::Transform* slot = root.transform().Find(std::string(kContent) + "/CardSlot"))
        if (engine::GameObject* made = CardScreens::UnitCardRow().Instantiate(slot)) {
            popup->_UnitCard = made->GetComponent<UnitCard>();
            RectTransform::Of(made)->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        }
    // Kept as a template, not placed: the number of rows depends on the unit or hero shown.
    popup->abilityTemplate = CardScreens::AbilityRow();
    auto sprite = [](const char* name) { return engine::SpriteLibrary::Resolve(std::string("UIUnit[") + name + "]"); };
    // The three looks of the action buttons. For the upgrade button green means affordable, blue
    // means only coins are short and grey means something else is lacking; the select button uses
    // blue and grey.
    popup->sprBlue = sprite("SelectBlue");
    popup->sprGreen = sprite("SelectGreen");
    popup->sprGrey = sprite("Diselect");

    const std::string at = kContent;
    // These actions are methods of the popup itself, so they are wired by path. Select and upgrade
    // belong to the inner card and get listeners of their own below.
    parts::OnClick(root, "Background/btnClose", "", &DetailsCardCtrl::Close);
    parts::OnClick(root, at + "/btnInfo", "", &DetailsCardCtrl::ClickInfoUnit);
    parts::OnClick(root, at + "/btnMrgLvl", "", &DetailsCardCtrl::ClickMrgLvl);
    parts::OnClick(root, at + "/btnManaLvl", "", &DetailsCardCtrl::ClickManaLvl);
    parts::OnClick(root, at + "/btnCardLvl", "", &DetailsCardCtrl::ClickCardLvl);
    parts::OnClick(root, "Background/Buttons/ButtonBuy", "", &DetailsCardCtrl::SnapToShap);
    // The listeners keep a Ref instead of the raw pointer and ask it again at each press, so a
    // popup that no longer exists is skipped. The card is also read at press time, so a card
    // assigned later is the one that acts.
    engine::Ref<DetailsCardCtrl> ref(popup);
    if (popup->btnUpgrade)
        popup->btnUpgrade->onClick.AddListener([ref] {
            if (DetailsCardCtrl* p = ref.get(); p && p->_UnitCard) p->_UnitCard->Upgraid();
        });
    // The deck change goes through the card as well, so the popup holds no deck logic for this
    // button.
    if (popup->btnSelect)
        popup->btnSelect->onClick.AddListener([ref] {
            if (DetailsCardCtrl* p = ref.get(); p && p->_UnitCard) p->_UnitCard->ChangeDeckClick();
        });
    // The invite button is found by path and the controller is looked up when pressed, because it
    // need not exist yet while the popup is being built.
    if (engine::Transform* invite = root.transform().Find("Background/Buttons/ButtonInviteFriend"))
        if (auto* button = invite->gameObject()->GetComponent<Button>())
            button->onClick.AddListener([] {
                if (UiCtrl::ins && UiCtrl::ins->InvaiteController) UiCtrl::ins->InvaiteController->Init();
            });
}

ScreenTemplate DetailsTemplate() {
    // Content widgets take the shared prefix, while the crystal bar and the buttons are children
    // of Background directly. "Viewport" and "Content" are not named in DetailsTree; they come
    // from the ScrollView declaration, and the ability rows belong in that inner content, not in
    // Table itself.
    const std::string at = kContent;
    return ScreenTemplate(CardScreens::kDetailsCard, ScreenTemplate::Kind::Popup, DetailsTree())
        .Add<DetailsCardCtrl>()
        .Bind(&DetailsCardCtrl::txtNameUnit, at + "/txtNameUnit")
        .Bind(&DetailsCardCtrl::txtRarity, at + "/txtRarity")
        .Bind(&DetailsCardCtrl::txtDescription, at + "/txtDescription")
        .Bind(&DetailsCardCtrl::rewardUpgrade, at + "/rewardUpgrade")
        .Bind(&DetailsCardCtrl::btnMrgLvl, at + "/btnMrgLvl")
        .Bind(&DetailsCardCtrl::btnManaLvl, at + "/btnManaLvl")
        .Bind(&DetailsCardCtrl::iconBtnMrg, at + "/btnMrgLvl/iconBtnMrg")
        .Bind(&DetailsCardCtrl::iconBtnMana, at + "/btnManaLvl/iconBtnMana")
        .Bind(&DetailsCardCtrl::rtlBtnMrg, at + "/btnMrgLvl/rtlBtnMrg")
        .Bind(&DetailsCardCtrl::rtlBtnMana, at + "/btnManaLvl/rtlBtnMana")
        .Bind(&DetailsCardCtrl::parentAbility, at + "/Table/Viewport/Content")
        .Bind(&DetailsCardCtrl::onBackground, at)
        .Bind(&DetailsCardCtrl::ObjCrystal, "Background/ObjCrystal")
        .Bind(&DetailsCardCtrl::FillCrystalNeed, "Background/ObjCrystal/Track/FillCrystalNeed")
        .Bind(&DetailsCardCtrl::TxtCrystal, "Background/ObjCrystal/TxtCrystal")
        .Bind(&DetailsCardCtrl::btnSelect, "Background/Buttons/btnSelect")
        .Bind(&DetailsCardCtrl::btnUpgrade, "Background/Buttons/btnUpgrade")
        .Bind(&DetailsCardCtrl::txtUpgrade, "Background/Buttons/btnUpgrade/txtUpgrade")
        .Bind(&DetailsCardCtrl::txtCountUpgrade, "Background/Buttons/btnUpgrade/txtCountUpgrade")
        .Bind(&DetailsCardCtrl::ButtonBuy, "Background/Buttons/ButtonBuy")
        .Bind(&DetailsCardCtrl::ButtonInviteFriend, "Background/Buttons/ButtonInviteFriend")
        .OnBuilt(WireDetails);
}

}  // namespace

// The rows come before the popup because the popup's wiring asks for both of them. Registering
// again replaces the earlier templates, so repeated calls leave one of each.
void CardScreens::Register() {
    ScreenRegistry::Register(CardTemplate());
    ScreenRegistry::Register(AbilityRowTemplate());
    ScreenRegistry::Register(DetailsTemplate());
    CardPageTemplates::Register();
}

// Register is handed over as the way to fill the registry, so asking for this one row can register
// the entire group, the cards page included.
engine::Prefab CardScreens::AbilityRow() { return kit::Registered(kAbilityNode, Register); }

// Used by the popup's own wiring as well, which is why the card must not depend on the popup in
// return.
engine::Prefab CardScreens::UnitCardRow() { return kit::Registered(kUnitCard, Register); }

}  // namespace game
