// The card detail popup built from its declaration in the menu scene: the ability table of units
// whose rows differ, the change labels and their colours, the merge and mana previews, the upgrade
// button's colours, the buy rule, the reward text, the crystal list and the missing cost lists,
// pooled rows with icons that arrive late, and the analytics events.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "backend/ABTestHndlr.h"
#include "shop/IAPData.h"
#include "backend/ProfileTestSupport.h"
#include "backend/RemoteConfig.h"
#include "backend/initFlurry.h"
#include "backend/myUnit.h"
#include "backend/profile.h"
#include "battle/actors/HeroData.h"
#include "cards/AbilityNode.h"
#include "cards/DetailsCardCtrl.h"
#include "cards/UnitCard.h"
#include "data/JsonNode.h"
#include "data/UnitDataCTRL.h"
#include "engine/GameObject.h"
#include "engine/platform/DesktopEventLog.h"
#include "engine/platform/DesktopGameAnalytics.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "shell/ColorCtrl.h"
#include "shell/Data_Color.h"
#include "data/EnumText.h"
#include <algorithm>

namespace {

using namespace game;
using Rows = std::vector<std::pair<std::string, std::string>>;

// Opens the card detail popup for units and heroes from small fixed tables and checks the rows,
// labels, colours and buttons it ends up with. Open picks the level and the not-found flag from
// the profile as the collection would, then pumps so that late icons arrive; Table and Stats read
// the pooled rows back as title and value pairs. The tests change the profile, the config or the
// preview levels between openings. This constant is the suffix that expected time values carry.
const std::string S = DetailsCardCtrl::SHORT_CUT_TIME;

// The first level record holds base values and the later ones hold steps added to them: archer has
// 10 damage at level 1 and gains 5 at level 2. Scales such as 0.50 and 0.30 are deliberate, since
// some rows print the digits as written.
constexpr const char* kUnits = R"([
 {"unit": "archer", "unitType": "Damage", "target": "first", "rarity": "common", "grouping": "Past",
  "lvlData": [{"cardLvl": 1, "dmg": 10, "atkInr": 1.5, "morale": 2.5, "sword": 0.01},
              {"cardLvl": 2, "dmg": 5, "atkInr": -0.25, "sword": 0.015},
              {"cardLvl": 3, "dmg": 5, "sword": 0.025}, {"cardLvl": 4, "dmg": 5, "sword": 0.035}],
  "mrgData": [{"dmg": 1.5}, {"dmg": 2}, {"dmg": 2.5}, {"dmg": 3}, {"dmg": 3.5}, {"dmg": 4}],
  "manaData": [{"dmg": 4}, {"dmg": 4}, {"dmg": 4}]},
 {"unit": "fireMage", "unitType": "Damage", "target": "rnd", "rarity": "common", "grouping": "Past",
  "lvlData": [{"cardLvl": 1, "dmg": 8}, {"cardLvl": 2, "dmg": 4}],
  "mrgData": [{"dmg": 2}, {"dmg": 2}, {"dmg": 2}, {"dmg": 2}, {"dmg": 2}, {"dmg": 2}]},
 {"unit": "poisoner", "unitType": "Debuff", "target": "MaxHealth", "rarity": "common", "grouping": "Future",
  "lvlData": [{"cardLvl": 1, "venomDmg": 12.5, "areaDmg": 120.7, "generateMana": 0.50}]},
 {"unit": "Trapper", "unitType": "Debuff", "target": "first", "rarity": "rare", "grouping": "Present",
  "lvlData": [{"cardLvl": 1, "maxSlow": 0.5, "slowTarget": 0.15, "trapDur": 3, "armorDestruction": 0.02,
               "maxArmorDestruction": 0.2}, {"cardLvl": 2, "slowTarget": 0.05}]},
 {"unit": "Ninja", "unitType": "Damage", "target": "first", "rarity": "rare", "grouping": "Myth",
  "lvlData": [{"cardLvl": 1, "dmg": 20, "buffDuration": 2.5}]},
 {"unit": "Stasis", "unitType": "Special", "target": "rnd", "rarity": "epic", "grouping": "Future",
  "lvlData": [{"cardLvl": 1, "trapDur": 1.75, "stunDur": 1.125}]},
 {"unit": "Monk", "unitType": "Support", "target": "none", "rarity": "epic", "grouping": "Myth",
  "lvlData": [{"cardLvl": 1, "areaDmg": 0.25, "dmgIncHorizontal": 0.1}]},
 {"unit": "Sentry", "unitType": "Damage", "target": "first", "rarity": "rare", "grouping": "Present",
  "lvlData": [{"cardLvl": 1, "activationInr": 2.345, "dmgInc": 0.125}]},
 {"unit": "Demonologist", "unitType": "summon", "target": "first", "rarity": "epic", "grouping": "Myth",
  "lvlData": [{"cardLvl": 1, "generateMana": 0.5, "monsterHealth": 0.30}, {"cardLvl": 2, "monsterHealth": 0.05}]},
 {"unit": "Daryad", "unitType": "Debuff", "target": "first", "rarity": "epic", "grouping": "Myth",
  "lvlData": [{"cardLvl": 1, "atkSpeedReduction": 0.2, "negativeEffectDur": 2},
              {"cardLvl": 2, "atkSpeedReduction": 0.05, "negativeEffectDur": 0.5}]},
 {"unit": "Piestess", "unitType": "Support", "target": "none", "rarity": "Legendary", "grouping": "Myth",
  "lvlData": [{"cardLvl": 9, "dmg": 40, "sword": 0.12}, {"cardLvl": 10, "dmg": 10, "sword": 0.15},
              {"cardLvl": 11, "dmg": 10, "sword": 0.2}]},
 {"unit": "Vampire", "unitType": "Support", "target": "none", "rarity": "Legendary", "grouping": "Myth",
  "lvlData": [{"cardLvl": 9, "dmg": 30}, {"cardLvl": 10, "dmg": 5}]}
])";

