// The designer data records (interface data and core battle data): their lookups and fallbacks,
// and the shipped assets, which must load without a single error.
#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>

#include "ai/StikerUsePersonality.h"
#include "data/DSOUi.h"
#include "data/EnumText.h"
#include "data/JsonNode.h"
#include "data/NodeBaseGamePlay.h"
#include "engine/Json.h"
#include "support/LogCapture.h"
#include "support/JsonText.h"

using namespace game;
using engine::Json;

namespace {

using test::Parse;

// Asks each lookup for a listed key and for one that is not listed. The fallback differs between
// lookups, and some callers get the first entry while others get the last, so each one is pinned
// separately.
TEST(DesignerRecordsTest, InterfaceLookupsAndTheirFallbacks) {
    // The first and last entries differ in each table, so a wrong fallback gives a different
    // answer. The keys of the keyed tables are JSON text that must be read back as numbers ("1")
    // or enum member names ("Wood").
    Json js = Parse(R"({
        "CoreArenaData": [{"Index": 1, "Name": "a1", "Icon": "Arena[1]"}, {"Index": 2, "Name": "a2", "Icon": "Arena[2]"}],
        "CoreLeagueData": [{"Index": 1, "Name": "l1", "Icon": "League[1]"}, {"Index": 2, "Name": "l2", "Icon": "League[2]"}],
        "CoreRoadTrophy": {"ArenaBackReward": {"1": "Back[1]", "2": "Back[2]"}},
        "CoreAchievementData": {"Parametr": {"TopLeague1St": "Badge[1]", "TopLeague2St": "Badge[2]"}},
        "CoreChest": {"ChestSpriteCollection": {"Wood": "Chest[Wood]", "Gold": "Chest[Gold]"}},
        "CoreHeroData": {"nameHeroCollection": {"Trainer": "مربی", "Arash": "آرش"}},
        "CoreGrayColor": {"DeActiveColor": "#FF000080"}})");
    // The braces matter: with parentheses this would declare a function taking a JsonNode named
    // js.
    DSOUi ui{JsonNode(js)};
    // The arena icon falls back to the first entry, the league record to the last.
    EXPECT_EQ(ui.GetIconArena(2), "Arena[2]");
    EXPECT_EQ(ui.GetIconArena(9), "Arena[1]");
    // The icon and the record of the same missing league come from opposite ends of the table: the
    // icon from league 1, the record from league 2.
    EXPECT_EQ(ui.GetIconLeague(9), "League[1]");
    EXPECT_EQ(ui.GetLeagueData(1).Name, "l1");
    EXPECT_EQ(ui.GetLeagueData(9).Name, "l2");
    // Keyed tables answer their first pair for a missing key.
    EXPECT_EQ(ui.GetBackground(2), "Back[2]");
    EXPECT_EQ(ui.GetBackground(7), "Back[1]");
    EXPECT_EQ(ui.GetSpriteAchievement(Achievement::TopLeague2St), "Badge[2]");
    EXPECT_EQ(ui.GetSpriteAchievement(Achievement::None), "Badge[1]");
    EXPECT_EQ(ui.CoreChest.GetSprite(ChestType::Gold), "Chest[Gold]");
    EXPECT_EQ(ui.CoreChest.GetSprite(ChestType::Hero), "Chest[Wood]");
    EXPECT_EQ(ui.CoreHeroData.GetNameHero(HeroType::Arash), "آرش");
    EXPECT_EQ(ui.CoreHeroData.GetNameHero(HeroType::Hadi), "مربی");
    // The colour text is read as red, green, blue, alpha in hex pairs: FF is 255/255 = 1 and the
    // last pair 80 is 128/255, about 0.502.
    EXPECT_FLOAT_EQ(ui.CoreGrayColor.DeActiveColor.r, 1.0f);
    EXPECT_NEAR(ui.CoreGrayColor.DeActiveColor.a, 128.0f / 255.0f, 1e-6);
    // The JSON has no booster section, yet the table exists and can be asked for its count.
    EXPECT_TRUE(ui.CoreBoosterData.NameKey.GetCount() == 0);  // created empty
}

