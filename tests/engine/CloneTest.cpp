// Copying a live object tree (Instantiate): a component's links into the original tree point at
// the copy's own parts, links out of the tree stay, and the copy sees its links from Awake on.
#include <gtest/gtest.h>

#include <vector>

#include "engine/GameObject.h"
#include "engine/Prefab.h"
#include "engine/Scene.h"

using namespace engine;

namespace {

class Part : public Behaviour {
public:
    int value = 0;
};

// Links of every shape a game component holds: its own object, parts below it, a sibling
// component, a list, a nested record and something outside the tree.
class Linker : public Behaviour {
public:
    struct Slot {
        Ref<Part> part;
        int index = 0;
    };
    Ref<GameObject> self;
    Ref<Part> child;
    Ref<Part> sibling;
    Ref<GameObject> outside;
    std::vector<Ref<Part>> list;
    std::vector<Slot> slots;
    Part* seenInAwake = nullptr;
    void Awake() override { seenInAwake = child.get(); }
};

// A part below the root that links back up to the root's component.
class UpLink : public Behaviour {
public:
    Ref<Linker> owner;
};

class CloneTest : public ::testing::Test {
protected:
    // Root{Linker, Part=1} / A{Part=2} / B{Part=3, UpLink}, and two children both named "Slot".
    GameObject* BuildOriginal() {
        GameObject* root = scene.CreateObject("Root");
        auto* linker = root->AddComponent<Linker>();
        auto* rootPart = root->AddComponent<Part>();
        rootPart->value = 1;
        GameObject* a = scene.CreateObject("A", &root->transform());
        auto* aPart = a->AddComponent<Part>();
        aPart->value = 2;
        GameObject* b = scene.CreateObject("B", &a->transform());
        auto* bPart = b->AddComponent<Part>();
        bPart->value = 3;
        b->AddComponent<UpLink>()->owner = linker;
        for (int i = 0; i < 2; ++i) {
            auto* slot = scene.CreateObject("Slot", &root->transform())->AddComponent<Part>();
            slot->value = 10 + i;
            linker->slots.push_back({slot, i});
        }
        linker->self = root;
        linker->child = bPart;
        linker->sibling = rootPart;
        linker->outside = elsewhere;
        linker->list = {aPart, bPart};
        return root;
    }

    Scene scene;
    GameObject* elsewhere = scene.CreateObject("Elsewhere");
};

bool Inside(const Behaviour* b, const GameObject* root) {
    return b && (b->gameObject() == root || b->gameObject()->transform().IsChildOf(&root->transform()));
}

TEST_F(CloneTest, LinksIntoTheTreePointAtTheCopysOwnParts) {
    GameObject* original = BuildOriginal();
    GameObject* copy = Instantiate(*original);
    auto* l = copy->GetComponent<Linker>();
    ASSERT_NE(l, nullptr);

    EXPECT_EQ(l->self.get(), copy);
    EXPECT_EQ(l->sibling.get(), copy->GetComponent<Part>());
    ASSERT_TRUE(Inside(l->child.get(), copy));
    EXPECT_EQ(l->child->value, 3);
    ASSERT_EQ(l->list.size(), 2u);
    EXPECT_TRUE(Inside(l->list[0].get(), copy) && l->list[0]->value == 2);
    EXPECT_EQ(l->list[1].get(), l->child.get());
    // Same-named parts are told apart: each slot keeps its own counterpart.
    ASSERT_EQ(l->slots.size(), 2u);
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(Inside(l->slots[i].part.get(), copy));
        EXPECT_EQ(l->slots[i].part->value, 10 + i);
    }
    EXPECT_NE(l->slots[0].part.get(), l->slots[1].part.get());
    // A part's link up to the root's component.
    auto* up = copy->GetComponentInChildren<UpLink>();
    ASSERT_NE(up, nullptr);
    EXPECT_EQ(up->owner.get(), l);
}

TEST_F(CloneTest, LinksOutOfTheTreeAndTheOriginalsOwnLinksStay) {
    GameObject* original = BuildOriginal();
    GameObject* copy = Instantiate(*original, &elsewhere->transform());
    auto* l = copy->GetComponent<Linker>();
    auto* o = original->GetComponent<Linker>();
    EXPECT_EQ(l->outside.get(), elsewhere);
    EXPECT_EQ(o->self.get(), original);
    EXPECT_TRUE(Inside(o->child.get(), original));
    EXPECT_EQ(original->GetComponentInChildren<UpLink>()->owner.get(), o);
}

TEST_F(CloneTest, TheCopySeesItsOwnLinksFromAwakeOn) {
    GameObject* original = BuildOriginal();
    GameObject* copy = Instantiate(*original);
    auto* l = copy->GetComponent<Linker>();
    EXPECT_EQ(l->seenInAwake, l->child.get());
    EXPECT_TRUE(Inside(l->seenInAwake, copy));
}

TEST_F(CloneTest, ACopyOfACopyLinksToItselfAndOutlivesTheOriginal) {
    GameObject* original = BuildOriginal();
    GameObject* first = Instantiate(*original);
    GameObject* second = Instantiate(*first);
    Destroy(original);
    Destroy(first);
    scene.Step(0.02f);
    auto* l = second->GetComponent<Linker>();
    EXPECT_EQ(l->self.get(), second);
    ASSERT_NE(l->child.get(), nullptr);
    EXPECT_TRUE(Inside(l->child.get(), second));
    EXPECT_EQ(second->GetComponentInChildren<UpLink>()->owner.get(), l);
}

TEST_F(CloneTest, CopyingASubtreeLeavesLinksToItsParentsAlone) {
    GameObject* original = BuildOriginal();
    GameObject* a = original->transform().Find("A")->gameObject();
    GameObject* copy = Instantiate(*a);
    auto* up = copy->GetComponentInChildren<UpLink>();
    ASSERT_NE(up, nullptr);
    EXPECT_EQ(up->owner.get(), original->GetComponent<Linker>());
}

TEST_F(CloneTest, ALinkToAPartGoneBeforeTheCopyStaysEmpty) {
    GameObject* original = BuildOriginal();
    Destroy(original->transform().Find("A/B")->gameObject());
    scene.Step(0.02f);
    GameObject* copy = Instantiate(*original);
    auto* l = copy->GetComponent<Linker>();
    EXPECT_EQ(l->child.get(), nullptr);
    EXPECT_EQ(l->list[1].get(), nullptr);
    EXPECT_TRUE(Inside(l->list[0].get(), copy));
}

}  // namespace
