// A unit's statistic entries: each reads its own keys; levels add, merges multiply and power-ups
// add on top; guarded setters, cell buffs and saturation on huge entries.
#include <gtest/gtest.h>

#include <string>

#include "data/Decimal.h"
#include "data/LevelData.h"
#include "data/ManaData.h"
#include "data/MergeData.h"
#include "engine/Json.h"
#include "support/JsonText.h"

using namespace game;
using engine::Json;

namespace {

using test::Parse;
LevelData Level(std::string_view text) { Json j = Parse(text); return LevelData(JsonNode(j)); }
MergeData Merge(std::string_view text) { Json j = Parse(text); return MergeData(JsonNode(j)); }
ManaData Mana(std::string_view text) { Json j = Parse(text); return ManaData(JsonNode(j)); }
Decimal D(const char* t) { return Decimal::Parse(t); }

TEST(UnitStatsTest, EntriesReadTheirOwnKeys) {
    LevelData l = Level(R"({"cardLvl": 3, "dmg": 12, "atkInr": "1.25", "dmgPerCharge": 4, "maxCharge": 2,
        "buffDuration": 2.0, "enrageChance": 0.1, "sword": 0.02, "critChance": 0.3, "morale": 5,
        "lightningDmg": 2.5, "dmgInc": "abc"})");
    EXPECT_EQ(l.CardLvl(), 3);
    EXPECT_EQ(l.Dmg(), 12);
    EXPECT_EQ(l.AtkInr().ToString(), "1.25");
    EXPECT_EQ(l.DamagePerCharge(), 4);
    EXPECT_EQ(l.MaximumCharges(), 2);
    EXPECT_EQ(l.BuffDuration().ToString(), "2.0");
    EXPECT_EQ(l.EnrageChance(), D("0.1"));
    EXPECT_EQ(l.Sword(), D("0.02"));
    EXPECT_EQ(l.CritChance(), D("0.3"));
    EXPECT_EQ(l.LightningDmg(), 0);  // an integer key with 2.5 reads as 0
    EXPECT_EQ(l.DmgInc(), Decimal(0));
    EXPECT_EQ(l.VenomDmg(), Decimal(0));

    // The merge entry spells the charge key "damagePerCharge" and reads no buff or enrage keys.
    MergeData m = Merge(R"({"dmgPerCharge": 3, "damagePerCharge": 2, "buffDuration": 2, "enrageChance": 1,
        "dmg": "1.5", "lightningDmg": 1.5})");
    EXPECT_EQ(m.DamagePerCharge(), 2);
    EXPECT_EQ(m.BuffDuration(), Decimal(0));
    EXPECT_EQ(m.EnrageChance(), Decimal(0));
    EXPECT_EQ(m.Dmg(), D("1.5"));
    EXPECT_EQ(m.LightningDmg(), 0);

    // The power-up entry has integer damage and no activation, hunter or charge-cap keys.
    ManaData p = Mana(R"({"dmg": 4, "areaDmg": 3, "activationInr": 1, "hunterMode": 1, "maxCharge": 1,
        "dmgIncPerIntersection": 1, "enrageChance": 1, "buffDuration": 1.5, "slowTarget": 0.1})");
    EXPECT_EQ(p.Dmg(), 4);
    EXPECT_EQ(p.AreaDmg(), 3);
    EXPECT_EQ(p.ActivationInr(), Decimal(0));
    EXPECT_EQ(p.HunterMode(), Decimal(0));
    EXPECT_EQ(p.MaximumCharges(), 0);
    EXPECT_EQ(p.DmgIncPerIntersection(), Decimal(0));
    EXPECT_EQ(p.EnrageChance(), Decimal(0));
    EXPECT_EQ(p.BuffDuration(), D("1.5"));
    EXPECT_EQ(p.SlowTarget(), D("0.1"));
}

