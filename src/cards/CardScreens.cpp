#include "cards/CardScreens.h"

#include "cards/UnitCard.h"
#include "engine/SpriteLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScreenRegistry.h"
#include "engine/ui/WidgetDecl.h"

namespace game {

namespace {

using engine::Color;
using namespace engine::ui;
namespace w = engine::ui::widget;

WidgetDecl Text(const char* name, float size) {
    return w::Label(name).FontSize(size).Color(Color::white()).Align(TextAnchor::MiddleCenter).Raycast(false);
}

// The card: its body (frame, colour back and border, picture, level strip, count bar with its
// arrow, not-owned overlay, new-card label, booster arrow), the unselected look's background and
// the selected look's two button groups (upgrade with its coin cost, info) each with the use
// button.
WidgetDecl CardTree() {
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
    tree.Add<Button>();
    return tree;
}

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

}  // namespace

void CardScreens::Register() { ScreenRegistry::Register(CardTemplate()); }

engine::Prefab CardScreens::UnitCardRow() {
    if (!ScreenRegistry::Find(kUnitCard)) Register();
    return ScreenRegistry::AsPrefab(kUnitCard);
}

}  // namespace game
