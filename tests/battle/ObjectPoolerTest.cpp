// Named pools of reusable objects: case-insensitive names, rings that reuse free copies, growth in
// steps of 10 and the reset after a match.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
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


// Writes its label into a shared list on every fixed step, to show the frame order.
class StepRecorder : public engine::Behaviour {
public:
    static inline std::vector<std::string>* record = nullptr;
    std::string label;
    void FixedUpdate() override {
        if (record) record->push_back(label);
    }
};

class PoolsMadeAheadTest : public ObjectPoolerTest {
protected:
    static engine::Prefab Recording(const char* name) {
        return engine::Prefab(name, [](engine::GameObject& root) { root.AddComponent<StepRecorder>()->label = "pooled"; });
    }
    void Later() {
        auto* r = scene.CreateObject("Later")->AddComponent<StepRecorder>();
        r->label = "later";
    }
    // The labels of one fixed step.
    std::vector<std::string> OneStep() {
        std::vector<std::string> labels;
        StepRecorder::record = &labels;
        scene.Step(0.02f);
        StepRecorder::record = nullptr;
        return labels;
    }
};

// A pool made ahead, then an object made later, then the pool's first request: the copy runs
// after the later object, as a copy of a pool made at that request would; a pool made before the
// object and never made ahead keeps its place in front.
TEST_F(PoolsMadeAheadTest, APoolMadeAheadRunsWhereAPoolMadeAtItsFirstRequestWould) {
    struct Case {
        const char* name;
        bool ahead;
        bool requestByRegistering;  // else the first copy taken is the request
        std::vector<std::string> order;
    };
    const Case cases[] = {
        {"made ahead, opened by a registration", true, true, {"later", "pooled"}},
        {"made ahead, opened by a copy taken", true, false, {"later", "pooled"}},
        {"made at once", false, false, {"pooled", "later"}},
    };
    for (const Case& c : cases) {
        const std::string name = std::string("Shot ") + c.name;
        {
            std::optional<ObjectPooler::Ahead> ahead;
            if (c.ahead) ahead.emplace(*pooler);
            ObjectPooler::CreateObjectPool(name, Recording("Shot"), 2);
        }
        EXPECT_EQ(pooler->IsHasKey(name), !c.ahead) << c.name;
        EXPECT_EQ(pooler->IsAhead(name), c.ahead) << c.name;
        auto* later = scene.CreateObject("Later")->AddComponent<StepRecorder>();
        later->label = "later";
        if (c.requestByRegistering) {
            ObjectPooler::CreateObjectPool(name, Recording("Other"), 7);
            EXPECT_TRUE(pooler->IsHasKey(name)) << c.name;
        }
        const std::vector<engine::GameObject*> ring = pooler->Ring(name);
        ASSERT_EQ(ring.size(), 2u) << c.name;  // opened, not built again
        engine::GameObject* copy = pooler->SpawnFromPool(name, {0, 0, 0});
        EXPECT_EQ(copy, ring[0]) << c.name;
        copy->SetActive(true);
        EXPECT_FALSE(pooler->IsAhead(name)) << c.name;
        OneStep();
        EXPECT_EQ(OneStep(), c.order) << c.name;
        copy->SetActive(false);
        later->gameObject()->SetActive(false);
    }
}

// A full ring grows by its spares, the earliest made first, each moved behind what was made since;
// once they are used up it builds new copies again.
TEST_F(PoolsMadeAheadTest, AFullRingGrowsByItsSparesBeforeBuildingCopies) {
    ObjectPooler::CreateObjectPool("Shot", Recording("Shot"), 1);
    pooler->MakeSpares("SHOT", 12);
    pooler->MakeSpares("missing", 3);  // no such pool: nothing
    const std::vector<engine::Transform*> made(pooler->transform().children().begin(),
                                               pooler->transform().children().end());
    ASSERT_EQ(made.size(), 13u);  // the ring's copy, then the spares in the order made
    Later();
    pooler->Ring("shot")[0]->SetActive(true);

    const size_t objects = scene.AllObjects().size();
    engine::GameObject* got = pooler->SpawnFromPool("shot", {0, 0, 0});
    EXPECT_EQ(scene.AllObjects().size(), objects);  // nothing built
    EXPECT_EQ(got, made[1]->gameObject());
    std::vector<engine::GameObject*> ring = pooler->Ring("shot");
    ASSERT_EQ(ring.size(), 11u);
    for (size_t i = 1; i < 10; ++i) EXPECT_EQ(ring[i], made[i + 1]->gameObject()) << i;
    EXPECT_EQ(ring.back(), got);
    got->SetActive(true);
    OneStep();
    // The ring's own copy, made before the later object, runs before it; the spare after it.
    EXPECT_EQ(OneStep(), (std::vector<std::string>{"pooled", "later", "pooled"}));

    for (engine::GameObject* c : ring) c->SetActive(true);
    got = pooler->SpawnFromPool("shot", {0, 0, 0});
    EXPECT_EQ(got, made[11]->gameObject());
    EXPECT_EQ(pooler->Ring("shot").size(), 21u);
    EXPECT_EQ(scene.AllObjects().size(), objects + 8);  // two spares left, eight copies built
}

// Taking copies round a ring many times keeps the ring order: the storage wraps round.
TEST_F(ObjectPoolerTest, TakingCopiesRoundARingKeepsItsOrder) {
    Register("Fx", 3);
    const std::vector<engine::GameObject*> ring = pooler->Ring("Fx");
    for (int i = 0; i < 40; ++i) {
        EXPECT_EQ(pooler->SpawnFromPool("Fx", {0, 0, 0}), ring[static_cast<size_t>(i) % 3]) << i;
        EXPECT_EQ(pooler->Ring("Fx").back(), ring[static_cast<size_t>(i) % 3]) << i;
    }
}

}  // namespace