// The common crystal list with its 99 exists so that reading the wrong rarity would be noticed.
// The ignore list holds one name, NotAUnit, that is not in the unit table.
constexpr const char* kCosts = R"({"baceCriticalDamage": 0,
    "unitLvlCardNeed_common": [2, 4, 10], "unitLvlCoin_common": [5, 20, 50],
    "unitLvlCardNeed_rare": [1, 2], "unitLvlCoin_rare": [1, 2],
    "unitLvlCardNeed_epic": [1, 2], "unitLvlCoin_epic": [1, 2],
    "unitLvlCardNeed_Legendary": [1, 2], "unitLvlCoin_Legendary": [10, 20],
    "unitLvlCrystalNeed_common": [99], "unitLvlCrystalNeed_Legendary": [3, 6],
    "IgnoreGetNewCardLegendV2": ["Piestess", "NotAUnit"]})";

class DetailsCardCtrlTest : public profile_test::ProfileFixture {
protected:
    // The unit table goes into the scene first, then costs and profile. Archer, fireMage, Piestess
    // and Trapper are owned; other units become so when a test adds a card.
    void SetUp() override {
        ProfileFixture::SetUp();
        BuildScene(kUnits);
        remote->SetConfig(profile_test::Parse(kCosts));
        ASSERT_TRUE(Read(R"({"coin":12,"gem":0,"crystal":1,
            "myUnits":[{"unit":"archer","lvl":1,"card":3},{"unit":"fireMage","lvl":2,"card":0},
                       {"unit":"Piestess","lvl":1,"card":5},{"unit":"Trapper","lvl":1,"card":0}],
            "myDeck":[{"index":0,"allDeck":[{"index":1,"unit":"fireMage"},{"index":2,"unit":"poisoner"},
                {"index":3,"unit":"Ninja"},{"index":4,"unit":"Monk"},{"index":5,"unit":"Sentry"}]}]})"));
        Pump();
        ASSERT_TRUE(details);
        popup = details;
        ASSERT_TRUE(popup->_UnitCard);
        // ColorOf and the colour checks go through ColorCtrl::Instance, so this component must
        // exist before the first test asks for a colour.
        auto* colours = scene->CreateObject("ColorCtrl")->AddComponent<ColorCtrl>();
        colours->data = Data_Color::LoadShipped();
        ASSERT_TRUE(colours->data);
    }
    static engine::Color ColorOf(const char* key) { return ColorCtrl::Instance->GetColor(key).ToColor(); }

