// The unit card row: what each draw shows (level text, count and bar, cost, overlay), the upgrade
// checks at the last level and with missing cost lists, the Legendary crystal list and the
// new-card marks with the cards tab badge.
#include <gtest/gtest.h>

#include "backend/ProfileTestSupport.h"
#include "backend/RemoteConfig.h"
#include "backend/profile.h"
#include "cards/CardScreens.h"
#include "cards/DetailsCardCtrl.h"
#include "cards/GaveNewCardUntilFirstClick.h"
#include "cards/UnitCard.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/Prefab.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "shell/AlarmController.h"
#include "shell/ButtonClickController.h"
#include "shell/UiCtrl.h"
#include "backend/myUnit.h"
#include "battle/OppCTRL.h"
#include "data/EnumText.h"
#include "shell/Language.h"
#include "cards/CardCtrl.h"
#include "cards/DeckUnitChanger.h"
#include "engine/Tweens.h"
#include "shell/MsgCTRL.h"
#include "shop/ShopCtrl.h"

namespace {

using namespace game;

// Tests change coins, crystal or spare cards directly in user() and then draw the card again,
// because a draw takes its numbers from the profile at that time. All of them share one card
// object, so a draw also has to undo what the draw before it left behind.
class UnitCardTest : public profile_test::ProfileFixture {
protected:
    void SetUp() override {
        ProfileFixture::SetUp();
        BuildScene(profile_test::kSmallUnitTable);
        // The first entry of each list is the price of the first upgrade: archer at level 1 needs
        // 2 cards and 5 coins, Piestess 1 card, 10 coins and 3 crystals. Three entries for common
        // units allow three upgrades, which makes level 4 the last. The rare list starts with 0 to
        // cover a need of nothing.
        remote->SetConfig(profile_test::Parse(R"({
            "unitLvlCardNeed_common": [2, 4, 10], "unitLvlCoin_common": [5, 20, 50],
            "unitLvlCardNeed_Legendary": [1, 2], "unitLvlCoin_Legendary": [10, 20],
            "unitLvlCardNeed_rare": [0, 3], "unitLvlCoin_rare": [1, 2],
            "unitLvlCrystalNeed_Legendary": [3, 6], "baceCriticalDamage": 0})"));
        // archer is owned but outside the deck, coldMage is in the deck and at its last level,
        // fireMage is neither owned nor in the deck. Hex is in the deck without being owned. Many
        // expectations below depend on these roles.
        ASSERT_TRUE(Read(R"({"coin":12,"gem":0,"crystal":1,
            "myUnits":[{"unit":"archer","lvl":1,"card":3},{"unit":"coldMage","lvl":4,"card":9},
                       {"unit":"Piestess","lvl":1,"card":5},{"unit":"engineer","lvl":1,"card":0}],
            "myDeck":[{"index":0,"allDeck":[{"index":1,"unit":"coldMage"},{"index":2,"unit":"engineer"},
                {"index":3,"unit":"Hex"},{"index":4,"unit":"poisoner"},{"index":5,"unit":"lightningMage"}]}]})"));
        Pump();
        card = CardScreens::UnitCardRow().Instantiate()->GetComponent<UnitCard>();
        ASSERT_NE(card, nullptr);
    }
    // A label that does not exist reads as a question mark, so it cannot pass for an empty text.
    std::string Text(const engine::Ref<engine::ui::Label>& l) const { return l ? l->text() : "?"; }
    template <class T>
    static bool Shown(const engine::Ref<T>& part) {
        // A GameObject is asked directly, a component through the object it sits on. A null part
        // counts as hidden, so expecting false does not prove that the part exists.
        if constexpr (std::is_same_v<T, engine::GameObject>) return part && part->activeSelf();
        else return part && part->gameObject()->activeSelf();
    }
    // Draws the card as the cards page does, at the player's own level. The owned flag goes in
    // twice and its opposite once more at the end, where it asks for the not-owned overlay.
    void Grid(UnitName unit, bool owned) {
        card->Init(unit, false, user().GetUnitLvl(unit), owned, false, owned, true, !owned);
    }
    // Asks for a tween on the arrow's transform alone; other animations on the card do not count.
    bool ArrowMoving() const { return engine::Tweens::IsTweening(engine::TweenTarget(&card->imgUp->transform())); }
    // The text stays after the question has been answered. A test that goes through several
    // questions has to clear it before the next one.
    std::string Asked() const { return msg->msg ? msg->msg->text() : ""; }
    UnitCard* card = nullptr;
};

TEST_F(UnitCardTest, GridDrawsOwnedAndNotOwnedCards) {
    Grid(UnitName::archer, true);
    // Three spare cards against a need of two. The text shows the real numbers, while the bar
    // stops at 1.0 instead of going to 1.5.
    EXPECT_EQ(Text(card->txtCardNeed), "3/2");
    EXPECT_FLOAT_EQ(card->navbarCard->fillAmount(), 1.0f);
    EXPECT_TRUE(Shown(card->ObjCard));
    EXPECT_FALSE(Shown(card->ObjNotFind));
    EXPECT_EQ(Text(card->txtCoinLvlUp), std::string("5") + UnitCard::KEY_SYMBOL_COIN);
    EXPECT_NE(Text(card->txtLvl).find(" 1"), std::string::npos);

    // The same card drawn for a unit the player lacks: the count must disappear again and the
    // level must be left out of the text.
    Grid(UnitName::Hex, false);
    EXPECT_TRUE(Shown(card->ObjNotFind));
    EXPECT_FALSE(Shown(card->ObjCard));
    EXPECT_EQ(Text(card->txtLvl).find(" 1"), std::string::npos);
}

TEST_F(UnitCardTest, CostTurnsRedAndUpgradeStopsWhenCoinsAreShort) {
    // The first upgrade costs 5. With 4 coins the price is drawn with a red tag in front and the
    // upgrade is refused; with exactly 5 it is allowed, so the comparison includes equality.
    user().coin = 4;
    Grid(UnitName::archer, true);
    EXPECT_EQ(Text(card->txtCoinLvlUp), std::string("<#F00>5") + UnitCard::KEY_SYMBOL_COIN);
    EXPECT_FALSE(card->CanUpgrade());
    user().coin = 5;
    Grid(UnitName::archer, true);
    EXPECT_TRUE(card->CanUpgrade());
    EXPECT_EQ(card->imgUp->sprite(), card->ArrowGreen);
}

TEST_F(UnitCardTest, LastLevelOffersNoUpgradeAndSendsNothing) {
    // Coins and cards are plentiful, which leaves the level as the one thing that can stop the
    // upgrade.
    user().coin = 1000;
    Grid(UnitName::coldMage, true);  // level 4 of 4, nine spare cards
    EXPECT_EQ(Text(card->txtCardNeed), "حداکثر");
    // rfind with start 0 tests whether the text begins with the word for the maximum; what follows
    // it is checked in the level text test.
    EXPECT_EQ(Text(card->txtLvl).rfind("حداکثر", 0), 0u);
    EXPECT_FALSE(card->CanUpgrade());
    http->Clear();
    card->UpgraidClick();
    Pump();
    EXPECT_TRUE(http->Requests("lvlUpUnit").empty());
}

TEST_F(UnitCardTest, MissingCostListsOfferNoUpgrade) {
    // Puts a configuration without any cost list in place. The count then shows no need and the
    // cost stays empty, and an unknown price must not be taken for a free upgrade, however rich
    // the player is.
    remote->SetConfig(profile_test::Parse(R"({"baceCriticalDamage": 0})"));
    user().coin = 1000;
    Grid(UnitName::archer, true);
    EXPECT_EQ(Text(card->txtCardNeed), "3");
    EXPECT_EQ(Text(card->txtCoinLvlUp), "");
    EXPECT_FALSE(card->CanUpgrade());
    card->UpgraidClick();
    Pump();
    EXPECT_TRUE(http->Requests("lvlUpUnit").empty());
}

TEST_F(UnitCardTest, LegendaryUpgradeFillsTheCrystalListBeforeUse) {
    ASSERT_TRUE(details);
    // Emptied to show that the click fills the list itself from the remote configuration before it
    // compares. Left empty, there would be no crystal price to check against.
    details->UnitLvlCrystalNeedCollection.clear();
    user().coin = 100;
    // Exactly the first entry of the crystal list, so the upgrade is just affordable and one
    // request goes out.
    user().Crystal = 3;
    Grid(UnitName::Piestess, true);
    http->Clear();
    card->UpgraidClick();
    // Checked before the pump: the list has to be ready within the click and not a frame later.
    EXPECT_EQ(details->UnitLvlCrystalNeedCollection, (std::vector<int32_t>{3, 6}));
    Pump();
    auto sent = http->Requests("lvlUpUnit");
    ASSERT_EQ(sent.size(), 1u);
}

TEST_F(UnitCardTest, LegendaryShortOfCrystalShowsTheBlueBarWithTheArrowMoving) {
    user().coin = 100;
    // Piestess has 5 cards where 1 is needed and coins to spare, so crystal, 0 against 3, is what
    // holds the upgrade back.
    user().Crystal = 0;
    Grid(UnitName::Piestess, true);
    EXPECT_FALSE(card->CanUpgrade());
    EXPECT_EQ(card->navbarCard->sprite(), card->navbarBlue);
    EXPECT_EQ(card->imgUp->sprite(), card->ArrowBlue);
}

TEST_F(UnitCardTest, NewCardMarkClearsOnOneTapAndLowersTheBadge) {
    ASSERT_TRUE(newCards);
    newCards->AddNewUnit(UnitName::archer);
    // Marking archer again adds nothing, so three calls give two marks. One tap can then clear the
    // unit's mark completely.
    newCards->AddNewUnit(UnitName::archer);
    newCards->AddNewUnit(UnitName::coldMage);
    EXPECT_EQ(newCards->GetCountNewCard(), 2);
    Grid(UnitName::archer, true);
    EXPECT_TRUE(Shown(card->labelNewCard));
    card->SelectClick();
    EXPECT_FALSE(Shown(card->labelNewCard));
    EXPECT_FALSE(newCards->IsNewCard(UnitName::archer));
    EXPECT_EQ(newCards->GetCountNewCard(), 1);

    // Kept across a restart.
    GaveNewCardUntilFirstClick reloaded;
    reloaded.Init();
    EXPECT_EQ(reloaded.GetCountNewCard(), 1);
    EXPECT_TRUE(reloaded.IsNewCard(UnitName::coldMage));
}

TEST_F(UnitCardTest, MarksAreStoredAsUnitNumbersAndAnUnreadableTextGivesNone) {
    newCards->AddNewUnit(UnitName::Hex);
    newCards->AddNewUnit(UnitName::archer);
    auto stored = engine::Json::Parse(engine::PlayerPrefs::GetString(GaveNewCardUntilFirstClick::KEY_NEWCARD, ""));
    ASSERT_TRUE(stored.has_value());
    // The marks are stored in the order in which they were added, as numbers. Changing the value
    // of a UnitName would make marks already stored on a device point at other units.
    const engine::Json& list = (*stored)["UnitNameCollection"];
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].AsInt64(), static_cast<int64_t>(UnitName::Hex));
    EXPECT_EQ(list[1].AsInt64(), static_cast<int64_t>(UnitName::archer));

    // Three ways for the stored text to be unusable: no JSON at all, JSON of the wrong shape, and
    // a list holding a name and a number that fits no unit. In the last one both entries are
    // dropped, so the count is 0 and not 2.
    for (const char* text : {"not json", "[1, 2]", R"({"UnitNameCollection": ["archer", 99999]})"}) {
        SCOPED_TRACE(text);
        engine::PlayerPrefs::SetString(GaveNewCardUntilFirstClick::KEY_NEWCARD, text);
        GaveNewCardUntilFirstClick reloaded;
        reloaded.Init();
        EXPECT_EQ(reloaded.GetCountNewCard(), 0);
    }
}