TEST(UnitStatsTest, LevelsAddMergesMultiplyPowerUpsAddOnTop) {
    LevelData acc;
    for (auto* t : {R"({"cardLvl": 1, "dmg": 10, "atkInr": 1.0, "buffDuration": 1, "enrageChance": 0.1})",
                    R"({"cardLvl": 2, "dmg": 5, "atkInr": 0.5, "buffDuration": 1, "enrageChance": 0.1})",
                    R"({"cardLvl": 3, "dmg": 5})"})
        acc.AddData(Level(t));
    EXPECT_EQ(acc.Dmg(), 20);
    EXPECT_EQ(acc.CardLvl(), 3);
    EXPECT_EQ(acc.AtkInr().ToString(), "1.5");
    acc.AddData(Merge(R"({"dmg": 1.5, "atkInr": 0.5, "buffDuration": 3})"));
    EXPECT_EQ(acc.Dmg(), 30);
    EXPECT_EQ(acc.AtkInr().ToString(), "0.75");
    EXPECT_EQ(acc.BuffDuration(), Decimal(2));  // never multiplied
    acc.AddData(Mana(R"({"dmg": 4, "buffDuration": 0.5, "enrageChance": 0.5, "atkInr": 0.25})"));
    EXPECT_EQ(acc.Dmg(), 34);
    EXPECT_EQ(acc.BuffDuration(), D("2.5"));
    EXPECT_EQ(acc.EnrageChance(), D("0.2"));  // a power-up cannot change it
    EXPECT_EQ(acc.AtkInr(), Decimal(1));
}

TEST(UnitStatsTest, MergeFactorsTruncateDamageAndZeroLeavesAlone) {
    struct Case {
        const char* level;
        const char* merge;
        int dmg;
        int lightning;
        const char* atkInr;
    };
    const Case cases[] = {
        {R"({"dmg": 7})", R"({"dmg": 1.5})", 10, 0, "0"},
        {R"({"dmg": 50})", R"({"dmg": 1.25})", 62, 0, "0"},
        {R"({"dmg": -7})", R"({"dmg": 1.5})", -10, 0, "0"},
        {R"({"dmg": 7, "atkInr": 2})", R"({})", 7, 0, "2"},
        {R"({"lightningDmg": 10, "atkInr": 2})", R"({"lightningDmg": 1.5, "atkInr": 0.5})", 0, 10, "1.0"},
        {R"({"lightningDmg": 10})", R"({"lightningDmg": 2})", 0, 20, "0"},
    };
    for (const auto& c : cases) {
        LevelData acc;
        acc.AddData(Level(c.level));
        acc.AddData(Merge(c.merge));
        EXPECT_EQ(acc.Dmg(), c.dmg) << c.level << " x " << c.merge;
        EXPECT_EQ(acc.LightningDmg(), c.lightning) << c.level << " x " << c.merge;
        EXPECT_EQ(acc.AtkInr().ToString(), c.atkInr) << c.level << " x " << c.merge;
    }
}

TEST(UnitStatsTest, ZeroEntriesLeaveTheScaleOfASumAlone) {
    LevelData acc;
    acc.AddData(Level(R"({"atkInr": "1.5"})"));
    acc.AddData(Level(R"({"atkInr": "0.00", "cardLvl": 0})"));
    EXPECT_EQ(acc.AtkInr().ToString(), "1.5");
    acc.AddData(Level(R"({"cardLvl": 4})"));
    acc.AddData(Level(R"({"cardLvl": 0})"));
    EXPECT_EQ(acc.CardLvl(), 4);  // the last non-zero card level
}