    // The unit must have a record in kUnits, because the pointer is dereferenced without a check.
    const UnitData& Record(UnitName unit) const { return *units->NodeUnitData->GetData(unit); }

    // Opens the unit as the collection does: own owned cards at their level, others found or not.
    void Open(UnitName unit, bool isOther = false) {
        // An owned unit keeps its profile level even when it is opened as another player's card.
        // One not owned gets its base card level, and counts as not found unless isOther is set.
        const bool owned = user().CheckMyUnits(unit);
        const int32_t lvl = owned ? user().GetUnitLvl(unit) : UnitDataCTRL::BaseCardLvl(unit);
        popup->Init(Record(unit), isOther, lvl, !owned && !isOther);
        Pump();
    }

    // The rows the last build uses, as title and value, once their icons have arrived.
    Rows Table() const {
        // Reads the first count rows of the pool, as the pool may be longer than the current
        // table. A missing row fails the check and is left out, so the comparison fails as well
        // instead of crashing.
        Rows rows;
        for (int i = 0; i < popup->count; ++i) {
            AbilityNode* row = popup->temp[i].get();
            EXPECT_TRUE(row && row->gameObject()->activeSelf()) << "row " << i << " not shown";
            if (row) rows.emplace_back(row->title->text(), row->description->text());
        }
        return rows;
    }
    // The statistic rows (past the three leading rows of a unit card).
    Rows Stats() const {
        // The size check also protects the iterator arithmetic: begin() + 3 on a shorter table
        // would be undefined.
        Rows all = Table();
        return all.size() > 3 ? Rows(all.begin() + 3, all.end()) : Rows();
    }
    // Reads the object's own flag; a hidden parent does not make this false.
    static bool Shown(engine::GameObject* o) { return o && o->activeSelf(); }
    template <class T>
    static bool Shown(const engine::Ref<T>& part) {
        // A reference to an object is tested directly, one to a component through the object that
        // carries it. An empty reference counts as not shown.
        if constexpr (std::is_same_v<T, engine::GameObject>) return Shown(part.get());
        else return part && Shown(part->gameObject());
    }
    engine::SpritePtr UpgradeSprite() const {
        return popup->btnUpgrade->gameObject()->GetComponent<engine::ui::Image>()->sprite();
    }
    // A missing label reads as "?", which makes the comparison fail with a visible value instead
    // of dereferencing null.
    std::string Text(const engine::Ref<engine::ui::Label>& label) const { return label ? label->text() : "?"; }

    DetailsCardCtrl* popup = nullptr;
};

TEST_F(DetailsCardCtrlTest, TableRowsFollowEachUnitsStatisticsAndConditions) {
    struct Case {
        UnitName unit;
        Rows stats;
    };
    // The same statistic can print differently by unit: generateMana is the plain 0.50 for
    // poisoner but 50.0% for Demonologist. Rounding differs by row too: the area damage 120.7 is
    // cut to 120, while the stun of 1.125 goes to the even digit, 1.12.
    const Case cases[] = {
        {UnitName::poisoner,
         {{"abilityUnit_GenerateMana", "0.50"}, {"abilityUnit_VenomDamage", "12.5"}, {"abilityUnit_AreaDamage", "120"}}},
        {UnitName::Ninja, {{"abilityUnit_Damage", "20"}, {"abilityUnit_NinjaBuffDuration", "2.5" + S}}},
        {UnitName::Stasis, {{"abilityUnit_StunDur", "1.12" + S}, {"abilityUnit_TrapDuration", "1.75" + S}}},
        {UnitName::Monk, {{"abilityUnit_DmgIncHorizontal", "10%"}, {"abilityUnit_AreaDamage", "25%"}}},
        {UnitName::Sentry, {{"abilityUnit_ActivationInterval2", "2.34" + S}, {"abilityUnit_DamageIncrease", "12.5%"}}},
        {UnitName::Demonologist, {{"abilityUnit_GenerateMana", "50.0%"}, {"abilityUnit_MonsterHealth", "30.00%"}}},
    };
    for (const Case& c : cases) {
        // Opened as another player's card, so no next-level change is mixed into the values.
        Open(c.unit, true);
        EXPECT_EQ(Stats(), c.stats) << EnumText::Name(c.unit);
    }
    // Leading rows: era, role and target rule with their words.
    Open(UnitName::poisoner, true);
    const Rows all = Table();
    // The first three rows come before the statistics for a unit, which is why Stats drops them
    // elsewhere.
    const Rows lead(all.begin(), all.begin() + 3);
    EXPECT_EQ(lead, (Rows{{"زمان", "Title_Collection_Future"}, {"نوع", "Unit_Type_Debuff"},
                          {"abilityUnit_Target", "بالاترین سلامتی"}}));
}