// With no entry to fall back to, a lookup answers an empty text or a default record with index 0
// and logs an error. The five lookups here account for the five expected errors, so adding one
// that logs changes the count.
TEST(DesignerRecordsTest, EmptyInterfaceDataAnswersEmptyAndLogs) {
    // Declared before the data so that messages logged while it is built or queried are captured.
    test::LogCapture log;
    DSOUi ui;
    EXPECT_EQ(ui.GetIconArena(1), "");
    EXPECT_EQ(ui.GetIconLeague(1), "");
    EXPECT_EQ(ui.GetLeagueData(1).Index, 0);
    EXPECT_EQ(ui.GetBackground(1), "");
    EXPECT_EQ(ui.CoreChest.GetSprite(ChestType::Wood), "");
    EXPECT_EQ(log.Count(engine::Log::Level::Error), 5u) << log.Text();
}

TEST(DesignerRecordsTest, BadKeysAndNamesAreLeftOutAndLogged) {
    test::LogCapture log;
    // Names match by exact case, and the enums themselves are not uniform: the chest member is
    // Wood, while the unit member is archer. So "wood" and "Archer" are the bad keys, and one good
    // entry remains in each table.
    Json js = Parse(R"({"CoreChest": {"ChestSpriteCollection": {"wood": "x", "Steel": "Chest[Steel]"}},
                        "spriteUnitCollection": {"archer": "UIUnit[archer]", "Archer": "y"}})");
    DSOUi ui{JsonNode(js)};
    EXPECT_EQ(ui.CoreChest.ChestSpriteCollection.GetCount(), 1);
    EXPECT_EQ(ui.spriteUnitCollection.GetCount(), 1);
    // The key is expected in quotes, as written in the data, so that a designer can find it from
    // the log.
    EXPECT_TRUE(log.Contains("\"wood\""));
    EXPECT_TRUE(log.Contains("\"Archer\""));
}

TEST(DesignerRecordsTest, CoreUnitDataRules) {
    // Built without any JSON, this shows the built-in values. The record read below must fall back
    // to the same TimeTired when the member is missing.
    CoreUnitData defaults;
    EXPECT_FLOAT_EQ(defaults.TimeTired, 5.0f);
    EXPECT_EQ(defaults.needCountEnemyBuriser, 5);

    // BossDiv is listed twice with opposite flags to show which entry wins.
    Json js = Parse(R"({"Kurd_CountIsActive": [2, 4], "needCountEnemyBuriser": 3,
        "EnemyCategory": [{"EnemyType": "BossDiv", "IsBoss": true}, {"EnemyType": "faster", "IsBoss": false},
                          {"EnemyType": "BossDiv", "IsBoss": false}]})");
    CoreUnitData rules{JsonNode(js)};
    EXPECT_FLOAT_EQ(rules.TimeTired, 5.0f);  // missing: the default
    EXPECT_TRUE(rules.IsBoss(EnemyType::BossDiv));  // the first entry counts
    EXPECT_FALSE(rules.IsBoss(EnemyType::faster));
    EXPECT_FALSE(rules.IsBoss(EnemyType::BossTribunal));  // not listed
    // The counts are a list to match, not a threshold: with [2, 4], a count of 3 is not active
    // although it lies between the two.
    EXPECT_TRUE(rules.IsActiveKurd(4));
    EXPECT_FALSE(rules.IsActiveKurd(3));
    // Active means odd and positive. The -3 row matters because -3 % 2 is -1 in C++, so a test on
    // the remainder alone depends on how it is written. The rule needs no data, hence the static
    // call.
    const std::pair<int, bool> odd[] = {{3, true}, {4, false}, {-3, false}, {0, false}, {1, true}};
    for (auto [count, isOdd] : odd) EXPECT_EQ(CoreUnitData::IsActivePyrotechnic(count), isOdd) << count;
    // This one is a threshold and includes its limit: with 3 in the data, 2 is too few and 3 is
    // enough.
    EXPECT_FALSE(rules.CanCheckActiveBuriser(2));
    EXPECT_TRUE(rules.CanCheckActiveBuriser(3));
}

