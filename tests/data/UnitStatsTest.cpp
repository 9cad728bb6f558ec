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
// The three helpers keep the parsed document in a local variable, so it stays alive while the
// constructor reads through the node.
LevelData Level(std::string_view text) { Json j = Parse(text); return LevelData(JsonNode(j)); }
MergeData Merge(std::string_view text) { Json j = Parse(text); return MergeData(JsonNode(j)); }
ManaData Mana(std::string_view text) { Json j = Parse(text); return ManaData(JsonNode(j)); }
// Parsing from text gives the exact decimal value, where a double literal such as 0.1 would carry
// binary rounding.
Decimal D(const char* t) { return Decimal::Parse(t); }

TEST(UnitStatsTest, EntriesReadTheirOwnKeys) {
    // Numbers and numeric strings are both accepted. The entry also holds two values that cannot
    // be read as asked: a fraction under an integer key and the text "abc" under a decimal one.
    LevelData l = Level(R"({"cardLvl": 3, "dmg": 12, "atkInr": "1.25", "dmgPerCharge": 4, "maxCharge": 2,
        "buffDuration": 2.0, "enrageChance": 0.1, "sword": 0.02, "critChance": 0.3, "morale": 5,
        "lightningDmg": 2.5, "dmgInc": "abc"})");
    EXPECT_EQ(l.CardLvl(), 3);
    EXPECT_EQ(l.Dmg(), 12);
    EXPECT_EQ(l.AtkInr().ToString(), "1.25");
    EXPECT_EQ(l.DamagePerCharge(), 4);
    EXPECT_EQ(l.MaximumCharges(), 2);
    // Compared as text because the scale is checked as well: 2.0 keeps its trailing zero.
    EXPECT_EQ(l.BuffDuration().ToString(), "2.0");
    EXPECT_EQ(l.EnrageChance(), D("0.1"));
    EXPECT_EQ(l.Sword(), D("0.02"));
    EXPECT_EQ(l.CritChance(), D("0.3"));
    EXPECT_EQ(l.LightningDmg(), 0);  // an integer key with 2.5 reads as 0
    EXPECT_EQ(l.DmgInc(), Decimal(0));
    // The key is absent from the entry, and absent reads as 0, just like unreadable text.
    EXPECT_EQ(l.VenomDmg(), Decimal(0));

    // The merge entry spells the charge key "damagePerCharge" and reads no buff or enrage keys.
    MergeData m = Merge(R"({"dmgPerCharge": 3, "damagePerCharge": 2, "buffDuration": 2, "enrageChance": 1,
        "dmg": "1.5", "lightningDmg": 1.5})");
    // Both spellings are present with different values, so getting 2 and not 3 shows which one is
    // read.
    EXPECT_EQ(m.DamagePerCharge(), 2);
    EXPECT_EQ(m.BuffDuration(), Decimal(0));
    EXPECT_EQ(m.EnrageChance(), Decimal(0));
    // Damage is a decimal factor in a merge entry, whereas the level and power-up entries hold it
    // as an integer.
    EXPECT_EQ(m.Dmg(), D("1.5"));
    EXPECT_EQ(m.LightningDmg(), 0);

    // The power-up entry has integer damage and no activation, hunter or charge-cap keys.
    ManaData p = Mana(R"({"dmg": 4, "areaDmg": 3, "activationInr": 1, "hunterMode": 1, "maxCharge": 1,
        "dmgIncPerIntersection": 1, "enrageChance": 1, "buffDuration": 1.5, "slowTarget": 0.1})");
    EXPECT_EQ(p.Dmg(), 4);
    EXPECT_EQ(p.AreaDmg(), 3);
    // This key and the four after it down to enrageChance are present with value 1, so a zero
    // means they are ignored and not merely missing.
    EXPECT_EQ(p.ActivationInr(), Decimal(0));
    EXPECT_EQ(p.HunterMode(), Decimal(0));
    EXPECT_EQ(p.MaximumCharges(), 0);
    EXPECT_EQ(p.DmgIncPerIntersection(), Decimal(0));
    EXPECT_EQ(p.EnrageChance(), Decimal(0));
    EXPECT_EQ(p.BuffDuration(), D("1.5"));
    EXPECT_EQ(p.SlowTarget(), D("0.1"));
}

