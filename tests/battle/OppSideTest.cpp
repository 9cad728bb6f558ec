// The opponent side: its deck from the match set-up (starter decks, hard-bot levels, tournament
// levels, copies of what it is given), the action records it carries out on its board (spawns,
// merges, power-ups, the loss), refused records, and its hearts.
#include <gtest/gtest.h>

#include "backend/RemoteConfig.h"
#include "battle/BoardFixture.h"
#include "battle/NetworkData.h"
#include "battle/UnitManaLevel.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "shell/Authorization.h"
#include "support/JsonText.h"

using namespace game;

namespace {

using T = TaskNwtworkType;

class OppSideTest : public test::BoardFixture {
protected:
    // The base set-up runs first because the objects here are added to its scene. A play count of
    // 10 lies past the counts 0 to 5, for which SetData would put a starter deck in place of the
    // given one. The three prices are those the power-up test spends.
    void SetUp() override {
        BoardFixture::SetUp();
        auth = scene.CreateObject("Authorization")->AddComponent<Authorization>();
        auth->user.myMetaData._playCount = 10;
        config = scene.CreateObject("RemoteConfig")->AddComponent<RemoteConfig>();
        config->SetConfig(test::Parse(R"({"lvlUpInGameMana": [20, 40, 80]})"));
        StartPlayer(kDeck);
        StartOpp(kDeck);
    }
    // Each call raises id before using it, so the records are numbered 1, 2, 3 and so on within a
    // test. They are built by the static GetData and leave the number of the side's own record
    // builder alone, which other tests check.
    void Run(T type, NetworkData::Text data, NetworkData::Text value = std::nullopt,
             NetworkData::Text content = std::nullopt) {
        opp->RunNetworkTask(NetworkData::GetData(++id, type, std::move(data), std::move(value), std::move(content)));
    }
    static std::vector<UnitName> Kinds(const std::vector<DeckNode>& slots) {
        std::vector<UnitName> out;
        for (const DeckNode& s : slots) out.push_back(s._unit);
        return out;
    }
    static std::vector<int32_t> Levels(const std::vector<DeckNode>& slots) {
        std::vector<int32_t> out;
        for (const DeckNode& s : slots) out.push_back(s.lvl);
        return out;
    }
    // Cards at exactly that card level.
    static std::vector<myUnit> Cards(const std::vector<UnitName>& kinds, int32_t lvl) {
        // The cards follow the order of kinds, so a card and the deck slot built from the same
        // list share an index.
        std::vector<myUnit> out(kinds.size());
        for (size_t i = 0; i < kinds.size(); ++i) {
            out[i]._unit = kinds[i];
            out[i].lvl = lvl;
            out[i].IsFixed = true;
        }
        return out;
    }

    Authorization* auth = nullptr;
    RemoteConfig* config = nullptr;
    int32_t id = 0;
};

// The first spawn costs 10 and leaves 90 mana, and the price of the next one rises to 20. The unit
// must land on the opponent's board only, so the player's list is checked as well.
TEST_F(OppSideTest, ASpawnRecordPlacesTheKindOnTheCellAndPaysTheSpawnPrice) {
    Run(T::UnitSpawn, "fireMage", "7");
    Unit* made = opp->FindUnit(7);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->UnitName(), UnitName::fireMage);
    EXPECT_FALSE(made->IsPlayer);
    EXPECT_EQ(oppMana->GetEnergy(), 90);
    EXPECT_EQ(opp->GetEnergyNeedSpawn(), 20);
    EXPECT_TRUE(PlayerUnits().empty());
    EXPECT_EQ(opp->GetCountOfUnit(UnitName::fireMage), 1);
    EXPECT_EQ(opp->GetUnitsInGround(UnitName::fireMage), (std::vector<Unit*>{made}));
}