TEST_F(DetailsCardCtrlTest, TrapperShowsItsTrapDurationOnceAndIconsFollowTheUnit) {
    Open(UnitName::Trapper);  // owned at level 1: the next level adds 5% slow
    // The trapDur of 3 appears under the Trapper's own title and not a second time as
    // abilityUnit_TrapDuration, the title Stasis uses. The step of 0.05 in the second record
    // becomes the 5% beside the slow value.
    EXPECT_EQ(Stats(), (Rows{{"abilityUnit_MaxSlow", "50%"},
                             {"abilityUnit_SlowTarget", "15% + 5%"},
                             {"abilityUnit_TrapperBuffDuration", "3" + S},
                             {"abilityUnit_ArmorDestruction", "2%"},
                             {"abilityUnit_MaxArmorDestruction", "20%"}}));
    // The slow row is marked in the card-level colour, the others are not.
    EXPECT_TRUE(Shown(popup->temp[4]->mask));
    // Pool indices include the three leading rows, so 3 is the maximum slow and 4 is the slow
    // target, the one statistic that level 2 changes.
    EXPECT_FALSE(Shown(popup->temp[3]->mask));
    EXPECT_EQ(popup->temp[4]->myImg->color(), ColorOf(AbilityNode::KEY_COLOR_CARD_LEVEL));
}

TEST_F(DetailsCardCtrlTest, ChangeLabelsCarryTheirSignAndTheSpecialRowsTheirOwn) {
    Open(UnitName::archer);  // level 1 of 4, compared with level 2
    // The negative interval step brings its own minus sign, so it prints without a plus. Morale
    // has no step in level 2 and stays bare, and the sword value gets no row here.
    EXPECT_EQ(Stats(), (Rows{{"abilityUnit_Damage", "10 + 5"},
                             {"abilityUnit_AttackInterval", "1.5" + S + " -0.25" + S},
                             {"abilityUnit_Morale", "2.5"}}));
    // Adding a card makes both units owned, which the next-level comparison needs; Open would
    // otherwise treat them as not found.
    user().AddCardToUnit(UnitName::Demonologist, 1);
    user().AddCardToUnit(UnitName::Daryad, 1);
    Open(UnitName::Demonologist);
    EXPECT_EQ(Stats(), (Rows{{"abilityUnit_GenerateMana", "50.0%"}, {"abilityUnit_MonsterHealth", "30.00% + 5.00%"}}));
    Open(UnitName::Daryad);
    // Both steps are positive in the records, yet these two rows print them after a minus.
    EXPECT_EQ(Stats(), (Rows{{"abilityUnit_AtkSpeedReduction", "20% - 5%"},
                             {"abilityUnit_NegativeEffectDur", "2" + S + " - 0.5" + S}}));
}