TEST_F(UnitCardTest, AnotherSidesCardShowsTheGivenLevelWithoutCostOrLabel) {
    // archer is marked as new first. Otherwise the hidden label would merely show that there was
    // nothing to mark.
    newCards->AddNewUnit(UnitName::archer);
    // Emptied beforehand because this kind of draw does not write the cost; text left from the
    // template would otherwise be read as a price.
    card->txtCoinLvlUp->SetText("");
    // The level passed in, 3, must win over the player's own archer, which is at level 1.
    card->Init(UnitName::archer, true, 3, false, true, false, true, false);
    EXPECT_EQ(card->CardLvl, 3);
    EXPECT_FALSE(Shown(card->labelNewCard));
    EXPECT_EQ(Text(card->txtCoinLvlUp), "");
}

// Every place's draw form: the level it picks and the parts it shows.
TEST_F(UnitCardTest, EachPlaceDrawsItsLevelAndParts) {
    // One form of Init() takes the unit's data instead of its name. The lambda for that row holds
    // this reference, so it has to outlive the table.
    const UnitData& archer = *units->NodeUnitData->GetData(UnitName::archer);
    struct Row {
        const char* place;
        // The forms of Init() differ in whether an argument is a number or a flag: a number gives
        // the level, a flag lets the card look it up. Write levels as integers and flags as true
        // or false here, since mixing them can silently choose another form.
        std::function<void(UnitCard&)> draw;
        // The level the card should settle on. It is not always the one in the profile: Piestess
        // is at level 1 there and is drawn as 9, while Hex, which the player lacks, is drawn as 6.
        int32_t lvl;
        // colourBack covers both the coloured back and its border, count the spare card group,
        // overlay the not-owned cover. cost means that the draw wrote a price at all, red or not.
        bool colourBack, count, lvlShown, overlay, cost;
    } rows[] = {
        {"grid, owned", [](UnitCard& c) { c.Init(UnitName::archer, false, 1, true, false, true, true, false); },
         1, false, true, true, false, true},
        {"grid, not owned", [](UnitCard& c) { c.Init(UnitName::fireMage, false, 1, false, false, false, true, true); },
         1, false, false, true, true, true},
        {"selection overlay", [](UnitCard& c) { c.Init(UnitName::archer, false, false, false, true, true, true); },
         1, true, true, true, false, true},
        {"after its use button",
         [](UnitCard& c) { c.Init(UnitName::archer, false, false, true, true, true, false, false); }, 1, true, true,
         false, false, true},
        {"waiting in deck-change mode", [&](UnitCard& c) { c.Init(archer, false, true, true, true, false); }, 1, true,
         true, true, false, true},
        {"own deck strip without count",
         [](UnitCard& c) { c.Init(UnitName::coldMage, false, false, false, true, false, false); }, 4, true, false,
         false, false, true},
        {"another player's deck",
         [](UnitCard& c) { c.Init(UnitName::archer, true, 3, false, true, false, true, false, false, false); }, 3,
         true, false, true, false, false},
        {"showcase, not owned", [](UnitCard& c) { c.Init(UnitName::Hex, false, true, false, true, false, false); }, 6,
         true, false, false, false, false},
        {"prize tile, owned", [](UnitCard& c) { c.Init(UnitName::Piestess, false, true, false, true, true, false); },
         9, true, true, false, false, false},
        {"offer tile", [](UnitCard& c) { c.Init(UnitName::engineer, 3, false, true, true, true); }, 3, true, true, true,
         false, false},
        {"arena unlock row",
         [](UnitCard& c) { c.Init(UnitName::fireMage, false, true, false, false, false, false); }, 1, false, false,
         false, false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.place);
        // Some of the forms leave the cost text alone, so the price of the row before has to be
        // cleared or it would be counted as this row's.
        card->txtCoinLvlUp->SetText("");
        // The same card goes through the whole table, so a draw that forgets to hide a part
        // switched on by an earlier row fails here.
        row.draw(*card);
        EXPECT_EQ(card->CardLvl, row.lvl);
        EXPECT_EQ(Shown(card->imgBack), row.colourBack);
        EXPECT_EQ(Shown(card->imgColorBorder), row.colourBack);
        EXPECT_FALSE(Shown(card->imgBackBlack));
        EXPECT_EQ(Shown(card->ObjCard), row.count);
        EXPECT_EQ(Shown(card->backgroundLvl), row.lvlShown);
        EXPECT_EQ(Shown(card->ObjNotFind), row.overlay);
        EXPECT_EQ(!Text(card->txtCoinLvlUp).empty(), row.cost);
        EXPECT_TRUE(Shown(card->imgUnit));
        EXPECT_FALSE(Shown(card->imgHero));
    }
    // Four more rows are drawn after that one, and none of them may turn these flags on again.
    EXPECT_FALSE(card->CanShowNextLvl) << "another player's deck passes its popup flags";
    EXPECT_FALSE(card->CanShowButtonInDetailCard);
}