// A refused record must change nothing: not the board, not the mana and not the spawn price. A
// price that rose on a refusal would make later spawns cost more than they should.
TEST_F(OppSideTest, ASpawnRecordForNoUnitKindNoCellOrATakenCellIsIgnoredBeforeAnythingIsPaid) {
    Run(T::UnitSpawn, "archer", "5");
    // Taken after the one good spawn, so the refused records below are measured against a side
    // that has already paid once.
    const int32_t manaBefore = oppMana->GetEnergy();
    struct Case {
        NetworkData::Text data, value;
    };
    // Cell 5 is taken, 0, 16 and -1 are off the board, and "x", "7 " with its trailing space and
    // null are not cell numbers. Kind names must match in case, and neither None nor a number
    // passes as a kind.
    const Case cases[] = {{"archer", "5"},  {"archer", "0"},   {"archer", "16"},   {"archer", "-1"},
                          {"archer", "x"},  {"archer", "7 "},  {"archer", std::nullopt}, {"Archer", "6"},
                          {"None", "6"},    {"999", "6"},      {std::nullopt, "6"}, {"", "6"}};
    for (const Case& c : cases) {
        Run(T::UnitSpawn, c.data, c.value);
        EXPECT_EQ(OppUnits().size(), 1u) << c.data.value_or("(null)") << " on " << c.value.value_or("(null)");
    }
    EXPECT_EQ(oppMana->GetEnergy(), manaBefore);
    EXPECT_EQ(opp->GetEnergyNeedSpawn(), 20);
    EXPECT_EQ(opp->FindUnit(5)->UnitName(), UnitName::archer);
    EXPECT_TRUE(log.Contains("cell 5 is taken")) << log.Text();
}

// The result stands on the target's cell, one merge level higher: two units of level 1 on cells 2
// and 9 leave a single unit of level 2 on cell 9.
TEST_F(OppSideTest, AMergeRecordMergesTheDraggedUnitIntoTheTargetOnce) {
    SpawnOpp(UnitName::archer, 2, 1);
    SpawnOpp(UnitName::archer, 9, 1);
    Run(T::UnitMerge, "2", "9");
    EXPECT_EQ(opp->FindUnit(2), nullptr);
    Unit* made = opp->FindUnit(9);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->lvlMerge, 2);
    EXPECT_EQ(OppUnits().size(), 1u);

    // Different kinds: both stay as they were, and the second request is refused again.
    Unit* a = SpawnOpp(UnitName::archer, 3);
    Unit* b = SpawnOpp(UnitName::fireMage, 4);
    Run(T::UnitMerge, "3", "4");
    // The same pointers are expected, so a refused merge may not remove the units and build equal
    // ones in their place.
    EXPECT_EQ(opp->FindUnit(3), a);
    EXPECT_EQ(opp->FindUnit(4), b);
    EXPECT_EQ(a->lvlMerge, 0);
    // Cells without units, or no cells at all.
    for (auto [from, to] : {std::pair{"1", "3"}, {"3", "1"}, {"x", "3"}, {"3", ""}}) Run(T::UnitMerge, from, to);
    // The three are the merged unit on cell 9 and the two of different kinds on cells 3 and 4.
    EXPECT_EQ(OppUnits().size(), 3u);
}

// The record's content names the kind of the new unit, in place of the kind of the two merged. The
// merge level still goes up by one, here from 0 to 1.
TEST_F(OppSideTest, AMergeRecordWithAKindCreatesThatKind) {
    SpawnOpp(UnitName::coldMage, 1);
    SpawnOpp(UnitName::coldMage, 4);
    Run(T::UnitMergeSetType, "1", "4", "Rogue");
    ASSERT_NE(opp->FindUnit(4), nullptr);
    EXPECT_EQ(opp->FindUnit(4)->UnitName(), UnitName::Rogue);
    EXPECT_EQ(opp->FindUnit(4)->lvlMerge, 1);

    SpawnOpp(UnitName::coldMage, 7);
    SpawnOpp(UnitName::coldMage, 10);
    // Two refusals on the same pair of units: first the kind is unknown, then the target cell 13
    // is empty. Both units must still be there afterwards, since a merge that removed the dragged
    // unit before checking would lose it.
    Run(T::UnitMergeSetType, "7", "10", "NoSuchKind");
    Run(T::UnitMergeSetType, "7", "13", "Rogue");
    EXPECT_EQ(opp->FindUnit(7)->UnitName(), UnitName::coldMage);
    EXPECT_EQ(opp->FindUnit(10)->UnitName(), UnitName::coldMage);
}