TEST_F(DetailsCardCtrlTest, NoNextLevelChangeForOthersAtTheMaximumOrWhenTheCardHidesIt) {
    // The second pattern has no space after the minus, so it catches both " -0.25" and " - 5%".
    // Archer's level step would trigger either pattern if it were shown.
    auto changed = [this] {
        for (const auto& [title, value] : Stats())
            if (value.find(" + ") != std::string::npos || value.find(" -") != std::string::npos) return true;
        return false;
    };
    Open(UnitName::archer, true);
    EXPECT_FALSE(changed()) << "another player's card";
    // Archer has four level records, so level 4 has no next one to compare with.
    user().GetUnit(UnitName::archer)->lvl = 4;
    Open(UnitName::archer);
    EXPECT_FALSE(changed()) << "at the maximum";
    EXPECT_EQ(Text(popup->txtCountUpgrade), DetailsCardCtrl::MAX_WORD);
    EXPECT_TRUE(Shown(popup->btnSelect));
    EXPECT_FALSE(Shown(popup->btnUpgrade));

    // Level 1 again, so that the switch on the card is the one remaining reason for a missing
    // change.
    user().GetUnit(UnitName::archer)->lvl = 1;
    // The flag lives on the popup's card and outlasts an opening, which is why the test turns it
    // on again before its last part.
    popup->_UnitCard->CanShowNextLvl = false;
    Open(UnitName::archer);
    EXPECT_FALSE(changed()) << "CanShowNextLvl off";
    // A preview still compares, in the preview colour.
    popup->ClickMrgLvl();
    Pump();
    // The level step would also read 10 + 5, so the text alone cannot tell a preview from a level
    // change; the colour check after it does.
    EXPECT_EQ(Stats()[0], (std::pair<std::string, std::string>{"abilityUnit_Damage", "10 + 5"}));
    EXPECT_EQ(popup->temp[3]->myImg->color(), ColorOf(AbilityNode::KEY_COLOR_UPGRADE));
    // Another player's card can be previewed too.
    popup->_UnitCard->CanShowNextLvl = true;
    Open(UnitName::archer, true);
    popup->ClickManaLvl();
    Pump();
    // One press selects the first mana record, whose 4 damage is added to the base of 10.
    EXPECT_EQ(Stats()[0].second, "10 + 4");
}

TEST_F(DetailsCardCtrlTest, MergeAndManaPressesCycleWithTheirLabels) {
    Open(UnitName::archer, true);
    std::vector<int> merges;
    std::vector<std::string> labels;
    // Six merge records make seven states, 0 to 6, so the seventh press returns to 0.
    for (int i = 0; i < 7; ++i) {
        popup->ClickMrgLvl();
        merges.push_back(popup->mrgLvl);
        // The label is read straight after the press, before any pump. It prints the level plus
        // one, from 2 after the first press, and a word for the maximum at level 6.
        labels.push_back(Text(popup->rtlBtnMrg));
    }
    EXPECT_EQ(merges, (std::vector<int>{1, 2, 3, 4, 5, 6, 0}));
    EXPECT_EQ(labels[0], "<size=42>2");
    EXPECT_EQ(labels[5], "<size=32>حداکثر");
    EXPECT_EQ(labels[6], "<size=42>1");

    // Mana runs through its three records and then wraps to 1, not to 0 as the merge level does.
    std::vector<int> manas;
    for (int i = 0; i < 5; ++i) {
        popup->ClickManaLvl();
        manas.push_back(popup->manaLvl);
        if (popup->manaLvl == 3) EXPECT_EQ(Text(popup->rtlBtnMana), "<size=32>حداکثر");
    }
    EXPECT_EQ(manas, (std::vector<int>{1, 2, 3, 1, 2}));
    // Mana level 2 adds 8 damage to the sum of the level records.
    Pump();
    // The steps add up: the first two mana records hold 4 each, so level 2 shows 8.
    EXPECT_EQ(Stats()[0].second, "10 + 8");
    // A unit without mana records stays at 0; a new opening resets both previews.
    Open(UnitName::poisoner, true);
    // Archer's mana preview stood at 2 before this opening, and the merge level had come round to
    // 0 by itself.
    EXPECT_EQ(popup->mrgLvl, 0);
    popup->ClickManaLvl();
    // The press has no record to move to, so the level must not leave 0.
    EXPECT_EQ(popup->manaLvl, 0);
}

