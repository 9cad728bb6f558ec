/*
 * Describes the two deck buttons as widget trees and hands them out as prefabs. DeckButton builds
 * the common tree, DeckButtonTemplate adds the components and ties their fields to the tree's
 * children, and the accessors register both templates on first need.
 */
#include "battle/BattleScreens.h"

#include "battle/UnitManaLevel.h"
#include "battle/UnitManaPower.h"
#include "cards/UnitCard.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScreenRegistry.h"
#include "engine/ui/WidgetDecl.h"

namespace game {

namespace {

using engine::Color;
using namespace engine::ui;
namespace w = engine::ui::widget;

// A deck button: the card (background and picture), the level along the bottom and the number
// of the kind's units in the upper-right corner, hidden until the button shows a count.
WidgetDecl DeckButton(const char* name, bool timedPower) {
    // The child names are part of the contract with DeckButtonTemplate, whose bindings find them
    // by path; rename them in both places. A timed-power button starts with an empty level text,
    // the other with "1".
    return w::Image(name).Size(170, 210).Children({
        w::Image("Back").Stretch(8).Children({
            w::Image("Picture").Stretch(12, 40, 12, 12),
        }),
        w::Label("Level").Text(timedPower ? "" : "1").FontSize(26).Color(Color::white())
            .Anchors({0, 0}, {1, 0}).Pivot({0.5f, 0}).Size(0, 40).At(0, 6),
        w::Image("NumberBack").Color({0.1f, 0.1f, 0.12f, 0.85f}).Anchor({1, 1}).Size(56, 48).Hidden().Children({
            w::Label("Number").Text("0").FontSize(30).Color(Color::white()).Align(TextAnchor::MiddleCenter).Stretch(),
        }),
    });
}

// Both components sit on the root, which is why UnitMana::UnitCard is bound to the empty path.
template <class Kind>
ScreenTemplate DeckButtonTemplate(const char* name, bool timedPower) {
    ScreenTemplate t(name, ScreenTemplate::Kind::Row, DeckButton(name, timedPower));
    t.Add<Kind>();
    return t.Add<UnitCard>()
        .Bind(&UnitMana::UnitCard, "")
        .Bind(&UnitMana::backTxtNumber, "NumberBack")
        .Bind(&UnitMana::txtNumber, "NumberBack/Number")
        .Bind(&UnitCard::imgBack, "Back")
        .Bind(&UnitCard::imgUnit, "Back/Picture");
}

// A miss registers both templates, so asking for either button first makes the other available
// too.
engine::Prefab Template(const char* name) {
    if (!ScreenRegistry::Find(name)) BattleScreens::Register();
    return ScreenRegistry::AsPrefab(name);
}

}  // namespace

void BattleScreens::Register() {
    ScreenRegistry::Register(DeckButtonTemplate<UnitManaLevel>(kManaLevelButton, false));
    ScreenRegistry::Register(DeckButtonTemplate<UnitManaPower>(kManaPowerButton, true));
}

engine::Prefab BattleScreens::ManaLevelButton() { return Template(kManaLevelButton); }
engine::Prefab BattleScreens::ManaPowerButton() { return Template(kManaPowerButton); }

}  // namespace game
