// The enemy table: reading records (defaults, the "mini" alias, the failure path of a name that
// is no member), the record's own operations, loading and reloading the table, the shipped asset,
// and a table that lacks a kind the battle spawns.
#include <gtest/gtest.h>

#include <string>

#include "battle/actors/EnemyAttackCtrl.h"
#include "battle/actors/EnemyDataCTRL.h"
#include "battle/actors/EnemyDate.h"
#include "battle/actors/EnemyFixture.h"
#include "battle/actors/EnemyTemplates.h"
#include "battle/actors/NodeEnemyData.h"
#include "data/EnumText.h"
#include "engine/Json.h"
#include "engine/Scene.h"
#include "support/JsonText.h"
#include "support/LogCapture.h"

using namespace game;

namespace {

// Parses the literal and builds one record straight from its JSON node, so the record tests need
// no table or scene.
EnemyDate Read(const char* json) {
    return EnemyDate(JsonNode(test::Parse(json)));
}

using Skills = std::vector<SkillEnemy>;

TEST(EnemyTableTest, RecordsReadWithTheirDefaults) {
    test::LogCapture log;
    struct Case {
        const char* json;
        EnemyType type;
        const char* speed;
        int32_t health, damage, mana;
        Skills skills;
    };
    // A field that is absent takes the reader's default, while a field that is given keeps its
    // value: damage is 1 when missing but stays 0 in the second case. A record without a type
    // reads as common, and the text "fast" as a speed reads as 0.
    const Case cases[] = {
        {R"({"type": "mini"})", EnemyType::miniBoss, "0", 0, 1, 0, {}},
        {R"({"type": "miniBoss", "damage": 0})", EnemyType::miniBoss, "0", 0, 0, 0, {}},
        {R"({"health": 40, "mana": 7})", EnemyType::common, "0", 40, 1, 7, {}},
        {R"({"type": "faster", "speed": 1.25})", EnemyType::faster, "1.25", 0, 1, 0, {}},
        {R"({"type": "Demon", "speed": "fast"})", EnemyType::Demon, "0", 0, 1, 0, {}},
        {R"({"type": "BossTribunal", "skill": ["DestroyUnit", "Jupm"], "health": 900, "damage": 3, "mana": 50})",
         EnemyType::BossTribunal, "0", 900, 3, 50, {SkillEnemy::DestroyUnit, SkillEnemy::Jupm}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        EnemyDate d = Read(c.json);
        EXPECT_EQ(d.Type(), c.type);
        EXPECT_EQ(d.Speed(), Decimal::Parse(c.speed));
        EXPECT_EQ(d.Health(), c.health);
        EXPECT_EQ(d.Damage(), c.damage);
        EXPECT_EQ(d.Mana(), c.mana);
        EXPECT_EQ(d.Skill(), c.skills);
    }
    // Neither missing fields nor the speed "fast" count as errors; in these tests the log entry
    // comes from a type or skill name that is no member.
    EXPECT_FALSE(log.Contains("EnemyData"));
}

TEST(EnemyTableTest, ANameThatIsNoMemberStopsTheRecordWhereItStands) {
    test::LogCapture log;
    // Names match by exact case, so "Common" is no member. The type is read before the other
    // fields, which is why the valid speed, health, damage and mana after it are never taken.
    EnemyDate badType = Read(R"({"type": "Common", "speed": 2, "health": 40, "damage": 2, "mana": 9})");
    EXPECT_TRUE(log.Contains("EnemyData"));
    EXPECT_EQ(badType.Type(), EnemyType::common);
    EXPECT_EQ(badType.Speed(), Decimal{});
    EXPECT_EQ(badType.Health(), 0);
    EXPECT_EQ(badType.Damage(), 0);  // the empty record's value, not the reader's default of 1
    EXPECT_EQ(badType.Mana(), 0);

    // The skills read before the bad name are kept: sleepUnit stays, "sleep" stops the reading,
    // and neither Jupm nor the health of 500 is reached.
    EnemyDate badSkill = Read(R"({"type": "BossDiv", "skill": ["sleepUnit", "sleep", "Jupm"], "health": 500})");
    EXPECT_EQ(badSkill.Type(), EnemyType::BossDiv);
    EXPECT_EQ(badSkill.Skill(), Skills{SkillEnemy::sleepUnit});
    EXPECT_EQ(badSkill.Health(), 0);

    // Such a record still joins the table, and placed first it is the one a lookup finds.
    NodeEnemyData table;
    // The failed record keeps the type common with health 0, so both entries answer to common and
    // the lookup returns 0 rather than 40.
    table.SetData(JsonNode(test::Parse(R"([{"type": "Common", "health": 5}, {"type": "common", "health": 40}])")));
    EXPECT_EQ(table.GetCount(), 2);
    EXPECT_EQ(table.GetData(EnemyType::common)->Health(), 0);
}

TEST(EnemyTableTest, RecordOperations) {
    EnemyDate d(Decimal::Parse("1.5"), 20, 1, 5, EnemyType::common, nullptr);
    // Hit returns the health actually taken, not the blow: 20 - 5 leaves 15, then a blow of 30
    // returns the 15 that were left while the stored health drops to -15.
    EXPECT_EQ(d.Hit(5), 5);
    EXPECT_EQ(d.Health(), 15);
    EXPECT_EQ(d.Hit(30), 15);
    EXPECT_EQ(d.Health(), -15);
    // Setting 0 is ignored and the health stays at -15; the 8 below is accepted.
    d.SetHealth(0);
    EXPECT_EQ(d.Health(), -15);
    d.SetHealth(8);
    // AddHealth returns the new total, 8 + 4 = 12. KillHit then returns that remaining 12 and
    // leaves the health at 0.
    EXPECT_EQ(d.AddHealth(4), 12.0f);
    EXPECT_EQ(d.KillHit(), 12.0f);
    EXPECT_EQ(d.Health(), 0);

    EnemyDate boss = Read(R"({"type": "BossDiv", "skill": ["lockUnit", "sleepUnit"], "health": 100})");
    EnemyDate life;
    life.Clone(boss);
    EXPECT_EQ(life.SkillShared().get(), boss.SkillShared().get());  // shared, not copied
    EXPECT_EQ(life.Type(), EnemyType::BossDiv);
    EXPECT_EQ(life.Health(), 100);
}

TEST(EnemyTableTest, EachLoadReplacesTheTableAndBadTextKeepsIt) {
    test::LogCapture log;
    engine::Scene scene;
    auto* holder = scene.CreateObject("Enemies")->AddComponent<EnemyDataCTRL>();
    holder->_enemyData->templateEnemy = EnemyTemplates::EnemyKinds();
    holder->_text = R"([{"type": "common"}, {"type": "faster"}, {"type": "mini"}, {"type": "BossDiv"},
                       {"type": "BossTribunal"}, {"type": "Demon", "health": 80}])";
    // The second load must not append to the first: six records stay six, not twelve.
    holder->init();
    holder->init();
    EXPECT_EQ(holder->_enemyData->GetCount(), 6);
    EXPECT_FALSE(log.Contains("EnemyData"));
    // The array is never closed, so parsing fails before any record is replaced and the Demon with
    // health 80 from the earlier load is still found.
    holder->_text = "[{\"type\": \"common\"";
    holder->init();
    EXPECT_TRUE(log.Contains("EnemyData: the enemy table is no JSON"));
    EXPECT_EQ(holder->_enemyData->GetData(EnemyType::Demon)->Health(), 80);
}