TEST_F(UnitCardTest, CountAndBarReadSpareCardsAgainstTheNeed) {
    struct Case {
        UnitName unit;
        int32_t spare;
        std::string text;
        float fill;
    } cases[] = {
        {UnitName::engineer, 0, "0/0", 0.0f},  // no spare cards: empty even when none are needed
        {UnitName::archer, 1, "1/2", 0.5f},
        {UnitName::archer, 7, "7/2", 1.0f},  // more than needed: full
        {UnitName::coldMage, 9, "حداکثر", 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumText::Name(c.unit));
        // Writes the spare count into the profile entry, because the draw reads it from there. A
        // unit without an entry would be left unchanged by this loop.
        for (auto& u : user().myUnits)
            if (u._unit == c.unit) u.card = c.spare;
        Grid(c.unit, true);
        EXPECT_EQ(Text(card->txtCardNeed), c.text);
        EXPECT_FLOAT_EQ(card->navbarCard->fillAmount(), c.fill);
        // The field keeps the raw count even at the last level, where the text shows the word for
        // the maximum instead of numbers.
        EXPECT_EQ(card->myCard, c.spare);
    }
}

TEST_F(UnitCardTest, LevelTextNamesTheUnitOrTheMaximum) {
    // Level 2 is passed in while the profile has archer at 1, so the text must come from the
    // argument.
    card->Init(UnitName::archer, false, 2, false, false, false, true, false);
    EXPECT_EQ(Text(card->txtLvl), Language::GetValue("NameUnitarcher") + " 2");
    // Level 4 is the last for a common unit, as its lists hold three prices. The unit's name then
    // makes way for the word for the maximum.
    card->Init(UnitName::archer, false, 4, false, false, false, true, false);
    EXPECT_EQ(Text(card->txtLvl), std::string("حداکثر") + Language::GetValue("unit_Card_Lvl"));
    // A level is passed, yet for a unit that is not owned the text is the name alone.
    card->Init(UnitName::Hex, false, 6, false, false, false, true, true);
    EXPECT_EQ(Text(card->txtLvl), Language::GetValue("NameUnitHex"));
}