// Every statistic with its keys and composition steps, as the unit table's entries define them.
enum class LevelStep { Add, Replace, Kept };           // a second card-level entry: added, replaces, or ignored
enum class MergeStep { Multiply, IntFactor, Ignored }; // a factor: multiplies (decimal), multiplies (integer), none
enum class PowerUpStep { Add, IntAdd, Ignored };       // a power-up value: added (decimal), added (integer), none
// One row ties a statistic to its key in each of the three records and to its expected behaviour
// in each step. The level key is never null, and the test relies on that when it needs a fallback
// key.
struct Stat {
    const char* name;
    // Integer getters are converted to Decimal as well, so all rows can be compared by the same
    // code. Captureless lambdas convert to this plain function pointer.
    Decimal (*get)(const LevelData&);
    const char* levelKey;
    const char* mergeKey;  // null: the merge record has no such key
    const char* manaKey;   // null: the power-up record has no such key
    LevelStep level;
    MergeStep merge;
    PowerUpStep powerUp;
};
// Expands to two initialisers, the name as text and the getter, so a row written with six further
// values fills all eight fields.
#define STAT(NAME) #NAME, [](const LevelData& d) { return Decimal(d.NAME()); }
// A statistic without a row here is not checked at all, so a new getter needs one. The keys can
// differ between records, as for DamagePerCharge, and a merge key can exist while the step is
// Ignored, as for the two finishing-off shares.
const Stat kStats[] = {
    {STAT(VenomDmg), "venomDmg", "venomDmg", "venomDmg", LevelStep::Add, MergeStep::Multiply, PowerUpStep::Add},
    {STAT(GenerateMana), "generateMana", "generateMana", "generateMana", LevelStep::Add, MergeStep::Multiply,
     PowerUpStep::Add},
    {STAT(TrapDmg), "trapDmg", "trapDmg", "trapDmg", LevelStep::Add, MergeStep::Multiply, PowerUpStep::Add},
    {STAT(LightningDmg), "lightningDmg", "lightningDmg", "lightningDmg", LevelStep::Add, MergeStep::IntFactor,
     PowerUpStep::IntAdd},
    {STAT(AtkInr), "atkInr", "atkInr", "atkInr", LevelStep::Add, MergeStep::Multiply, PowerUpStep::Add},
    {STAT(AtkInrIsActive), "atkInrIsActive", "atkInrIsActive", "atkInrIsActive", LevelStep::Add, MergeStep::Multiply,
     PowerUpStep::Add},
    {STAT(InstantKillChance), "instantKillChance", "instantKillChance", "instantKillChance", LevelStep::Add,
     MergeStep::Multiply, PowerUpStep::Add},
    {STAT(DmgInc), "dmgInc", "dmgInc", "dmgInc", LevelStep::Add, MergeStep::Multiply, PowerUpStep::Add},
    {STAT(DmgIncPerIntersection), "dmgIncPerIntersection", "dmgIncPerIntersection", nullptr, LevelStep::Add,
     MergeStep::Multiply, PowerUpStep::Ignored},
    {STAT(AtkSpeedInc), "atkSpeedInc", "atkSpeedInc", "atkSpeedInc", LevelStep::Add, MergeStep::Multiply,
     PowerUpStep::Add},
    {STAT(ActivationInr), "activationInr", "activationInr", nullptr, LevelStep::Add, MergeStep::Multiply,
     PowerUpStep::Ignored},
    {STAT(ArmorDestruction), "armorDestruction", "armorDestruction", "armorDestruction", LevelStep::Add,
     MergeStep::Multiply, PowerUpStep::Add},
    {STAT(HunterMode), "hunterMode", "hunterMode", nullptr, LevelStep::Add, MergeStep::Multiply, PowerUpStep::Ignored},
    {STAT(CritDmgChance), "critDmgChance", "critDmgChance", "critDmgChance", LevelStep::Add, MergeStep::Multiply,
     PowerUpStep::Add},
    {STAT(HealthLvlForFinishingOff), "healthLvlForFinishingOff", "healthLvlForFinishingOff", "healthLvlForFinishingOff",
     LevelStep::Add, MergeStep::Ignored, PowerUpStep::Add},
    {STAT(HealthLvlForFinishingOffBosses), "healthLvlForFinishingOffBosses", "healthLvlForFinishingOffBosses",
     "healthLvlForFinishingOffBosses", LevelStep::Add, MergeStep::Ignored, PowerUpStep::Add},
    {STAT(DamagePerCharge), "dmgPerCharge", "damagePerCharge", "dmgPerCharge", LevelStep::Add, MergeStep::IntFactor,
     PowerUpStep::IntAdd},
    {STAT(MaximumCharges), "maxCharge", "maxCharge", nullptr, LevelStep::Add, MergeStep::IntFactor,
     PowerUpStep::Ignored},
    {STAT(StunDur), "stunDur", "stunDur", "stunDur", LevelStep::Add, MergeStep::Multiply, PowerUpStep::Add},
    {STAT(MonsterHealth), "monsterHealth", "monsterHealth", "monsterHealth", LevelStep::Add, MergeStep::Multiply,
     PowerUpStep::Add},
    {STAT(BuffDuration), "buffDuration", nullptr, "buffDuration", LevelStep::Add, MergeStep::Ignored, PowerUpStep::Add},
    {STAT(DmgIncPerRank), "dmgIncPerRank", "dmgIncPerRank", "dmgIncPerRank", LevelStep::Add, MergeStep::Multiply,
     PowerUpStep::Add},
    {STAT(EnrageChance), "enrageChance", nullptr, nullptr, LevelStep::Add, MergeStep::Ignored, PowerUpStep::Ignored},
    {STAT(CardLvl), "cardLvl", nullptr, nullptr, LevelStep::Replace, MergeStep::Ignored, PowerUpStep::Ignored},
    {STAT(Dmg), "dmg", "dmg", "dmg", LevelStep::Add, MergeStep::Multiply, PowerUpStep::IntAdd},
    {STAT(AreaDmg), "areaDmg", nullptr, "areaDmg", LevelStep::Add, MergeStep::Ignored, PowerUpStep::IntAdd},
    {STAT(Morale), "morale", nullptr, nullptr, LevelStep::Add, MergeStep::Ignored, PowerUpStep::Ignored},
    {STAT(SlowTarget), "slowTarget", nullptr, "slowTarget", LevelStep::Add, MergeStep::Ignored, PowerUpStep::Add},
    {STAT(MaxSlow), "maxSlow", nullptr, nullptr, LevelStep::Add, MergeStep::Ignored, PowerUpStep::Ignored},
    {STAT(MaxArmorDestruction), "maxArmorDestruction", nullptr, nullptr, LevelStep::Add, MergeStep::Ignored,
     PowerUpStep::Ignored},
    {STAT(Sword), "sword", nullptr, nullptr, LevelStep::Add, MergeStep::Ignored, PowerUpStep::Ignored},
    {STAT(DmgIncHorizontal), "dmgIncHorizontal", nullptr, nullptr, LevelStep::Add, MergeStep::Ignored,
     PowerUpStep::Ignored},
    {STAT(AtkSpeedIncVertical), "atkSpeedIncVertical", nullptr, nullptr, LevelStep::Add, MergeStep::Ignored,
     PowerUpStep::Ignored},
    {STAT(DmgIncLimit), "dmgIncLimit", nullptr, nullptr, LevelStep::Add, MergeStep::Ignored, PowerUpStep::Ignored},
    {STAT(StunChance), "stunChance", nullptr, "stunChance", LevelStep::Add, MergeStep::Ignored, PowerUpStep::Add},
    {STAT(ShieldDur), "shieldDur", nullptr, nullptr, LevelStep::Add, MergeStep::Ignored, PowerUpStep::Ignored},
    {STAT(Recharge), "recharge", nullptr, nullptr, LevelStep::Add, MergeStep::Ignored, PowerUpStep::Ignored},
    {STAT(TrapDur), "trapDur", nullptr, "trapDur", LevelStep::Add, MergeStep::Ignored, PowerUpStep::Add},
    {STAT(CritChance), "critChance", nullptr, nullptr, LevelStep::Kept, MergeStep::Ignored, PowerUpStep::Ignored},
    {STAT(AtkSpeedReduction), "atkSpeedReduction", nullptr, nullptr, LevelStep::Add, MergeStep::Ignored,
     PowerUpStep::Ignored},
    {STAT(NegativeEffectDur), "negativeEffectDur", nullptr, nullptr, LevelStep::Add, MergeStep::Ignored,
     PowerUpStep::Ignored},
    {STAT(DoubleTriggering), "doubleTriggering", nullptr, nullptr, LevelStep::Add, MergeStep::Ignored,
     PowerUpStep::Ignored},
    {STAT(DmgIncAgaintsBosses), "dmgIncAgaintsBosses", nullptr, nullptr, LevelStep::Add, MergeStep::Ignored,
     PowerUpStep::Ignored},
    {STAT(DmgIncWithPowerUp), "dmgIncWithPowerUp", nullptr, nullptr, LevelStep::Add, MergeStep::Ignored,
     PowerUpStep::Ignored},
};
#undef STAT