// An entry whose enemy kind or unit role is missing or names no member is left out: read as the
// common enemy or the Support role it would change what the rest of the table says.
TEST(DesignerRecordsTest, EntriesWithoutAKindOrRoleAreLeftOutAndLogged) {
    test::LogCapture log;
    // Four entries are bad: the unknown kind Dragon, the entry with no kind, the role "support" in
    // the wrong case and the entry with no role. That leaves two enemy entries and one role entry,
    // and four logged errors.
    Json js = Parse(R"({
        "CoreUnitData": {"EnemyCategory": [{"EnemyType": "Dragon", "IsBoss": true}, {"IsBoss": true},
                                           {"EnemyType": "common", "IsBoss": false},
                                           {"EnemyType": "BossDiv", "IsBoss": true}]},
        "CoreAIData": [{"TypeUnitGamePlay": "support", "UnitName": ["archer"]}, {"UnitName": ["drum"]},
                       {"TypeUnitGamePlay": "Support", "UnitName": ["Hex"]}]})");
    NodeBaseGamePlay data{JsonNode(js)};
    ASSERT_EQ(data.CoreUnitData.EnemyCategory.size(), 2u);
    // This is the check that catches a wrong default. If the Dragon entry or the one with no kind
    // were read as common, its IsBoss of true would come first in the table and make the common
    // enemy a boss.
    EXPECT_FALSE(data.CoreUnitData.IsBoss(EnemyType::common));
    EXPECT_TRUE(data.CoreUnitData.IsBoss(EnemyType::BossDiv));
    ASSERT_EQ(data.CoreAIData.size(), 1u);
    ASSERT_NE(data.GetUniyGamePlayCollectionWithType(TypeUnitGamePlay::Support), nullptr);
    EXPECT_EQ(*data.GetUniyGamePlayCollectionWithType(TypeUnitGamePlay::Support), std::vector<UnitName>{UnitName::Hex});
    EXPECT_EQ(log.Count(engine::Log::Level::Error), 4u) << log.Text();
    // The index in the message is the zero-based position in the JSON array, so it still points at
    // the right entry after others were left out.
    EXPECT_TRUE(log.Contains("EnemyCategory[0] left out"));
    EXPECT_TRUE(log.Contains("\"Dragon\""));
    EXPECT_TRUE(log.Contains("CoreAIData[1] left out"));
}

TEST(DesignerRecordsTest, BattleDataLookups) {
    // archer is left out of the level-up table, Hex has no role and no record exists for Support,
    // so each lookup has a missing case as well as a found one.
    Json js = Parse(R"({
        "CoreUnitData": {"NumberUnitLevelUp": [{"TypeNumber": "Count", "UnitCollection": ["Kurd", "Monk"]}]},
        "CoreAIData": [{"TypeUnitGamePlay": "Attack", "UnitName": ["archer"]},
                       {"TypeUnitGamePlay": "NoAttack", "UnitName": ["drum"]}],
        "CoreMapGame": {"MapCollection": [{"Arenas": [1, 2], "Map": "Map[A]"}, {"Arenas": [3], "Map": "Map[B]"},
                                          {"Arenas": [4], "Map": "Map[C]"}]},
        "CoreAnimationData": {"dilayGiveMana": 0.75},
        "StickerUsePack": [{"StickerUseType": "Happy", "StickerNameCollection": ["JokerHappy", "TeamaCup"]}]})");
    NodeBaseGamePlay data{JsonNode(js)};
    EXPECT_EQ(data.GetTypeNumber(UnitName::Monk), TypeNumber::Count);
    // An unlisted unit gives an empty optional here, while the role lookup below answers Support
    // for one. The caller has to check this result before using it.
    EXPECT_FALSE(data.GetTypeNumber(UnitName::archer).has_value());
    EXPECT_EQ(data.GetTypeUniyGamePlay(UnitName::drum), TypeUnitGamePlay::NoAttack);
    EXPECT_EQ(data.GetTypeUniyGamePlay(UnitName::Hex), TypeUnitGamePlay::Support);  // no role lists it
    ASSERT_NE(data.GetUniyGamePlayCollectionWithType(TypeUnitGamePlay::Attack), nullptr);
    EXPECT_EQ(*data.GetUniyGamePlayCollectionWithType(TypeUnitGamePlay::Attack), std::vector<UnitName>{UnitName::archer});
    // Support is the answer for a unit that no role lists, but that does not create a Support
    // record: asking for its units gives a null pointer.
    EXPECT_EQ(data.GetUniyGamePlayCollectionWithType(TypeUnitGamePlay::Support), nullptr);
    EXPECT_FLOAT_EQ(data.CoreAnimationData.dilayGiveMana, 0.75f);
    ASSERT_EQ(data.StickerUsePack.size(), 1u);
    EXPECT_TRUE(data.StickerUsePack[0].IsUseType(StickerUseType::Happy));
    EXPECT_FALSE(data.StickerUsePack[0].IsUseType(StickerUseType::Sad));
    EXPECT_TRUE(data.StickerUsePack[0].HasSticker(StickerName::TeamaCup));
    EXPECT_FALSE(data.StickerUsePack[0].HasSticker(StickerName::JokerCry));

    // A listed arena finds its map; an unlisted one the pair at its position, clamped to the table.
    struct Case {
        int arena;
        const char* map;
    };
    // The listing is looked at before the position. Arena 3 is listed with Map[B], although its
    // position in a table of three would lead to Map[C]. The unlisted 0 and -1 end at the first
    // pair, and 5 and 99 at the last.
    for (Case c : {Case{2, "Map[A]"}, Case{3, "Map[B]"}, Case{0, "Map[A]"}, Case{5, "Map[C]"}, Case{-1, "Map[A]"},
                   Case{99, "Map[C]"}})
        EXPECT_EQ(data.CoreMapGame.GetMapRefrence(c.arena), c.map) << c.arena;
}