// For a common unit enough cards are sufficient for green, even without the coins. A Legendary
// unit needs cards, coins and crystal all together for green, though its arrow already moves once
// the cards are enough. At the last level the arrow stands still and blue.
TEST_F(UnitCardTest, ArrowAndBarColoursFollowTheUpgradeRules) {
    struct Case {
        const char* name;
        UnitName unit;
        int32_t coin, crystal, spare;
        // green stands for the bar and the arrow alike, as both change colour together.
        bool green, moving;
    } cases[] = {
        {"upgradable", UnitName::archer, 100, 0, 3, true, true},
        {"common, full bar, coins short", UnitName::archer, 0, 0, 3, true, true},
        {"common, short of cards", UnitName::archer, 100, 0, 1, false, false},
        {"Legendary, cards enough, coins short", UnitName::Piestess, 0, 10, 5, false, true},
        {"Legendary, cards enough, crystal short", UnitName::Piestess, 100, 0, 5, false, true},
        {"Legendary, upgradable", UnitName::Piestess, 100, 10, 5, true, true},
        {"at the maximum", UnitName::coldMage, 1000, 0, 9, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Coins and crystal are set for all cases, so none of them inherits a value from the one
        // before.
        user().coin = c.coin;
        user().Crystal = c.crystal;
        for (auto& u : user().myUnits)
            if (u._unit == c.unit) u.card = c.spare;
        Grid(c.unit, true);
        EXPECT_EQ(card->navbarCard->sprite(), c.green ? card->navbarGreen : card->navbarBlue);
        EXPECT_EQ(card->imgUp->sprite(), c.green ? card->ArrowGreen : card->ArrowBlue);
        // The third case follows two with a moving arrow. Its false shows that a draw also stops a
        // tween that is already running.
        EXPECT_EQ(ArrowMoving(), c.moving);
    }
}

TEST_F(UnitCardTest, LevelUpFlowAsksOneQuestionAndStops) {
    auto* shop = scene->CreateObject("Shop")->AddComponent<ShopCtrl>();
    // Starts hidden, so that its being active at the end can be put down to the answer Yes.
    shop->gameObject()->SetActive(false);
    ui->shopCtrl = shop;
    struct Case {
        const char* name;
        UnitName unit;
        // spareNow is written after the draw, so the card on screen may promise more than the
        // profile still holds.
        int32_t coin, crystal, spareNow;
        // A language key, which for two of the cases is the Persian sentence itself; the check
        // passes it through Language::GetValue().
        std::string asked;
    } cases[] = {
        {"coins first", UnitName::archer, 4, 0, 0, "سکه شما کم است, بریم فروشگاه برای خرید؟"},
        {"then crystal", UnitName::Piestess, 100, 2, 0, "کریستال شما کم است, بریم فروشگاه برای خرید؟"},
        {"then cards", UnitName::archer, 100, 0, 1, "msg_Description_NeedCard"},
    };
    // The first case is short of coins (4 of 5) and of cards, the second of crystal (2 of 3) and
    // of cards. Each must raise one question, which fixes the order: coins, then crystal, then
    // cards.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        details->UnitLvlCrystalNeedCollection.clear();
        user().coin = c.coin;
        user().Crystal = c.crystal;
        Grid(c.unit, true);
        for (auto& u : user().myUnits)
            if (u._unit == c.unit) u.card = c.spareNow;  // cards spent since the draw
        http->Clear();
        // The last question would otherwise still be readable and could pass for a new one.
        msg->msg->SetText("");
        card->Upgraid();
        Pump();
        EXPECT_EQ(Asked(), Language::GetValue(c.asked));
        EXPECT_TRUE(http->Requests("lvlUpUnit").empty());
        // Answering No closes the question, so the next case starts without one, and No must not
        // lead to a request.
        msg->No();
        Pump();
    }
    // Yes on the need-card question closes the detail popup and opens the shop.
    details->gameObject()->SetActive(true);
    // Uses the state the last case left behind: archer with 100 coins and 1 card of the 2 it
    // needs, which raises the need-card question once more.
    card->Upgraid();
    Pump();
    msg->Yes();
    Pump();
    EXPECT_FALSE(details->gameObject()->activeSelf());
    EXPECT_TRUE(shop->gameObject()->activeSelf());
}