TEST(EnemyTableTest, TheShippedTableLoadsCleanWithARecordAndATemplatePerSpawnedKind) {
    test::LogCapture log;
    engine::Scene scene;
    auto* holder = scene.CreateObject("Enemies")->AddComponent<EnemyDataCTRL>();
    holder->_enemyData->templateEnemy = EnemyTemplates::EnemyKinds();
    // The checks below have nothing to judge if the asset did not load, so the test stops here.
    ASSERT_TRUE(holder->LoadShippedText()) << log.Text();
    holder->init();
    EXPECT_FALSE(log.Contains("EnemyData")) << log.Text();
    const NodeEnemyData& table = *holder->_enemyData;
    EXPECT_TRUE(table.MissingKinds().empty());
    for (EnemyType kind : NodeEnemyData::kSpawnedKinds) {
        const EnemyDate* d = table.GetData(kind);
        // Fatal because the record is dereferenced right after.
        ASSERT_NE(d, nullptr) << EnumText::Name(kind);
        EXPECT_GT(d->Speed(), Decimal{});
        EXPECT_GT(d->Health(), 0);
    }
    EXPECT_FALSE(table.GetSkill(EnemyType::BossDiv)->empty());
    EXPECT_FALSE(table.GetSkill(EnemyType::BossTribunal)->empty());
    EXPECT_TRUE(table.GetSkill(EnemyType::common)->empty());
    EXPECT_EQ(table.GetTemplate(EnemyType::faster)->name(), "faster");
}

class EnemyTableGapTest : public test::EnemyFixture {};

TEST_F(EnemyTableGapTest, AKindMissingFromTheTableIsALoadErrorAndSpawnsNothing) {
    // Replaces the fixture's full table with one that holds only the common kind; the load itself
    // reports the kinds that are missing.
    objects.enemyTable->_text = R"([{"type": "common", "speed": 1, "health": 40}])";
    objects.enemyTable->init();
    EXPECT_TRUE(log.Contains("EnemyData: no record of kind faster"));
    EXPECT_TRUE(log.Contains("EnemyData: no record of kind BossTribunal"));
    EXPECT_EQ(spawner->CreateEnemy(EnemyType::faster, 30, 5), nullptr);
    EXPECT_EQ(opp->CreateEnemy(EnemyType::miniBoss, 0, 5), nullptr);
    // SetBoss only chooses the kind; the missing record shows when CreateBoss finds nothing to
    // spawn.
    spawner->SetBoss(EnemyType::BossDiv);
    EXPECT_EQ(spawner->CreateBoss(500, 10, 0), nullptr);
    EXPECT_EQ(PlayerRegistry().GetCount(), 0);
    // Comes after the registry count because this spawn succeeds: the gap for other kinds does not
    // stop the kind that has a record.
    EXPECT_NE(spawner->CreateEnemy(EnemyType::common, 30, 5), nullptr);
}

}  // namespace