TEST_F(DetailsCardCtrlTest, UpgradeButtonIsGreenBlueOrGreyByWhatIsShort) {
    struct Case {
        UnitName unit;
        // The amounts the player holds, not the costs. Archer at level 1 needs 5 coins and 2
        // cards; Piestess needs 10 coins, 1 card and 3 crystals.
        int32_t coin, cards, crystal;
        const char* colour;
        std::string coinText;
    };
    const std::string coin5 = std::string("5") + DetailsCardCtrl::KEY_SYMBOL_COIN;
    const std::string coin10 = std::string("10") + DetailsCardCtrl::KEY_SYMBOL_COIN;
    // Missing cards or crystals give grey, whether or not coins are short too; missing coins alone
    // give blue. The coin text turns red by the coins alone, so a grey button can carry either
    // form of it.
    const Case cases[] = {
        {UnitName::archer, 12, 3, 0, "green", coin5},
        {UnitName::archer, 4, 3, 0, "blue", "<#F00>" + coin5},
        {UnitName::archer, 12, 1, 0, "grey", coin5},
        {UnitName::archer, 4, 1, 0, "grey", "<#F00>" + coin5},
        {UnitName::Piestess, 100, 5, 1, "grey", coin10},
        {UnitName::Piestess, 100, 5, 3, "green", coin10},
        {UnitName::Piestess, 9, 5, 3, "blue", "<#F00>" + coin10},
    };
    for (const Case& c : cases) {
        // All three amounts are set anew for each case, since the profile keeps them between
        // openings.
        user().coin = c.coin;
        user().Crystal = c.crystal;
        user().GetUnit(c.unit)->card = c.cards;
        Open(c.unit);
        const std::string what = EnumText::Name(c.unit) + " " + c.colour;
        // Wrapped in a string to compare the text itself and not two pointers.
        const engine::SpritePtr want = std::string(c.colour) == "green"  ? popup->sprGreen
                                       : std::string(c.colour) == "blue" ? popup->sprBlue
                                                                         : popup->sprGrey;
        // The button must carry the very sprite held by the popup, so identity is compared here.
        EXPECT_EQ(UpgradeSprite(), want) << what;
        EXPECT_EQ(Text(popup->txtCountUpgrade), c.coinText) << what;
        EXPECT_TRUE(Shown(popup->btnUpgrade)) << what;
    }
    // The Legendary card's crystal bar: held over cost, with its text.
    EXPECT_TRUE(Shown(popup->ObjCrystal));
    EXPECT_EQ(Text(popup->TxtCrystal), "3/3");
    EXPECT_FLOAT_EQ(popup->FillCrystalNeed->fillAmount(), 1.0f);
    // The background's lower edge sits at 240 with the crystal bar and at 165 without it, which
    // leaves 75 units for the bar.
    EXPECT_EQ(popup->onBackground->offsetMin(), (engine::Vector2{25, 240}));
    Open(UnitName::archer);
    EXPECT_FALSE(Shown(popup->ObjCrystal));
    EXPECT_EQ(popup->onBackground->offsetMin(), (engine::Vector2{25, 165}));
}

TEST_F(DetailsCardCtrlTest, BuyButtonFollowsTheBuyRule) {
    struct Case {
        const char* what;
        UnitName unit;
        bool isOther;
        std::vector<std::string> bought;
        bool shown;
    };
    // The button needs a Legendary unit that is neither owned nor on the ignore list, and a bought
    // pack offer. The coin pack does not count as one, and either of the two offers listed here is
    // enough.
    const Case cases[] = {
        {"shop tile, first pack bought", UnitName::Vampire, true, {"PackOffer2"}, true},
        {"collection, not found, first pack bought", UnitName::Vampire, false, {"PackOffer1"}, true},
        {"no pack bought", UnitName::Vampire, true, {"coinPack1"}, false},
        {"on the ignore list", UnitName::Piestess, true, {"PackOffer2"}, false},
        {"not Legendary", UnitName::Monk, true, {"PackOffer2"}, false},
    };
    for (const Case& c : cases) {
        // Purchases stay in the profile, so without the clear an earlier case's offer would make
        // the coin pack case show the button.
        user().buy_goods.clear();
        for (const std::string& sku : c.bought) {
            IAPData bought;
            bought.Sku = sku;
            user().buy_goods.push_back(bought);
        }
        Open(c.unit, c.isOther);
        EXPECT_EQ(Shown(popup->ButtonBuy), c.shown) << c.what;
        // Another player's card offers nothing that acts on the own collection, whatever the buy
        // rule decided.
        if (c.isOther) {
            EXPECT_FALSE(Shown(popup->btnUpgrade)) << c.what;
            EXPECT_FALSE(Shown(popup->btnSelect)) << c.what;
            EXPECT_FALSE(Shown(popup->ObjCrystal)) << c.what;
        }
    }
    // Once found, the card is the player's and the buy button goes.
    user().AddCardToUnit(UnitName::Vampire, 1);
    // PackOffer2 from the last case is still in the profile, so it is ownership that hides the
    // button now.
    Open(UnitName::Vampire);
    EXPECT_FALSE(Shown(popup->ButtonBuy));
}