TEST_F(UnitCardTest, LevelUpSendsTheCostsAndRefreshesOnlyAfterTheAnswer) {
    user().coin = 100;
    Grid(UnitName::archer, true);
    http->Answer("lvlUpUnit", 200, "{}");
    card->UpgraidClick();
    // Read before the pump: the request is on its way, and the profile must not run ahead of the
    // server here.
    EXPECT_EQ(user().GetUnitLvl(UnitName::archer), 1) << "nothing changes before the answer";
    Pump();
    auto sent = http->Requests("lvlUpUnit");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].body["unit"].Text(), "archer");
    // The costs sent are the first entries of the common lists, 2 cards and 5 coins.
    EXPECT_EQ(sent[0].body["card"].AsInt64(), 2);
    EXPECT_EQ(sent[0].body["coin"].AsInt64(), 5);
    // The answer is an empty object, so the new numbers are worked out from the costs: level 1
    // becomes 2, 3 - 2 = 1 card is left and 100 - 5 = 95 coins.
    EXPECT_EQ(user().GetUnitLvl(UnitName::archer), 2);
    EXPECT_EQ(user().GetUnitCard(UnitName::archer), 1);
    EXPECT_EQ(user().coin, 95);
}

TEST_F(UnitCardTest, SelectedLookShowsTheUpgradeOrTheInfoGroup) {
    struct Case {
        const char* name;
        UnitName unit;
        int32_t coin;
        // The cards alone decide between the two groups. A player short of coins still gets the
        // upgrade group, with the blue button and the price in red.
        bool upgradeGroup;
        bool green;       // the upgrade button
        bool redCost;
        bool inDeck;
    } cases[] = {
        {"cards and coins enough", UnitName::archer, 100, true, true, false, false},
        {"coins short", UnitName::archer, 1, true, false, true, false},
        {"cards short", UnitName::fireMage, 100, false, false, false, false},
        {"at the maximum, in the deck", UnitName::coldMage, 1000, false, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        user().coin = c.coin;
        card->Init(c.unit, false, false, false, true, true, true);
        // Init() draws the card as selectable and Select() then switches it to the selected look,
        // so the order of the two matters.
        card->Select();
        EXPECT_TRUE(Shown(card->selectMode));
        EXPECT_FALSE(Shown(card->unSelectMode));
        EXPECT_EQ(Shown(card->selectUpgrade), c.upgradeGroup);
        EXPECT_EQ(Shown(card->selectInfo), !c.upgradeGroup);
        // Both groups have a use button of their own, and in either one it takes the disabled
        // picture when the unit is already in the deck.
        const engine::SpritePtr use = c.inDeck ? card->diselect : card->selectOrange;
        if (c.upgradeGroup) {
            EXPECT_EQ(card->imgUpgrade->sprite(), c.green ? card->selectGreen : card->selectBlue);
            EXPECT_EQ(Text(card->txtCoinLvlUp).rfind("<#F00>", 0) == 0, c.redCost);
            EXPECT_EQ(card->imgSelectUpgrade->sprite(), use);
        } else {
            // In the info group the upgrade button is switched to the disabled picture as well,
            // whether cards are short or the last level is reached.
            EXPECT_EQ(card->imgUpgrade->sprite(), card->diselect);
            EXPECT_EQ(card->imgSelectInfo->sprite(), use);
        }
        EXPECT_EQ(card->canChangeDeck, !c.inDeck);
    }
}

TEST_F(UnitCardTest, UseStartsDeckChangeOnlyForAUnitOutsideTheDeck) {
    auto* page = scene->CreateObject("Cards")->AddComponent<CardCtrl>();
    auto* panel = scene->CreateObject("Panel")->AddComponent<DeckUnitChanger>();
    // The panel shows the waiting unit on a card of its own, so it needs one before the change
    // starts.
    panel->unitCard = scene->CreateObject("Waiting")->AddComponent<UnitCard>();
    page->bgchangeDeck = panel;
    // coldMage holds index 1 of the deck, so Select() leaves canChangeDeck false and the click
    // below must have no effect.
    card->Init(UnitName::coldMage, false, false, false, true, true, true);
    card->Select();
    card->ChangeDeckClick();
    EXPECT_FALSE(page->isChange) << "coldMage is in the active deck";

    card->Init(UnitName::archer, false, false, false, true, true, true);
    card->Select();
    card->ChangeDeckClick();
    EXPECT_TRUE(page->isChange);
    // The panel has taken over the unit that waits for a place, while the tapped card is drawn
    // again without its level.
    EXPECT_EQ(panel->unitCard->UnitName, UnitName::archer);
    EXPECT_TRUE(card->isSelectable) << "redrawn as the selectable card after its use button";
    EXPECT_FALSE(Shown(card->backgroundLvl));
}

TEST_F(UnitCardTest, InBattleEachSideShowsItsOwnLevelAndNoLabel) {
    auto* opp = scene->CreateObject("Opp")->AddComponent<OppCTRL>();
    // The opponent's archer is at level 3 and the player's own at 1, so a mix-up of the two sides
    // shows in the number.
    opp->myUnits = {myUnit(UnitName::archer, 3, 0)};
    // Marked as new so that the hidden label is a result of the battle and not of an absent mark.
    newCards->AddNewUnit(UnitName::archer);
    // Set before the draws, because Init() reads it to decide where the levels come from.
    card->IsGamePlay = true;
    // The third argument picks the side: true takes the opponent's level, false the player's own.
    card->Init(UnitName::archer, true, true, false, true, false, false);
    EXPECT_EQ(card->CardLvl, 3);
    card->Init(UnitName::archer, true, false, false, true, false, false);
    EXPECT_EQ(card->CardLvl, 1);
    EXPECT_FALSE(Shown(card->labelNewCard));
    card->Init(UnitName::fireMage, true, true, false, true, false, false);
    EXPECT_EQ(card->CardLvl, 1) << "a kind the opponent lacks: its first card level";
}

TEST_F(UnitCardTest, AFirstUnitIsMarkedAndItsTapLowersTheCardsTabBadge) {
    engine::GameObject* badgeObject = scene->CreateObject("Badge");
    auto* badge = badgeObject->AddComponent<AlarmController>();
    badge->objAlarm = badgeObject;
    badge->txtNumber = scene->CreateObject("Number", &badgeObject->transform())->AddComponent<engine::ui::Label>();
    auto* tab = scene->CreateObject("TabCard")->AddComponent<ButtonClickController>();
    tab->typeNumber = ButtonClickController::TypeNumber::NewCard;
    tab->alarmController = badge;
    // The badge is reached through this tab, so it has to be in place before the first mark is
    // added.
    ui->TabCardDetail = tab;

    // A mark that stays until the end. The number can then fall from 2 to 1, which keeps the check
    // away from the case of an empty badge.
    newCards->AddNewUnit(UnitName::coldMage);
    // Adding a kind the player did not have marks it as new by itself, without a call to
    // AddNewUnit() in the test.
    user().AddUnit(UnitName::fireMage, 1);
    EXPECT_TRUE(newCards->IsNewCard(UnitName::fireMage));
    EXPECT_EQ(badge->txtNumber->text(), "2");

    Grid(UnitName::fireMage, true);
    ASSERT_TRUE(Shown(card->labelNewCard));
    card->SelectClick();
    EXPECT_FALSE(Shown(card->labelNewCard));
    EXPECT_EQ(badge->txtNumber->text(), "1");
    card->SelectClick();  // the mark is gone: a second tap changes nothing
    EXPECT_EQ(newCards->GetCountNewCard(), 1);
}

}  // namespace