TEST_F(OppSideTest, APowerUpRecordPressesTheKindsLevelUpButtonOnceItCanBePressed) {
    Unit* before = SpawnOpp(UnitName::archer, 1);  // the side has spawned: the price is no longer 10
    // Enough for the three steps of 20, 40 and 80, which take 140 and leave 10, so the fourth
    // press fails for lack of mana.
    oppMana->Set(150);
    auto* button = dynamic_cast<UnitManaLevel*>(opp->GetCardMana(UnitName::archer));
    ASSERT_NE(button, nullptr);
    // The price shown is that of the next step, so at level 0 it is the first entry of the
    // configured list.
    EXPECT_EQ(opp->GetEnergyNeedPowerup(UnitName::archer), 20);
    EXPECT_EQ(opp->GetPowerLvlUnit(UnitName::archer), 0);

    // Costs 20, 40, 80 for the kind's levels; the unit table gives the archer four.
    for (int32_t expected : {1, 2, 3}) {
        Run(T::UnitPowerup, "archer");
        EXPECT_EQ(opp->GetUnitManaLvl(UnitName::archer), expected);
    }
    EXPECT_EQ(oppMana->GetEnergy(), 150 - 20 - 40 - 80);
    // A power-up belongs to the kind, so it also reaches a unit that was on the board before the
    // button was pressed.
    EXPECT_EQ(before->lvlMana, 3);
    Run(T::UnitPowerup, "archer");  // 10 mana left, 80 needed
    EXPECT_EQ(opp->GetUnitManaLvl(UnitName::archer), 3);
    Unit* later = SpawnOpp(UnitName::archer, 2);
    EXPECT_EQ(later->lvlMana, 3) << "units spawned later take the level";

    // With 500 mana the price cannot be the reason for a refusal. What stops these two records is
    // that Monk has no button in this deck and that the other name is no kind at all.
    oppMana->Set(500);
    Run(T::UnitPowerup, "Monk");  // no button of that kind
    Run(T::UnitPowerup, "nonsense");
    EXPECT_EQ(oppMana->GetEnergy(), 500);
    EXPECT_EQ(match->Player->GetUnitLevelMana(UnitName::archer), 0) << "the player's side is untouched";
}

// The same record works in the test above, where a unit was spawned first. Mana is set far above
// the first price of 20, so the missing spawn is the only thing left to hold the button back.
TEST_F(OppSideTest, NoDeckButtonCanBePressedBeforeTheSidesFirstSpawn) {
    oppMana->Set(500);
    Run(T::UnitPowerup, "archer");
    EXPECT_EQ(opp->GetUnitManaLvl(UnitName::archer), 0);
    EXPECT_EQ(oppMana->GetEnergy(), 500);
}

TEST_F(OppSideTest, TheLossRecordAndTheLastHeartEndTheMatchAsThePlayersWin) {
    // One icon for each of the three hearts, in order, since DecHeart darkens them by index.
    for (int i = 0; i < 3; ++i)
        opp->imgHeart.emplace_back(scene.CreateObject("Heart")->AddComponent<engine::ui::Image>());
    // Going from 3 hearts to 2 darkens the icon at index 2, the number of hearts left.
    opp->DecHeart(1);
    EXPECT_EQ(opp->heart, 2);
    EXPECT_EQ(opp->imgHeart[2]->color(), engine::Color::black()) << "the last icon goes dark first";
    EXPECT_EQ(opp->imgHeart[1]->color(), engine::Color::white());
    EXPECT_TRUE(match->isGamePlay);
    // Taking zero hearts is accepted and changes nothing.
    opp->DecHeart(0);
    EXPECT_EQ(opp->heart, 2);

    // Five from the two that are left would give -3. The count stops at 0 instead, every icon goes
    // dark and the match ends.
    opp->DecHeart(5);
    EXPECT_EQ(opp->heart, 0);
    for (const auto& icon : opp->imgHeart) EXPECT_EQ(icon->color(), engine::Color::black());
    EXPECT_FALSE(match->isGamePlay);
    EXPECT_TRUE(match->isEndGamePlay);
    EXPECT_TRUE(match->winPlayer);
    EXPECT_EQ(opp->NetworkData.Id(), 1) << "the loss went through the record builder";

    // Refresh brings back the full three hearts and the white icons. It is called here after the
    // match has already ended.
    opp->Refresh();
    EXPECT_EQ(opp->heart, 3);
    EXPECT_EQ(opp->imgHeart[0]->color(), engine::Color::white());
}

// Hero ability and enemy kill records are taken without ending the match, even with null data. The
// loss record ends it at once, with no heart taken beforehand.
TEST_F(OppSideTest, ALossRecordFromTheBotEndsTheMatch) {
    Run(T::UseHeroAbility, std::nullopt);
    Run(T::EnemyKill, std::nullopt);
    EXPECT_TRUE(match->isGamePlay);
    Run(T::Loss, "OOP", "false");
    EXPECT_FALSE(match->isGamePlay);
    EXPECT_TRUE(match->winPlayer);
}