TEST(DesignerRecordsTest, ShippedInterfaceDataLoadsCompletely) {
    test::LogCapture log;
    auto ui = DSOUi::LoadShipped();
    // Bad entries are logged and left out instead of stopping the load, so the error count is what
    // shows that something in the asset was dropped.
    EXPECT_EQ(log.Count(engine::Log::Level::Error), 0u) << log.Text();
    // Without entries the loops below would pass without checking anything, so empty tables end
    // the test here.
    ASSERT_FALSE(ui->CoreArenaData.empty());
    ASSERT_FALSE(ui->CoreLeagueData.empty());
    // Arenas and leagues are numbered 1, 2, 3 ... in order, each with a name, icon and background.
    for (size_t i = 0; i < ui->CoreArenaData.size(); ++i) {
        const auto& a = ui->CoreArenaData[i];
        EXPECT_EQ(a.Index, static_cast<int>(i + 1));
        EXPECT_FALSE(a.Name.empty());
        EXPECT_FALSE(a.Icon.empty());
        // IsCheck asks whether the key is really there. GetBackground would hide a gap, because it
        // answers the first pair for a missing key.
        EXPECT_TRUE(ui->CoreRoadTrophy.ArenaBackReward.IsCheck(a.Index)) << a.Index;
    }
    for (size_t i = 0; i < ui->CoreLeagueData.size(); ++i) EXPECT_EQ(ui->CoreLeagueData[i].Index, static_cast<int>(i + 1));
    // These loops walk the enum members, not the asset, so a member added to an enum without its
    // entry in the data fails here by name.
    for (const auto& m : EnumInfo<ChestType>::members)
        EXPECT_TRUE(ui->CoreChest.ChestSpriteCollection.IsCheck(static_cast<ChestType>(m.value))) << m.name;
    for (const auto& m : EnumInfo<HeroType>::members)
        EXPECT_TRUE(ui->CoreHeroData.nameHeroCollection.IsCheck(static_cast<HeroType>(m.value))) << m.name;
    for (const auto& m : EnumInfo<Achievement>::members)
        EXPECT_TRUE(ui->CoreAchievementData.Parametr.IsCheck(static_cast<Achievement>(m.value))) << m.name;
    // The member with value 0 is skipped, so no sprite is required for it.
    for (const auto& m : EnumInfo<UnitName>::members)
        if (m.value != 0) {
            EXPECT_TRUE(ui->spriteUnitCollection.IsCheck(static_cast<UnitName>(m.value))) << m.name;
        }
    EXPECT_GT(ui->DurationScroll, 0.0f);
    EXPECT_FALSE(ui->Ref_ItemPrize.empty());
}