// The value is pasted in unquoted, so it has to be valid JSON by itself, such as 1.5.
std::string Entry(const char* key, const char* value) { return std::string("{\"") + key + "\": " + value + "}"; }

// Every statistic of `d` equals `expected`, except `changed`, which equals `value`.
void ExpectAllBut(const LevelData& d, const Stat* changed, const Decimal& value, const Decimal& expected,
                  const std::string& what) {
    // The exception is recognised by address, so callers must pass a pointer to the element of
    // kStats itself, not to a copy. A null pointer means there is no exception and all rows must
    // equal the expected value.
    for (const Stat& other : kStats)
        EXPECT_EQ(other.get(d), &other == changed ? value : expected) << what << ": " << other.name;
}

// Each rule is tested by its effect on the whole set: one key is applied, then all statistics are
// compared, so a key that leaks into another statistic fails too. Starting from 3 in each place
// keeps the outcomes apart: unchanged is 3, added to is 5 and multiplied is 6.
TEST(UnitStatsTest, EveryKeyReadsItsStatisticAndComposesByItsRule) {
    // An accumulator in which every statistic is 3.
    std::string all = "{";
    // Before the first key the text is just the opening brace, so its size of 1 is what suppresses
    // the leading comma.
    for (const Stat& s : kStats) all += std::string(all.size() > 1 ? ", \"" : "\"") + s.levelKey + "\": 3";
    const LevelData full = Level(all + "}");
    ExpectAllBut(full, nullptr, Decimal(), Decimal(3), "all keys");

    // Iterates by reference because ExpectAllBut compares addresses. The level steps start from an
    // entry with a single statistic; the merge and power-up steps start from the full one, since
    // multiplying a zero would hide a wrong factor.
    for (const Stat& s : kStats) {
        // The card-level key sets its statistic and nothing else.
        const LevelData one = Level(Entry(s.levelKey, "3"));
        ExpectAllBut(one, &s, Decimal(3), Decimal(0), std::string("level ") + s.levelKey);

        // A second card-level entry of 2 (a kept statistic stays as the first entry brought it).
        LevelData summed = one;
        // Starts from a parsed entry, not from an empty accumulator, so a kept statistic already
        // has its 3 and must ignore the incoming 2.
        summed.AddData(Level(Entry(s.levelKey, "2")));
        const Decimal levelStep = s.level == LevelStep::Add       ? Decimal(5)
                                  : s.level == LevelStep::Replace ? Decimal(2)
                                                                  : Decimal(3);
        ExpectAllBut(summed, &s, levelStep, Decimal(0), std::string("level step ") + s.levelKey);

        // A merge factor of 2, then of 1.5 (an integer factor reads 1.5 as 0: no change; Dmg truncates).
        const char* mergeKey = s.mergeKey ? s.mergeKey : s.levelKey;
        // When the merge record has no key for a statistic, the level key is sent instead to prove
        // that it is ignored. For buffDuration a factor of 2 must leave all values at 3.
        LevelData merged = full;
        merged.AddData(Merge(Entry(mergeKey, "2")));
        ExpectAllBut(merged, &s, s.merge == MergeStep::Ignored ? Decimal(3) : Decimal(6), Decimal(3),
                     std::string("merge ") + mergeKey);
        LevelData halved = full;
        halved.AddData(Merge(Entry(mergeKey, "1.5")));
        // A decimal factor gives 3 * 1.5 = 4.5, while an integer one reads 1.5 as 0, and a zero
        // factor leaves the 3 alone.
        Decimal byHalf = s.merge == MergeStep::Multiply ? Decimal::Parse("4.5") : Decimal(3);
        // Dmg takes a decimal factor but stores an integer, so 4.5 ends up as 4.
        if (std::string(s.name) == "Dmg") byHalf = Decimal(4);
        ExpectAllBut(halved, &s, byHalf, Decimal(3), std::string("merge 1.5 ") + mergeKey);

        // A power-up value of 2, then of 2.5 (an integer value reads 2.5 as 0: no change).
        const char* manaKey = s.manaKey ? s.manaKey : s.levelKey;
        // The same fallback as for merges: a key unknown to the power-up record, such as
        // activationInr, is sent anyway and must change nothing.
        LevelData powered = full;
        powered.AddData(Mana(Entry(manaKey, "2")));
        ExpectAllBut(powered, &s, s.powerUp == PowerUpStep::Ignored ? Decimal(3) : Decimal(5), Decimal(3),
                     std::string("power-up ") + manaKey);
        LevelData poweredHalf = full;
        poweredHalf.AddData(Mana(Entry(manaKey, "2.5")));
        // Only the decimal additions move, to 3 + 2.5 = 5.5. The three integer ones, with Dmg and
        // AreaDmg among them, stay at 3.
        ExpectAllBut(poweredHalf, &s, s.powerUp == PowerUpStep::Add ? Decimal::Parse("5.5") : Decimal(3), Decimal(3),
                     std::string("power-up 2.5 ") + manaKey);
    }

    // The merge record reads the two finishing-off shares although no merge step multiplies them.
    const MergeData finishing = Merge(R"({"healthLvlForFinishingOff": 2, "healthLvlForFinishingOffBosses": 4})");
    // Checked on the record itself, because the loop above cannot see these values: their merge
    // step has no effect on the accumulator.
    EXPECT_EQ(finishing.HealthLvlForFinishingOff(), Decimal(2));
    EXPECT_EQ(finishing.HealthLvlForFinishingOffBosses(), Decimal(4));
}