TEST_F(DetailsCardCtrlTest, RewardTextRoundsTheNextLevelsShareHalfToEven) {
    // The next level's sword shares are 0.015, 0.025 and 0.035, that is 1.5%, 2.5% and 3.5%. Half
    // to even gives 2, 2 and 4; rounding halves up would give 3 for level 2.
    const std::pair<int32_t, const char*> cases[] = {{1, "+ 2%"}, {2, "+ 2%"}, {3, "+ 4%"}};
    for (const auto& [lvl, tail] : cases) {
        user().GetUnit(UnitName::archer)->lvl = lvl;
        Open(UnitName::archer);
        const std::string text = Text(popup->rewardUpgrade);
        EXPECT_TRUE(Shown(popup->rewardUpgrade)) << lvl;
        // Only the end of the text is compared. The text must be at least as long as the tail, or
        // the subtraction wraps and substr throws.
        EXPECT_EQ(text.substr(text.size() - std::string(tail).size()), tail) << lvl;
    }
    // At the last level there is no next share, so the whole text goes.
    user().GetUnit(UnitName::archer)->lvl = 4;
    Open(UnitName::archer);
    EXPECT_FALSE(Shown(popup->rewardUpgrade));
}

TEST_F(DetailsCardCtrlTest, HeroTableShowsMoraleAndTheFirstLevelRecord) {
    HeroData hero(profile_test::Parse(R"({"hero": "Arash", "rarity": "epic", "needMorale": 5,
        "description": "a hero", "data": [{"dmg": 30, "stunDur": 1.5}, {"dmg": 50}]})"));
    popup->Init(hero, false);
    Pump();
    // Hero tables have no era, role or target rows, so Table is compared in full. The 50 damage of
    // the second record must not appear in any form.
    EXPECT_EQ(Table(), (Rows{{"abilityHero_Morale", "5"}, {"abilityUnit_Damage", "30"}, {"abilityUnit_StunDur", "1.5" + S}}));
    EXPECT_EQ(Text(popup->txtRarity), "حماسی");
    EXPECT_EQ(Text(popup->txtDescription), "a hero");
    EXPECT_FALSE(Shown(popup->btnMrgLvl));
    EXPECT_FALSE(Shown(popup->btnUpgrade));

    // A needed morale of 0 drops the row instead of printing a zero.
    HeroData quiet(profile_test::Parse(R"({"hero": "Hadi", "rarity": "rare", "needMorale": 0, "data": [{"dmg": 12}]})"));
    popup->Init(quiet, true);
    Pump();
    EXPECT_EQ(Table(), (Rows{{"abilityUnit_Damage", "12"}}));
}

TEST_F(DetailsCardCtrlTest, RowsArePooledAndALateIconShowsNoUnusedRow) {
    Open(UnitName::Trapper);
    // Trapper uses three leading rows and five statistics, the eight rows expected here; the pool
    // may not grow past that later on.
    const size_t made = popup->temp.size();
    const size_t children = popup->parentAbility->transform().childCount();
    EXPECT_EQ(made, 8u);
    // Two builds in one frame: the long table's icons are still on their way when the short one
    // takes the first rows.
    popup->Init(Record(UnitName::Trapper), true, 1, false);
    // No pump stands between the two builds, so both sets of icons are requested before one can
    // arrive. Ninja needs 3 + 2 = 5 rows.
    popup->Init(Record(UnitName::Ninja), true, 1, false);
    Pump();
    EXPECT_EQ(popup->count, 5);
    EXPECT_EQ(Table().size(), 5u);
    // Rows 5 to 7 belonged to the longer table. An icon arriving for them must not switch them on
    // again.
    for (size_t i = 5; i < popup->temp.size(); ++i) EXPECT_FALSE(Shown(popup->temp[i]->gameObject())) << i;
    for (int i = 0; i < popup->count; ++i) EXPECT_TRUE(popup->temp[i]->icon->sprite()) << i;
    // A press on the card level rebuilds the table, which has to reuse the rows already made.
    popup->ClickCardLvl();
    Pump();
    EXPECT_EQ(popup->temp.size(), made);
    EXPECT_EQ(popup->parentAbility->transform().childCount(), children);
}