TEST(DesignerRecordsTest, ShippedBattleDataLoadsCompletely) {
    test::LogCapture log;
    auto data = NodeBaseGamePlay::LoadShipped();
    EXPECT_EQ(log.Count(engine::Log::Level::Error), 0u) << log.Text();
    // The bot needs a record per role and every unit kind under exactly one role.
    std::set<UnitName> seen;
    // Collects the units of the three roles into one set. An insert that adds nothing means the
    // unit was seen before, under another role or twice in the same one.
    for (TypeUnitGamePlay role : {TypeUnitGamePlay::Attack, TypeUnitGamePlay::NoAttack, TypeUnitGamePlay::Support}) {
        const auto* units = data->GetUniyGamePlayCollectionWithType(role);
        // Must stop the test on null, since the loop that follows dereferences the pointer.
        ASSERT_NE(units, nullptr) << EnumText::Name(role);
        for (UnitName u : *units) EXPECT_TRUE(seen.insert(u).second) << EnumText::Name(u) << " has two roles";
    }
    // The other half of the check: the loop above rules out two roles, this one rules out none. A
    // forgotten unit would otherwise go unnoticed, because the role lookup quietly answers Support
    // for it. The member with value 0 is again exempt.
    for (const auto& m : EnumInfo<UnitName>::members)
        if (m.value != 0) {
            EXPECT_TRUE(seen.count(static_cast<UnitName>(m.value))) << m.name << " has no role";
        }
    // Both boss kinds count as bosses; the common kinds do not.
    EXPECT_TRUE(data->CoreUnitData.IsBoss(EnemyType::BossDiv));
    EXPECT_TRUE(data->CoreUnitData.IsBoss(EnemyType::BossTribunal));
    EXPECT_FALSE(data->CoreUnitData.IsBoss(EnemyType::common));
    // IsActiveKurd matches against this list, so an empty one would leave no count at which it can
    // be active.
    EXPECT_FALSE(data->CoreUnitData.Kurd_CountIsActive.empty());
    // Every arena of the interface data has its own battle map.
    auto ui = DSOUi::LoadShipped();
    // The pairs are searched directly because GetMapRefrence answers some map even for an unlisted
    // arena, which would hide a missing one. A pair's key is a list of arena numbers, so the
    // search goes through each list.
    const auto& maps = data->CoreMapGame.MapCollection.Pairs();
    for (const auto& a : ui->CoreArenaData) {
        bool listed = false;
        for (const auto& p : maps)
            for (int n : p.GetKey()) listed = listed || n == a.Index;
        EXPECT_TRUE(listed) << "arena " << a.Index << " has no map";
    }
    // A pack counts only if it has stickers to pick from; a pack of the right use type with an
    // empty collection is passed over.
    for (StickerUseType t : {StickerUseType::StartGame, StickerUseType::Happy, StickerUseType::Sad, StickerUseType::Angry}) {
        bool found = false;
        for (const auto& pack : data->StickerUsePack) found = found || (pack.IsUseType(t) && !pack.StickerNameCollection.empty());
        EXPECT_TRUE(found) << EnumText::Name(t);
    }
}

// An empty node must act like missing members: numbers keep their built-in values, lists stay
// empty, and lookups still give their fallback answers.
TEST(DesignerRecordsTest, ARecordReadFromNothingKeepsItsDefaults) {
    NodeBaseGamePlay data{JsonNode()};
    EXPECT_EQ(data.CoreUnitData.needCountEnemyBuriser, 5);
    EXPECT_TRUE(data.CoreAIData.empty());
    EXPECT_EQ(data.GetTypeUniyGamePlay(UnitName::archer), TypeUnitGamePlay::Support);
    EXPECT_TRUE(data.TypeStikerUsePersonality.StikerUsePersonalityCollection.empty());
}