TEST(UnitStatsTest, LevelsAddMergesMultiplyPowerUpsAddOnTop) {
    LevelData acc;
    // Each AddData call applies its step at once, so the order of calls is part of the result:
    // card levels first, then the merge, then the power-up.
    for (auto* t : {R"({"cardLvl": 1, "dmg": 10, "atkInr": 1.0, "buffDuration": 1, "enrageChance": 0.1})",
                    R"({"cardLvl": 2, "dmg": 5, "atkInr": 0.5, "buffDuration": 1, "enrageChance": 0.1})",
                    R"({"cardLvl": 3, "dmg": 5})"})
        acc.AddData(Level(t));
    // 10 + 5 + 5; the card level below is taken from the last entry and not summed.
    EXPECT_EQ(acc.Dmg(), 20);
    EXPECT_EQ(acc.CardLvl(), 3);
    // 1.0 + 0.5, with nothing from the third entry, which has no interval.
    EXPECT_EQ(acc.AtkInr().ToString(), "1.5");
    acc.AddData(Merge(R"({"dmg": 1.5, "atkInr": 0.5, "buffDuration": 3})"));
    // 20 * 1.5.
    EXPECT_EQ(acc.Dmg(), 30);
    EXPECT_EQ(acc.AtkInr().ToString(), "0.75");
    EXPECT_EQ(acc.BuffDuration(), Decimal(2));  // never multiplied
    acc.AddData(Mana(R"({"dmg": 4, "buffDuration": 0.5, "enrageChance": 0.5, "atkInr": 0.25})"));
    // 30 + 4. Had the power-up come before the merge, the result would be (20 + 4) * 1.5 = 36.
    EXPECT_EQ(acc.Dmg(), 34);
    // The level sum of 2 plus 0.5; the merge factor of 3 left no trace.
    EXPECT_EQ(acc.BuffDuration(), D("2.5"));
    EXPECT_EQ(acc.EnrageChance(), D("0.2"));  // a power-up cannot change it
    // 0.75 + 0.25 equals 1 whatever the scale, since Decimal equality compares values.
    EXPECT_EQ(acc.AtkInr(), Decimal(1));
}