TEST(UnitStatsTest, CritChanceIsKeptPerEntryOnly) {
    LevelData acc;
    acc.AddData(Level(R"({"critChance": 0.3})"));
    EXPECT_EQ(acc.CritChance(), Decimal(0));
    LevelData src = Level(R"({"critChance": 0.3, "enrageChance": 0.2, "dmg": 3})");
    LevelData copy(src);
    EXPECT_EQ(copy.CritChance(), D("0.3"));
    LevelData cloned;
    cloned.Clone(src);
    EXPECT_EQ(cloned.CritChance(), Decimal(0));
    EXPECT_EQ(cloned.EnrageChance(), D("0.2"));
    EXPECT_EQ(cloned.Dmg(), 3);
}

TEST(UnitStatsTest, GuardedSettersIgnoreNegativeValues) {
    LevelData l = Level(R"({"buffDuration": 2, "atkInr": 1})");
    l.SetBuffDuration(Decimal(-1));
    EXPECT_EQ(l.BuffDuration(), Decimal(2));
    l.SetAtkInr(Decimal(-1));
    EXPECT_EQ(l.AtkInr(), Decimal(-1));
    l.SetDmgIncPerRank(D("0.5"));
    l.SetDmgIncPerRank(D("-0.5"));
    EXPECT_EQ(l.DmgIncPerRank(), D("0.5"));
}

TEST(UnitStatsTest, CellBuffsCombineByKind) {
    LevelData drum1, drum2, hex;
    drum1.SetAtkSpeedInc(D("0.1"));
    drum2.SetAtkSpeedInc(D("0.2"));
    hex.SetInstantKillChance(D("0.05"));
    EXPECT_TRUE(LevelData::HasSimilar(drum1, drum2));
    EXPECT_FALSE(LevelData::HasSimilar(drum2, hex));
    EXPECT_FALSE(LevelData::HasSimilar(LevelData(), LevelData()));
    EXPECT_EQ(drum2 > drum1, std::optional<bool>(true));
    EXPECT_EQ(drum1 > drum2, std::optional<bool>(false));
    EXPECT_EQ(drum1 < drum2, std::optional<bool>(true));
    EXPECT_EQ(hex > LevelData(), std::optional<bool>(true));
    EXPECT_FALSE((LevelData() > drum1).has_value());
    // Of two drums only the stronger applies; a drum and a hex add up.
    LevelData strongest = (drum1 > drum2).value() ? drum1 : drum2;
    LevelData combined;
    combined.AddData(strongest);
    combined.AddData(hex);
    EXPECT_EQ(combined.AtkSpeedInc(), D("0.2"));
    EXPECT_EQ(combined.InstantKillChance(), D("0.05"));
}

}  // namespace

// Malformed entries with huge integers: every integer statistic stays within 32 bits, in each of
// the three steps, instead of overflowing.
TEST(UnitStatsTest, IntegerStatisticsSaturateOnHugeEntries) {
    const char* big = R"({"dmg": 2000000000, "lightningDmg": 2000000000, "dmgPerCharge": 2000000000,
                          "maxCharge": 2000000000})";
    const char* low = R"({"dmg": -2000000000, "lightningDmg": -2000000000, "dmgPerCharge": -2000000000,
                          "maxCharge": -2000000000})";
    LevelData up;
    up.AddData(Level(big));
    up.AddData(Level(big));
    EXPECT_EQ(up.Dmg(), 2147483647);
    EXPECT_EQ(up.LightningDmg(), 2147483647);
    EXPECT_EQ(up.DamagePerCharge(), 2147483647);
    EXPECT_EQ(up.MaximumCharges(), 2147483647);
    up.AddData(Mana(big));
    EXPECT_EQ(up.LightningDmg(), 2147483647);
    EXPECT_EQ(up.DamagePerCharge(), 2147483647);

    LevelData down;
    down.AddData(Level(low));
    down.AddData(Level(low));
    EXPECT_EQ(down.Dmg(), -2147483647 - 1);
    EXPECT_EQ(down.LightningDmg(), -2147483647 - 1);
    EXPECT_EQ(down.DamagePerCharge(), -2147483647 - 1);
    EXPECT_EQ(down.MaximumCharges(), -2147483647 - 1);
}