// Play counts 0 to 5 pick the starter deck at that index and ignore the deck passed in, while 6
// and 7 keep it. With the last argument true, as for a tournament, the passed deck is kept at
// every count.
TEST_F(OppSideTest, TheFirstSixMatchesPlayTheStarterDeckOfThePlayCount) {
    // None of these kinds occurs in a starter deck, so a mix of the two sources would show up in
    // the comparison.
    const std::vector<UnitName> found = {UnitName::Monk, UnitName::Tesla, UnitName::Hex, UnitName::Ninja,
                                         UnitName::Vampire};
    using U = UnitName;
    // Indexed by play count. The first two entries are equal, so the counts 0 and 1 give the same
    // deck.
    const std::vector<std::vector<UnitName>> starters = {
        {U::archer, U::coldMage, U::fireMage, U::poisoner, U::lightningMage},
        {U::archer, U::coldMage, U::fireMage, U::poisoner, U::lightningMage},
        {U::archer, U::coldMage, U::magicCauldron, U::poisoner, U::lightningMage},
        {U::archer, U::magicCauldron, U::fireMage, U::poisoner, U::reaper},
        {U::Rogue, U::magicCauldron, U::fireMage, U::poisoner, U::reaper},
        {U::archer, U::coldMage, U::fireMage, U::alchemist, U::Rogue}};
    for (int32_t playCount = 0; playCount <= 7; ++playCount) {
        auth->user.myMetaData._playCount = playCount;
        opp->SetData(Cards(found, 1), MatchScene::MakeDeck(found), false);
        const std::vector<UnitName>& expected = playCount <= 5 ? starters[static_cast<size_t>(playCount)] : found;
        EXPECT_EQ(Kinds(opp->GetUnitsDeck()), expected) << "play count " << playCount;
        // Slots are asked for by a number that starts at 1, so 1 is the first card and 6 is past
        // the end of a deck of five, which gives null.
        EXPECT_EQ(opp->GetUnitAsDeck(1)->_unit, expected[0]);
        opp->SetData(Cards(found, 1), MatchScene::MakeDeck(found), true);
        EXPECT_EQ(Kinds(opp->GetUnitsDeck()), found) << "a tournament mirror, play count " << playCount;
    }
    EXPECT_EQ(opp->GetUnitAsDeck(6), nullptr);
    // The deck left by the last round of the loop is the passed one, so Ninja is in it and archer,
    // a starter kind, is not.
    EXPECT_TRUE(opp->IsCheckUnitInDeck(UnitName::Ninja));
    EXPECT_FALSE(opp->IsCheckUnitInDeck(UnitName::archer));
}

// CountMaxCharecter says how many slots, from the front, are raised to 15. Above 3000 cups SetData
// sets it to 3. At 3000 or less it keeps the value it finds, so an earlier value still takes
// effect.
TEST_F(OppSideTest, OnHardTheLeadingCardsPlayAtLevelFifteenOnceThePlayerPassedThreeThousandCups) {
    const std::vector<UnitName> kinds = {UnitName::Monk, UnitName::Tesla, UnitName::Hex, UnitName::Ninja,
                                         UnitName::Vampire};
    opp->difficulty = Difficulty::hard;
    struct Case {
        int32_t cup;
        int32_t sceneCount;  // the scene's value before the set-up
        std::vector<int32_t> levels;
        int32_t countAfter;
    };
    // For example, 3000 cups with a count of 1 raises just the first slot, and 3001 cups with a
    // count of 0 sets the count to 3 and raises three slots. The limit is strict: 3000 itself does
    // not set the count.
    const Case cases[] = {
        {3000, 0, {4, 4, 4, 4, 4}, 0},
        {3000, 1, {15, 4, 4, 4, 4}, 1},
        {3001, 0, {15, 15, 15, 4, 4}, 3},
        {3000, 3, {15, 15, 15, 4, 4}, 3},  // kept from an earlier set-up above 3000
    };
    for (const Case& c : cases) {
        auth->user.Cup = c.cup;
        opp->CountMaxCharecter = c.sceneCount;
        const std::vector<myUnit> cards = Cards(kinds, 4);
        opp->SetData(cards, MatchScene::MakeDeck(kinds), false);
        EXPECT_EQ(Levels(opp->GetUnitsDeck()), c.levels) << "cup " << c.cup << ", scene " << c.sceneCount;
        EXPECT_EQ(opp->CountMaxCharecter, c.countAfter);
        // The level looked up by kind must agree with the raised slot, not with the card, which is
        // still at 4.
        EXPECT_EQ(opp->GetUnitLvl(UnitName::Monk), c.levels[0]);
        for (const myUnit& card : cards) EXPECT_EQ(card.lvl, 4) << "the caller's cards stay";
    }

    opp->difficulty = Difficulty::normal;
    // A count of 3 is left standing on purpose: on normal difficulty it must have no effect, and
    // all slots keep the card level 4.
    opp->CountMaxCharecter = 3;
    opp->SetData(Cards(kinds, 4), MatchScene::MakeDeck(kinds), false);
    EXPECT_EQ(Levels(opp->GetUnitsDeck()), (std::vector<int32_t>{4, 4, 4, 4, 4}));
}