TEST_F(DetailsCardCtrlTest, CrystalListIsAlwaysTheLegendaryOneAndIsKept) {
    // SetUp leaves the popup built but the test wants a fresh read, so the list is emptied first.
    popup->UnitLvlCrystalNeedCollection.clear();
    Open(UnitName::archer);  // a common card read first
    EXPECT_EQ(popup->UnitLvlCrystalNeedCollection, (std::vector<int32_t>{3, 6}));
    // The list is already filled, so the changed config must not reach it; a second read would
    // give 7.
    remote->SetConfig(profile_test::Parse(R"({"unitLvlCrystalNeed_Legendary": [7]})"));
    Open(UnitName::Piestess);
    EXPECT_EQ(popup->UnitLvlCrystalNeedCollection, (std::vector<int32_t>{3, 6}));
}

TEST_F(DetailsCardCtrlTest, MissingCoinListShowsNoCostAndAGreyButtonWithOneError) {
    // The coin list for common cards is left out while the card costs stay, so the missing list is
    // the one thing wrong.
    remote->SetConfig(profile_test::Parse(R"({"unitLvlCardNeed_common": [2, 4, 10],
        "unitLvlCrystalNeed_Legendary": [3, 6]})"));
    // Plenty of coins, and archer's 3 cards cover the cost of 2, so grey cannot come from a
    // shortage.
    user().coin = 1000;
    // Opened twice on purpose: the error about the missing list is expected once, not at each
    // opening.
    Open(UnitName::archer);
    Open(UnitName::archer);
    EXPECT_EQ(Text(popup->txtCountUpgrade), "");
    EXPECT_EQ(UpgradeSprite(), popup->sprGrey);
    size_t lines = 0;
    // Filters by level and by the key's name, so unrelated log lines do not affect the count.
    for (const auto& [level, line] : log->Lines())
        if (level == engine::Log::Level::Error && line.find("unitLvlCoin_common") != std::string::npos) ++lines;
    EXPECT_EQ(lines, 1u);
}

TEST_F(DetailsCardCtrlTest, OpeningSendsTheDesignAndLoggedEvents) {
    auto events = std::make_shared<engine::DesktopEventLog>();
    // The log is installed before the analytics components are created, and the test keeps a
    // shared pointer to read what was written.
    engine::Platform::SetEventLog(events);
    scene->CreateObject("ABTestHndlr")->AddComponent<ABTestHndlr>();
    scene->CreateObject("initFlurry")->AddComponent<initFlurry>();
    Pump();
    Open(UnitName::archer);
    HeroData hero(profile_test::Parse(R"({"hero": "Arash", "rarity": "rare", "needMorale": 0, "data": [{"dmg": 1}]})"));
    // Heroes report under the same DetailUnit design event with their own name, but add nothing to
    // the event log.
    popup->Init(hero, false);
    const auto design = analytics->DesignEvents();
    // Searched for and not compared as a full list, since other parts of the menu may send design
    // events too.
    EXPECT_NE(std::find(design.begin(), design.end(), "UI:PopUp:DetailUnit:archer:Init"), design.end());
    EXPECT_NE(std::find(design.begin(), design.end(), "UI:PopUp:DetailUnit:Arash:Init"), design.end());
    // Fatal, because the next line takes the first event by index.
    ASSERT_EQ(events->events().size(), 1u);  // the hero card logs none
    const engine::Json& logged = events->events()[0];
    EXPECT_EQ(logged["name"].Text(), "PopUp");
    EXPECT_EQ(logged["parameters"]["Name_Window"].Text(), "DetailUnit");
    EXPECT_EQ(logged["parameters"]["Unit"].Text(), "archer");
    EXPECT_EQ(logged["parameters"]["Action"].Text(), "Init");
}

}  // namespace
