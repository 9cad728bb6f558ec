// Loads the unit data shipped in assets/ and fails on any record error or missing statistic.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "data/EnumText.h"
#include "data/LevelData.h"
#include "data/NodeDescriptionUnitData.h"
#include "data/OldUnit.h"
#include "data/UnitDataCTRL.h"
#include "engine/Assets.h"
#include "engine/Scene.h"
#include "support/LogCapture.h"

using namespace game;

namespace {

// The capture is declared before the scene, so it is constructed first and destroyed last, and
// also hears what the scene logs while being torn down. The service is a raw pointer to a
// component on a scene object; the fixture does not delete it.
class ShippedUnitAssetsTest : public ::testing::Test {
protected:
    void SetUp() override {
        service = scene.CreateObject("Units")->AddComponent<UnitDataCTRL>();
        // A fatal failure in SetUp makes gtest skip the test body, which is why the tests below
        // use service and its table without checking them again.
        ASSERT_TRUE(service->LoadShippedAssets()) << log.Text();
        // One frame runs before the errors are counted, so anything the components log during that
        // frame fails the setup too.
        scene.Step(0.02f);
        ASSERT_EQ(log.Count(engine::Log::Level::Error), 0u) << log.Text();
    }
    test::LogCapture log;
    engine::Scene scene;
    UnitDataCTRL* service = nullptr;
};

// The statistics each kind's battle behaviour reads, beyond the common attack pair.
const std::map<std::string, std::vector<std::string>> kOwnStats = {
    {"coldMage", {"SlowTarget"}},
    {"fireMage", {"AreaDmg"}},
    {"poisoner", {"VenomDmg"}},
    {"lightningMage", {"LightningDmg"}},
    {"engineer", {"DmgInc"}},
    {"drum", {"AtkSpeedInc"}},
    {"magicCauldron", {"ActivationInr", "GenerateMana"}},
    {"alchemist", {"ActivationInr", "TrapDmg", "TrapDur"}},
    {"hunter", {"DmgInc"}},
    {"chemist", {"ArmorDestruction"}},
    {"Sentry", {"DmgInc", "ActivationInr"}},
    {"Catapult", {"ActivationInr", "Dmg", "StunDur"}},
    {"Bruiser", {"EnrageChance", "DmgInc", "AtkSpeedInc"}},
    {"portalKeeper", {"Recharge"}},
    {"plagueDoctor", {"ActivationInr", "TrapDmg", "TrapDur"}},
    {"Tesla", {"MaximumCharges"}},
    {"Hex", {"InstantKillChance"}},
    {"Executioner", {"HealthLvlForFinishingOff", "HealthLvlForFinishingOffBosses"}},
    {"Joker", {"DmgInc", "HunterMode"}},
    {"Stasis", {"ActivationInr", "TrapDur"}},
    {"Vampire", {"GenerateMana", "ActivationInr"}},
    {"Pyrotechnic", {"DmgIncPerRank"}},
    {"Trapper", {"ActivationInr", "SlowTarget", "MaxSlow", "ArmorDestruction", "MaxArmorDestruction", "TrapDur"}},
    {"Piestess", {"GenerateMana"}},
    {"Thunderer", {"LightningDmg"}},
    {"Daryad", {"AtkSpeedReduction", "NegativeEffectDur"}},
    {"Shaman", {"DoubleTriggering"}},
    {"Kurd", {"AtkInrIsActive", "DmgInc", "DmgIncLimit"}},
    {"Ninja", {"ActivationInr", "BuffDuration", "AtkSpeedInc"}},
    {"Demonologist", {"MonsterHealth", "GenerateMana"}},
    {"Monk", {"AreaDmg", "DmgIncHorizontal", "AtkSpeedIncVertical", "DmgIncPerIntersection", "DmgIncWithPowerUp",
              "BuffDuration", "Recharge"}},
};

// Lets the tests name statistics as strings. Getters that return Decimal go through a table of
// member pointers; the three integer ones have another type, cannot share that table, and are
// converted by hand first.
Decimal Stat(const LevelData& l, const std::string& name) {
    // Built on the first call and reused, which matters because the composition test calls this
    // many times per kind.
    static const std::map<std::string, Decimal (LevelData::*)() const> decimals = {
        {"SlowTarget", &LevelData::SlowTarget}, {"AreaDmg", &LevelData::AreaDmg}, {"VenomDmg", &LevelData::VenomDmg},
        {"DmgInc", &LevelData::DmgInc}, {"AtkSpeedInc", &LevelData::AtkSpeedInc},
        {"ActivationInr", &LevelData::ActivationInr}, {"GenerateMana", &LevelData::GenerateMana},
        {"TrapDmg", &LevelData::TrapDmg}, {"TrapDur", &LevelData::TrapDur},
        {"ArmorDestruction", &LevelData::ArmorDestruction}, {"StunDur", &LevelData::StunDur},
        {"EnrageChance", &LevelData::EnrageChance}, {"Recharge", &LevelData::Recharge},
        {"InstantKillChance", &LevelData::InstantKillChance},
        {"HealthLvlForFinishingOff", &LevelData::HealthLvlForFinishingOff},
        {"HealthLvlForFinishingOffBosses", &LevelData::HealthLvlForFinishingOffBosses},
        {"HunterMode", &LevelData::HunterMode}, {"DmgIncPerRank", &LevelData::DmgIncPerRank},
        {"MaxSlow", &LevelData::MaxSlow}, {"MaxArmorDestruction", &LevelData::MaxArmorDestruction},
        {"AtkSpeedReduction", &LevelData::AtkSpeedReduction}, {"NegativeEffectDur", &LevelData::NegativeEffectDur},
        {"DoubleTriggering", &LevelData::DoubleTriggering}, {"AtkInrIsActive", &LevelData::AtkInrIsActive},
        {"DmgIncLimit", &LevelData::DmgIncLimit}, {"BuffDuration", &LevelData::BuffDuration},
        {"MonsterHealth", &LevelData::MonsterHealth}, {"DmgIncHorizontal", &LevelData::DmgIncHorizontal},
        {"AtkSpeedIncVertical", &LevelData::AtkSpeedIncVertical},
        {"DmgIncPerIntersection", &LevelData::DmgIncPerIntersection},
        {"DmgIncWithPowerUp", &LevelData::DmgIncWithPowerUp}, {"AtkInr", &LevelData::AtkInr},
    };
    if (name == "Dmg") return Decimal(l.Dmg());
    if (name == "LightningDmg") return Decimal(l.LightningDmg());
    if (name == "MaximumCharges") return Decimal(l.MaximumCharges());
    auto it = decimals.find(name);
    // ADD_FAILURE is used because the ASSERT macros cannot appear in a function that returns a
    // value. Without the recorded failure, a misspelled name would return a default Decimal, and
    // that could slip through the upper-bound checks.
    if (it == decimals.end()) ADD_FAILURE() << "unknown statistic " << name;
    return it == decimals.end() ? Decimal() : (l.*(it->second))();
}

// Completeness comes from three checks taken together: 37 records, no kind repeated and none equal
// to None, and finally as many distinct kinds as the enum has members besides None.
TEST_F(ShippedUnitAssetsTest, EveryKindHasACompleteCard) {
    const auto& table = *service->NodeUnitData;
    ASSERT_EQ(table.GetCount(), 37);
    std::set<UnitName> seen;
    // The first card level of each rarity also fixes how many entries a record needs: 15 for
    // common, 13 for rare, 10 for epic and 7 for Legendary.
    const std::map<Rarity, int> firstLevel = {
        {Rarity::common, 1}, {Rarity::rare, 3}, {Rarity::epic, 6}, {Rarity::Legendary, 9}};
    for (const auto& rec : table.data) {
        std::string name = EnumText::Name(rec->_unit);
        SCOPED_TRACE(name);
        EXPECT_NE(rec->_unit, UnitName::None);
        // insert reports false in second when the kind was already in the set, so a duplicate is
        // caught at its second record.
        EXPECT_TRUE(seen.insert(rec->_unit).second) << "twice in the table";
        // Has to be fatal and come before the at() calls below, which would throw for a rarity
        // that is not in the map.
        ASSERT_TRUE(firstLevel.count(rec->_rarity));
        EXPECT_NE(rec->_grouping, Grouping::All);
        EXPECT_NE(rec->_grouping, Grouping::None);
        ASSERT_FALSE(rec->allSkill.empty());
        ASSERT_TRUE(rec->Color());

        // Consecutive card levels from the rarity's first level up to 15.
        ASSERT_EQ(rec->_levelData.size(), static_cast<size_t>(16 - firstLevel.at(rec->_rarity)));
        // For an epic record, index 0 must be level 6 and index 9 level 15. The size check above
        // also guarantees that front() below has an entry to return.
        for (size_t i = 0; i < rec->_levelData.size(); ++i)
            EXPECT_EQ(rec->_levelData[i].CardLvl(), firstLevel.at(rec->_rarity) + static_cast<int>(i));
        EXPECT_EQ(rec->_mergeData.size(), 6u);
        if (rec->_unit == UnitName::Monk) {
            EXPECT_TRUE(rec->_manaData.empty()) << "the Monk's button is a timed power";
        } else {
            EXPECT_FALSE(rec->_manaData.empty());
        }

        // Attackers have an interval and damage; the buffers and the mana pot have neither.
        const LevelData& first = rec->_levelData.front();
        // The Catapult has a target but no attack interval of its own, so it is excluded by name.
        bool attacks = rec->_target != Target::none && rec->_unit != UnitName::Catapult;
        // Comparing two booleans checks both directions: an attacker without an interval fails,
        // and so does a non-attacker that has one.
        EXPECT_EQ(!first.AtkInr().IsZero(), attacks);
        // Damage is not asserted for the others, because kOwnStats requires a positive Dmg from
        // the Catapult although it does not count as an attacker here.
        if (attacks) {
            EXPECT_GT(first.Dmg(), 0);
        }
        // The lookup is case-sensitive and uses the enum's own spelling, such as "engineer" but
        // "Sentry". A kind without an entry skips this check silently.
        auto own = kOwnStats.find(name);
        if (own != kOwnStats.end()) {
            // Read from the first entry alone, so a statistic that arrives at a later card level
            // does not satisfy it.
            for (const auto& stat : own->second) EXPECT_GT(Stat(first, stat), Decimal(0)) << stat;
        }
    }
    EXPECT_EQ(seen.size(), EnumInfo<UnitName>::members.size() - 1);  // every kind but None
    // Asked for by enum value, so these two checks hold even if the "Monk" key in kOwnStats
    // stopped matching the enum text.
    const LevelData& monk = table.GetData(UnitName::Monk)->_levelData.front();
    EXPECT_GT(monk.BuffDuration(), Decimal(0));
    EXPECT_GT(monk.Recharge(), Decimal(0));
}

TEST_F(ShippedUnitAssetsTest, EveryCompositionStaysInRange) {
    // Every card level, merge level and power-up level of every kind composes without overflow,
    // with chances at most 1 and attack-speed reductions below 1.
    OldUnit* card = scene.CreateObject("Card")->AddComponent<OldUnit>();
    // A common kind gives 15 card levels times 7 merge levels, or 105 compositions; a Legendary
    // one gives 49.
    for (const auto& rec : service->NodeUnitData->data) {
        SCOPED_TRACE(EnumText::Name(rec->_unit));
        int first = rec->_levelData.front().CardLvl();
        for (int lvl = first; lvl <= 15; ++lvl) {
            // The same component is initialised again for each card level, while the merge and
            // power-up levels are written straight to its fields before the composition is read.
            card->Init(*rec, lvl);
            for (int merge = 0; merge <= 6; ++merge) {
                card->mergeLevel = merge;
                // The number of power-up entries serves as the level, so the Monk, whose list is
                // empty, is composed at 0.
                card->manaLevel = static_cast<int>(rec->_manaData.size());
                LevelData s = card->GetLevelData();
                for (const char* chance : {"InstantKillChance", "EnrageChance", "DoubleTriggering",
                                           "HealthLvlForFinishingOff", "HealthLvlForFinishingOffBosses", "SlowTarget",
                                           "MaxSlow", "MaxArmorDestruction"})
                    EXPECT_LE(Stat(s, chance), Decimal(1)) << chance << " at level " << lvl << " merge " << merge;
                // A strict bound, unlike the chances above, where exactly 1 passes.
                EXPECT_LT(s.AtkSpeedReduction(), Decimal(1));
                EXPECT_GE(s.Dmg(), 0);
                // Merge factors multiply the interval, so one that starts at zero stays zero and
                // would fail the check; kinds without an interval are left out.
                if (merge > 0 && !rec->_levelData.front().AtkInr().IsZero()) {
                    EXPECT_GT(s.AtkInr(), Decimal(0));
                }
            }
        }
    }
}

TEST_F(ShippedUnitAssetsTest, TimingsTemplatesAndPicturesCoverEveryKind) {
    const auto& table = *service->NodeUnitData;
    // Lower bounds, so extra sprites do not break the test.
    EXPECT_GE(table.backgroundSprite.size(), 7u);
    EXPECT_GE(table.borderSprite.size(), 7u);
    for (const auto& rec : table.data) {
        SCOPED_TRACE(EnumText::Name(rec->_unit));
        EXPECT_TRUE(table.GetUnitTemplate(rec->_unit).has_value());
        EXPECT_TRUE(table.GetImg(rec->_unit).has_value());
        // The picture must be reachable through both overloads, by enum value and by the enum's
        // text.
        EXPECT_TRUE(table.GetImg(EnumText::Name(rec->_unit)).has_value());
        auto timing = service->GetAnimAttack(rec->_unit);
        // Fatal, because the loop below dereferences the timing.
        ASSERT_TRUE(timing);
        for (int merge = 0; merge <= 6; ++merge) EXPECT_NE(timing->GetBaseAnimAttack(merge), nullptr) << merge;
    }
}

TEST(ShippedUnitDescriptionsTest, EveryKindHasAPersianDescription) {
    // This test does not use the fixture, so it needs its own capture, created before SetData in
    // order to hear the errors of parsing.
    test::LogCapture log;
    auto text = engine::Assets::LoadText("text/dataDescriptionUnitData.json");
    ASSERT_TRUE(text.has_value());
    NodeDescriptionUnitData descriptions;
    descriptions.SetData(*text);
    EXPECT_EQ(log.Count(engine::Log::Level::Error), 0u) << log.Text();
    EXPECT_EQ(descriptions.GetCount(), 37);
    for (const auto& m : EnumInfo<UnitName>::members) {
        // The member with value 0 is skipped, which leaves the 37 kinds counted above.
        if (m.value == 0) continue;
        std::string d = descriptions.GetData(static_cast<UnitName>(m.value));
        EXPECT_NE(d, NodeDescriptionUnitData::kComingSoon) << m.name;
        // size() counts bytes, and Persian letters take two each in UTF-8, so the limit is roughly
        // ten letters.
        EXPECT_GT(d.size(), 20u) << m.name;
    }
}

}  // namespace