// SetTournament writes LvlTournament over the slot levels that SetData has just filled in. On hard
// it skips the first two slots, which keep their card level: 4, 4, 9, 9, 9.
TEST_F(OppSideTest, ATournamentGivesEverySlotItsLevelButTheFirstTwoOnHard) {
    const std::vector<UnitName> kinds = {UnitName::Monk, UnitName::Tesla, UnitName::Hex, UnitName::Ninja,
                                         UnitName::Vampire};
    match->LvlTournament = 9;
    for (Difficulty d : {Difficulty::normal, Difficulty::hard}) {
        opp->difficulty = d;
        // Run again for each difficulty, because it puts the slots back to 4. Otherwise the nines
        // from the normal round would still be in the first two slots on hard.
        opp->SetData(Cards(kinds, 4), MatchScene::MakeDeck(kinds), true);
        opp->SetTournament();
        const std::vector<int32_t> expected =
            d == Difficulty::hard ? std::vector<int32_t>{4, 4, 9, 9, 9} : std::vector<int32_t>{9, 9, 9, 9, 9};
        EXPECT_EQ(Levels(opp->GetUnitsDeck()), expected);
    }
}

// The side writes levels into its deck, so it must own that deck. If it shared the caller's slots,
// setting up the opponent would change the deck of the player it mirrors.
TEST_F(OppSideTest, TheSideWorksOnCopiesOfTheDeckAndCardsItIsGiven) {
    Deck players = MatchScene::MakeDeck(kDeck);
    std::vector<myUnit> cards = Cards(kDeck, 2);
    opp->SetData(cards, players, true);
    opp->SetDeck(players);
    opp->Init(false);
    // MakeDeck leaves the slot levels at 0, so any other number here would mean that the side
    // wrote into the caller's deck.
    EXPECT_EQ(Levels(players.allDeck), (std::vector<int32_t>{0, 0, 0, 0, 0})) << "the given deck is not written";
    EXPECT_NE(opp->GetUnitsDeck()[0].lvl, 0);
    // The copy must hold in this direction too after the set-up: a change made in the side's deck
    // may not reach the caller's slots.
    opp->myDeck.allDeck[0]._unit = UnitName::Monk;
    EXPECT_EQ(players.allDeck[0]._unit, UnitName::archer);
}

// Each debug move takes one number from the side's own record builder: 1 and 2 for the spawns, 3
// for the merge and 4 for the power-up. A record refused on the way would be logged as dropped,
// which the last check rules out.
TEST_F(OppSideTest, TheDebugMovesGoThroughTheRecordsTextForm) {
    SpawnOpp(UnitName::archer, 1);
    SpawnOpp(UnitName::archer, 2);
    // Plenty for two spawns and a power-up, so no move is held back by its price.
    oppMana->Set(1000);
    opp->TestSendDataSpawn();
    opp->TestSendDataSpawn();
    ASSERT_EQ(OppUnits().size(), 4u);
    EXPECT_EQ(opp->NetworkData.Id(), 2);
    opp->TestSendDataMerge();  // the first pair of one kind from the front of the list
    // The two archers placed by hand come first in the list, so the merge takes them, from cell 1
    // into cell 2, whatever kinds the two spawns produced.
    EXPECT_EQ(opp->FindUnit(1), nullptr);
    ASSERT_NE(opp->FindUnit(2), nullptr);
    EXPECT_EQ(opp->FindUnit(2)->lvlMerge, 1);
    opp->TestSendDataUpwerup();
    EXPECT_EQ(opp->NetworkData.Id(), 4);
    EXPECT_FALSE(log.Contains("dropped")) << log.Text();
}

}  // namespace
