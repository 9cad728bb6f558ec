// Named pools of reusable objects: case-insensitive names, rings that reuse free copies, growth in
// steps of 10 and the reset after a match.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "battle/ObjectPooler.h"
#include "engine/GameObject.h"
#include "engine/Prefab.h"
#include "engine/Scene.h"
#include "support/LogCapture.h"

using namespace game;

namespace {

class ObjectPoolerTest : public ::testing::Test {
protected:
    void SetUp() override { pooler = scene.CreateObject("Pools")->AddComponent<ObjectPooler>(); }

    static engine::Prefab Template(const char* name) {
        return engine::Prefab(name, [](engine::GameObject& root) { root.setTag("Pooled"); });
    }
    void Register(const char* name, int size) {
        ObjectPooler::Pool pool(name, Template(name), size);
        pooler->init(pool);
    }

    test::LogCapture log;
    engine::Scene scene;
    ObjectPooler* pooler = nullptr;
};

TEST_F(ObjectPoolerTest, NamesAreCaseInsensitiveAndTheFirstRegistrationStays) {
    Register("Bullet", 3);
    Register("bullet", 7);
    EXPECT_TRUE(pooler->IsHasKey("BULLET"));
    EXPECT_TRUE(pooler->IsHasKey("bullet"));
    EXPECT_EQ(pooler->Ring("Bullet").size(), 3u);
    ASSERT_EQ(pooler->keyPools.size(), 1u);
    EXPECT_EQ(pooler->keyPools[0], "bullet");
    for (engine::GameObject* copy : pooler->Ring("bullet")) {
        EXPECT_FALSE(copy->activeSelf());
        EXPECT_EQ(copy->transform().parent(), &pooler->transform());
    }
}

TEST_F(ObjectPoolerTest, CreateObjectPoolIgnoresMissingTemplatesAndExistingNames) {
    ObjectPooler::CreateObjectPool("Empty", engine::Prefab());
    EXPECT_FALSE(pooler->IsHasKey("empty"));
    ObjectPooler::CreateObjectPool("Text", Template("Text"));
    EXPECT_EQ(pooler->Ring("text").size(), 10u);
    ObjectPooler::CreateObjectPool("TEXT", Template("Other"), 2);
    EXPECT_EQ(pooler->Ring("text").size(), 10u);
}

TEST_F(ObjectPoolerTest, AFullRingGrowsByTenAndKeepsItsCopiesInUseInPlace) {
    Register("Enemy", 3);
    std::vector<engine::GameObject*> before = pooler->Ring("Enemy");
    for (engine::GameObject* c : before) c->SetActive(true);
    engine::GameObject* got = pooler->SpawnFromPool("enemy", {1, 2, 0});
    ASSERT_NE(got, nullptr);
    EXPECT_FALSE(got->activeSelf());  // the pooler never activates
    std::vector<engine::GameObject*> after = pooler->Ring("Enemy");
    ASSERT_EQ(after.size(), 13u);
    EXPECT_EQ(std::vector<engine::GameObject*>(after.begin(), after.begin() + 3), before);
    EXPECT_EQ(after.back(), got);
    EXPECT_EQ(got->transform().position(), (engine::Vector3{1, 2, 0}));
}

TEST_F(ObjectPoolerTest, TheFirstFreeCopyIsTakenAndGoesToTheEnd) {
    Register("Fx", 3);
    std::vector<engine::GameObject*> ring = pooler->Ring("Fx");
    ring[0]->SetActive(true);
    ring[0]->transform().SetLocalEulerAngles({0, 0, 30});
    ring[1]->transform().SetLocalEulerAngles({0, 0, 45});
    engine::GameObject* got = pooler->SpawnFromPool("Fx", {0, 0, 0}, {0, 0, 90});
    EXPECT_EQ(got, ring[1]);
    EXPECT_EQ(got->transform().localEulerAngles().z, 45);  // the rotation argument is not applied
    EXPECT_EQ(pooler->Ring("Fx"), (std::vector<engine::GameObject*>{ring[2], ring[0], ring[1]}));
}

TEST_F(ObjectPoolerTest, AnUnknownPoolWarnsAndGivesNothing) {
    EXPECT_EQ(pooler->SpawnFromPool("Nope", {0, 0, 0}), nullptr);
    EXPECT_TRUE(log.Contains("Pool with type => nope Doesn't Excist"));
}

TEST_F(ObjectPoolerTest, ResFreesEveryCopyAndKeepsTheOrder) {
    Register("A", 2);
    Register("B", 3);
    for (const char* name : {"A", "B"})
        for (int i = 0; i < 2; ++i) pooler->SpawnFromPool(name, {0, 0, 0})->SetActive(true);
    std::vector<engine::GameObject*> a = pooler->Ring("A"), b = pooler->Ring("B");
    pooler->Res();
    EXPECT_EQ(pooler->Ring("A"), a);
    EXPECT_EQ(pooler->Ring("B"), b);
    for (auto* c : a) EXPECT_FALSE(c->activeSelf());
    for (auto* c : b) EXPECT_FALSE(c->activeSelf());
}

// A pooled copy whose disable hook runs game code: registering new pools (which grows the pool
// lists) or taking copies from a ring (which turns the ring) while the reset walks them.
class DisableHook : public engine::Behaviour {
public:
    static inline std::function<void()> hook;
    void OnDisable() override {
        if (hook) hook();
    }
};

TEST_F(ObjectPoolerTest, ResSurvivesDisableHooksThatRegisterPoolsOrSpawn) {
    engine::Prefab hooked("Hooked", [](engine::GameObject& root) { root.AddComponent<DisableHook>(); });
    ObjectPooler::Pool pool("Hooked", hooked, 4);
    pooler->init(pool);
    Register("Spark", 2);
    for (int i = 0; i < 4; ++i) pooler->SpawnFromPool("hooked", {0, 0, 0})->SetActive(true);
    pooler->SpawnFromPool("spark", {0, 0, 0})->SetActive(true);

    int hooks = 0;
    std::vector<engine::GameObject*> taken;
    DisableHook::hook = [&] {
        ++hooks;
        // Enough new pools to move the list of names and the table of rings.
        for (int i = 0; i < 20; ++i) Register(("Extra" + std::to_string(hooks) + "_" + std::to_string(i)).c_str(), 1);
        engine::GameObject* got = pooler->SpawnFromPool("hooked", {0, 0, 0});
        if (got) {
            got->SetActive(true);
            taken.push_back(got);
        }
    };
    pooler->Res();
    DisableHook::hook = nullptr;

    EXPECT_EQ(hooks, 4);
    EXPECT_EQ(pooler->keyPools.size(), 2u + 4u * 20u);
    // Every copy in use before the reset went back; what the hooks took (each the copy just given
    // back, the first free one of its ring) stays taken.
    for (engine::GameObject* c : pooler->Ring("spark")) EXPECT_FALSE(c->activeSelf());
    ASSERT_EQ(taken.size(), 4u);
    for (engine::GameObject* c : pooler->Ring("hooked")) {
        bool wasTaken = std::find(taken.begin(), taken.end(), c) != taken.end();
        EXPECT_EQ(c->activeSelf(), wasTaken);
    }
}

}  // namespace