// Truncation goes toward zero: 7 * 1.5 = 10.5 gives 10, 50 * 1.25 = 62.5 gives 62, and -7 * 1.5 =
// -10.5 gives -10, where rounding down would give -11.
TEST(UnitStatsTest, MergeFactorsTruncateDamageAndZeroLeavesAlone) {
    struct Case {
        const char* level;
        const char* merge;
        int dmg;
        int lightning;
        // Held as text so that the scale is compared too: 2 * 0.5 must print as "1.0", and an
        // untouched 2 as "2".
        const char* atkInr;
    };
    // The row with lightningDmg 1.5 holds both rules at once: the integer factor reads as 0 and
    // leaves 10 unchanged, while atkInr in the same entry is still multiplied.
    const Case cases[] = {
        {R"({"dmg": 7})", R"({"dmg": 1.5})", 10, 0, "0"},
        {R"({"dmg": 50})", R"({"dmg": 1.25})", 62, 0, "0"},
        {R"({"dmg": -7})", R"({"dmg": 1.5})", -10, 0, "0"},
        {R"({"dmg": 7, "atkInr": 2})", R"({})", 7, 0, "2"},
        {R"({"lightningDmg": 10, "atkInr": 2})", R"({"lightningDmg": 1.5, "atkInr": 0.5})", 0, 10, "1.0"},
        {R"({"lightningDmg": 10})", R"({"lightningDmg": 2})", 0, 20, "0"},
    };
    for (const auto& c : cases) {
        // A new accumulator for each case, as a factor would otherwise act on what the previous
        // case left.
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
    // Adding 0.00 as a number would stretch the scale and print "1.50". A zero is skipped instead,
    // and so the text stays "1.5".
    acc.AddData(Level(R"({"atkInr": "0.00", "cardLvl": 0})"));
    EXPECT_EQ(acc.AtkInr().ToString(), "1.5");
    acc.AddData(Level(R"({"cardLvl": 4})"));
    // Card level replaces rather than adds, so without the same zero rule this entry would reset
    // it to 0.
    acc.AddData(Level(R"({"cardLvl": 0})"));
    EXPECT_EQ(acc.CardLvl(), 4);  // the last non-zero card level
}

// Three ways of moving an entry treat this statistic differently: AddData and Clone leave it
// behind, while the copy constructor keeps it. Replacing one with another therefore changes
// results even when the other statistics match.
TEST(UnitStatsTest, CritChanceIsKeptPerEntryOnly) {
    LevelData acc;
    acc.AddData(Level(R"({"critChance": 0.3})"));
    // Even an empty accumulator does not pick it up, so a composed result has no value of its own
    // here.
    EXPECT_EQ(acc.CritChance(), Decimal(0));
    LevelData src = Level(R"({"critChance": 0.3, "enrageChance": 0.2, "dmg": 3})");
    LevelData copy(src);
    EXPECT_EQ(copy.CritChance(), D("0.3"));
    LevelData cloned;
    // Cloning into an empty object carries the other statistics checked here, 0.2 and 3, but not
    // this one.
    cloned.Clone(src);
    EXPECT_EQ(cloned.CritChance(), Decimal(0));
    EXPECT_EQ(cloned.EnrageChance(), D("0.2"));
    EXPECT_EQ(cloned.Dmg(), 3);
}

// Not all setters are guarded: buff duration and damage per rank drop a negative value and keep
// the old one, while the attack interval accepts it.
TEST(UnitStatsTest, GuardedSettersIgnoreNegativeValues) {
    LevelData l = Level(R"({"buffDuration": 2, "atkInr": 1})");
    // The earlier 2 survives; the value is neither clamped to 0 nor stored as -1.
    l.SetBuffDuration(Decimal(-1));
    EXPECT_EQ(l.BuffDuration(), Decimal(2));
    l.SetAtkInr(Decimal(-1));
    EXPECT_EQ(l.AtkInr(), Decimal(-1));
    l.SetDmgIncPerRank(D("0.5"));
    // The valid 0.5 is set just before, so the result tells ignoring apart from resetting to 0.
    l.SetDmgIncPerRank(D("-0.5"));
    EXPECT_EQ(l.DmgIncPerRank(), D("0.5"));
}

// Covers the two questions behind combining buffs: whether two have a statistic in common, and
// which of them is stronger.
TEST(UnitStatsTest, CellBuffsCombineByKind) {
    LevelData drum1, drum2, hex;
    drum1.SetAtkSpeedInc(D("0.1"));
    drum2.SetAtkSpeedInc(D("0.2"));
    hex.SetInstantKillChance(D("0.05"));
    // Both have an attack-speed bonus, and different amounts still count as similar.
    EXPECT_TRUE(LevelData::HasSimilar(drum1, drum2));
    EXPECT_FALSE(LevelData::HasSimilar(drum2, hex));
    // Two empty entries share only zeros, and that does not make them similar.
    EXPECT_FALSE(LevelData::HasSimilar(LevelData(), LevelData()));
    // The comparison returns an optional with three outcomes: stronger, not stronger, or no
    // answer.
    EXPECT_EQ(drum2 > drum1, std::optional<bool>(true));
    EXPECT_EQ(drum1 > drum2, std::optional<bool>(false));
    EXPECT_EQ(drum1 < drum2, std::optional<bool>(true));
    // An empty right-hand side loses to any set statistic on the left, but the reverse has no
    // answer: with nothing set on the left there is nothing to compare. Callers must therefore
    // test the result before calling value(), which throws on an empty optional.
    EXPECT_EQ(hex > LevelData(), std::optional<bool>(true));
    EXPECT_FALSE((LevelData() > drum1).has_value());
    // Of two drums only the stronger applies; a drum and a hex add up.
    LevelData strongest = (drum1 > drum2).value() ? drum1 : drum2;
    LevelData combined;
    // The strongest drum brings 0.2 and the hex 0.05 in a different statistic, so the sums do not
    // touch each other. Adding both drums would give 0.3.
    combined.AddData(strongest);
    combined.AddData(hex);
    EXPECT_EQ(combined.AtkSpeedInc(), D("0.2"));
    EXPECT_EQ(combined.InstantKillChance(), D("0.05"));
}

}  // namespace

