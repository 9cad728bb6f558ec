// Component lookups on a game object, which remember their answers: they must follow every
// component that comes or goes.
#include <gtest/gtest.h>

#include <vector>

#include "engine/GameObject.h"
#include "engine/Scene.h"

using namespace engine;

namespace {

struct Part : Behaviour {
    int id = 0;
};
struct SpecialPart : Part {};

// Looks for a Part while its object is being removed.
struct Watcher : Behaviour {
    Part** seen = nullptr;
    void OnDestroy() override { *seen = gameObject()->GetComponent<Part>(); }
};

std::vector<int> Ids(const GameObject* o) {
    std::vector<int> ids;
    o->ForEachComponent<Part>([&](Part* p) { ids.push_back(p->id); });
    return ids;
}

TEST(GameObjectTest, LookupsFollowComponentsThatComeAndGo) {
    Scene scene;
    GameObject* o = scene.CreateObject("O");
    EXPECT_EQ(o->GetComponent<Part>(), nullptr);  // asked for before any exists
    EXPECT_TRUE(Ids(o).empty());
    Part* first = o->AddComponent<Part>();
    first->id = 1;
    EXPECT_EQ(o->GetComponent<Part>(), first);
    EXPECT_EQ(o->GetComponent<SpecialPart>(), nullptr);
    SpecialPart* second = o->AddComponent<SpecialPart>();
    second->id = 2;
    EXPECT_EQ(o->GetComponent<Part>(), first) << "the first one added";
    EXPECT_EQ(o->GetComponent<SpecialPart>(), second);
    EXPECT_EQ(Ids(o), (std::vector<int>{1, 2}));

    Destroy(first);
    EXPECT_EQ(o->GetComponent<Part>(), first) << "removed at the end of the frame";
    scene.Step(0.016f);
    EXPECT_EQ(o->GetComponent<Part>(), second);
    EXPECT_EQ(Ids(o), (std::vector<int>{2}));
}

TEST(GameObjectTest, AComponentRetiredEarlierInTheSameRemovalIsNoLongerFound) {
    Scene scene;
    GameObject* o = scene.CreateObject("O");
    Part* part = o->AddComponent<Part>();
    Part* seen = part;
    o->AddComponent<Watcher>()->seen = &seen;
    ASSERT_EQ(o->GetComponent<Part>(), part);  // remembered
    Destroy(o);
    scene.Step(0.016f);
    EXPECT_EQ(seen, nullptr) << "components are retired in the order they were added";
}

}  // namespace