// A personality's seven chances, in the order its constructor takes them (the values the tests
// give are exact in binary, so they compare exactly).
using Seven = std::array<float, 7>;
// The order here has to follow the constructor's parameters, since the seven-chances test compares
// the two position by position.
Seven Chances(const StikerUsePersonality& p) { return {p.StartGame, p.Happy, p.Win, p.Loss, p.Sad, p.Feedback, p.Randome}; }

TEST(DesignerRecordsTest, StickerPersonalitiesAreReadInOrderWithTheirDefaults) {
    // The seven chances of Calm are all different, so two members read into each other's place
    // can't go unnoticed. Sparse has a text where a number belongs, and the last entry is empty.
    Json js = Parse(R"({"TypeStikerUsePersonality": {"StikerUsePersonalityCollection": [
        {"Name": "Calm", "StartGame": 0.25, "Happy": 0.5, "Win": 0.125, "Loss": 0.75, "Sad": 1,
         "Feedback": 0.0, "Randome": 0.375, "Min": 1.5, "Max": 3.25},
        {"Name": "Sparse", "Happy": "lots"},
        {}
    ]}})");
    NodeBaseGamePlay data{JsonNode(js)};
    const auto& people = data.TypeStikerUsePersonality.StikerUsePersonalityCollection;
    // Unlike enemy and role entries, a personality with no members is kept, with an empty name and
    // zeros.
    ASSERT_EQ(people.size(), 3u);
    const StikerUsePersonality& calm = people[0];
    EXPECT_EQ(calm.Name, "Calm");
    // The extra parentheses around Seven keep the commas in its braces from being taken as
    // separate macro arguments.
    EXPECT_EQ(Chances(calm), (Seven{0.25f, 0.5f, 0.125f, 0.75f, 1.0f, 0.0f, 0.375f}));
    EXPECT_FLOAT_EQ(calm.Min, 1.5f);
    EXPECT_FLOAT_EQ(calm.Max, 3.25f);
    // Missing members stay 0 and an unreadable chance reads as 0 (never shown).
    EXPECT_EQ(people[1].Name, "Sparse");
    EXPECT_FLOAT_EQ(people[1].Happy, 0.0f);
    EXPECT_FLOAT_EQ(people[1].Max, 0.0f);
    EXPECT_EQ(people[2].Name, "");

    // A member of the wrong shape gives no personalities rather than failing.
    NodeBaseGamePlay wrong{JsonNode(Parse(R"({"TypeStikerUsePersonality": {"StikerUsePersonalityCollection": 4}})"))};
    EXPECT_TRUE(wrong.TypeStikerUsePersonality.StikerUsePersonalityCollection.empty());
}

TEST(DesignerRecordsTest, StickerPersonalityFromSevenChances) {
    // Alternating ones and zeros make a swap of any two neighbouring arguments visible. The name
    // and the Min and Max range are not arguments, so they must start out empty and 0.
    StikerUsePersonality p(1, 0, 1, 0, 1, 0, 1);
    EXPECT_EQ(Chances(p), (Seven{1, 0, 1, 0, 1, 0, 1}));
    EXPECT_EQ(p.Name, "");
    EXPECT_FLOAT_EQ(p.Min, 0.0f);
    EXPECT_FLOAT_EQ(p.Max, 0.0f);
}

TEST(DesignerRecordsTest, ShippedStickerPersonalitiesAreUsable) {
    auto data = NodeBaseGamePlay::LoadShipped();
    const auto& people = data->TypeStikerUsePersonality.StikerUsePersonalityCollection;
    // An empty list would make the loop below pass without checking anything.
    ASSERT_FALSE(people.empty());
    for (const auto& p : people) {
        EXPECT_FALSE(p.Name.empty());
        // Both ends are allowed: 0 and 1 are valid chances.
        for (float chance : Chances(p)) {
            EXPECT_GE(chance, 0.0f) << p.Name;
            EXPECT_LE(chance, 1.0f) << p.Name;
        }
        // Min may equal Max. Together the two checks also keep Max from being negative.
        EXPECT_GE(p.Min, 0.0f) << p.Name;
        EXPECT_LE(p.Min, p.Max) << p.Name;
    }
}

}  // namespace