// Malformed entries with huge integers: every integer statistic stays within 32 bits, in each of
// the three steps, instead of overflowing.
TEST(UnitStatsTest, IntegerStatisticsSaturateOnHugeEntries) {
    // Each value still fits in 32 bits, below 2147483647, so parsing succeeds and it is the sum
    // that leaves the range.
    const char* big = R"({"dmg": 2000000000, "lightningDmg": 2000000000, "dmgPerCharge": 2000000000,
                          "maxCharge": 2000000000})";
    const char* low = R"({"dmg": -2000000000, "lightningDmg": -2000000000, "dmgPerCharge": -2000000000,
                          "maxCharge": -2000000000})";
    LevelData up;
    up.AddData(Level(big));
    // The second entry would bring each sum to 4000000000; the result is held at the 32-bit
    // maximum instead of wrapping to a negative number.
    up.AddData(Level(big));
    EXPECT_EQ(up.Dmg(), 2147483647);
    EXPECT_EQ(up.LightningDmg(), 2147483647);
    EXPECT_EQ(up.DamagePerCharge(), 2147483647);
    EXPECT_EQ(up.MaximumCharges(), 2147483647);
    // The sums already sit at the maximum here, so an integer power-up must leave them there.
    up.AddData(Mana(big));
    EXPECT_EQ(up.LightningDmg(), 2147483647);
    EXPECT_EQ(up.DamagePerCharge(), 2147483647);

    // A separate accumulator, because adding the low entries to the saturated one would bring it
    // back into range and never reach the lower limit.
    LevelData down;
    down.AddData(Level(low));
    down.AddData(Level(low));
    // Written as a subtraction because 2147483648 does not fit in an int, so negating that literal
    // would give a wider type.
    EXPECT_EQ(down.Dmg(), -2147483647 - 1);
    EXPECT_EQ(down.LightningDmg(), -2147483647 - 1);
    EXPECT_EQ(down.DamagePerCharge(), -2147483647 - 1);
    EXPECT_EQ(down.MaximumCharges(), -2147483647 - 1);
}
