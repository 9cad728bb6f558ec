// The draw order of the 2D world, materials, and what the world's renderers hold.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/LineRenderer.h"
#include "engine/Log.h"
#include "engine/RenderList.h"
#include "engine/Scene.h"
#include "engine/SortingLayer.h"
#include "engine/SpriteLibrary.h"
#include "engine/SpriteRenderer.h"
#include "engine/WorldText.h"
#include "support/LogCapture.h"

using namespace engine;

namespace {
// Puts renderers into small scenes and compares the object names, in the order
// RenderList::Sorted() returns them, with the expected draw order; the later tests read the
// renderers' own properties directly. Renderers join their scene's list as they are added or
// switched on and leave it as they are switched off or destroyed. Sorting layers belong to the
// process, not to a scene, and this struct has no destructor to put them back, so the names it
// sets outlast the object.
struct LayersScope {
    LayersScope() { SortingLayer::SetLayers({"Background", "Default", "Units", "Effects"}); }
};

// Turns a sorted list into object names so that a failed comparison is readable. It dereferences
// each renderer and its object, so the list must hold live ones.
std::vector<std::string> Names(const std::vector<Renderer*>& list) {
    std::vector<std::string> out;
    for (Renderer* r : list) out.push_back(r->gameObject()->name());
    return out;
}
}  // namespace

TEST(RenderListTest, DrawsByLayerThenOrderThenDepthThenAge) {
    Scene scene;
    LayersScope layers;
    auto add = [&](const char* name, const char* layer, int order, float z = 0) {
        GameObject* o = scene.CreateObject(name);
        o->transform().SetPosition({0, 0, z});
        auto* r = o->AddComponent<SpriteRenderer>();
        r->SetSortingLayerName(layer);
        r->SetSortingOrder(order);
        return r;
    };
    // Layer outranks order: "effect" draws last despite order -5, because Effects is the last
    // layer, and "ground" draws first despite order 100.
    add("effect", "Effects", -5);
    add("unitTop", "Units", 2);
    add("unitA", "Units", 1);
    // Same layer and order as unitA but at depth 5, so it draws before unitA at depth 0: the
    // larger z lies further back.
    add("unitFar", "Units", 1, 5);
    // Ties with unitA on layer, order and depth, so age decides and the older unitA draws first.
    add("unitB", "Units", 1);
    add("ground", "Background", 100);
    add("plain", "Default", 0);
    EXPECT_EQ(Names(scene.GetSystem<RenderList>().Sorted()),
              (std::vector<std::string>{"ground", "plain", "unitFar", "unitA", "unitB", "unitTop", "effect"}));
}

TEST(RenderListTest, NaNDepthSortsAsZeroAndKeepsTheOrderWellDefined) {
    Scene scene;
    // Enough renderers that the sort does real partitioning; every other one has a NaN depth.
    std::vector<std::string> expected;
    for (int i = 0; i < 40; ++i) {
        GameObject* o = scene.CreateObject("r" + std::to_string(i));
        // NaN compares false with every number, so a plain comparison would call it equal to both
        // 0 and 3. That breaks the strict weak ordering std::sort requires, and the result would
        // be undefined. Treated as zero, the odd-numbered objects tie with the even ones and stay
        // in creation order.
        o->transform().SetPosition({0, 0, i % 2 ? std::numeric_limits<float>::quiet_NaN() : 0.0f});
        o->AddComponent<SpriteRenderer>();
        expected.push_back(o->name());
    }
    GameObject* far = scene.CreateObject("far");
    far->transform().SetPosition({0, 0, 3});
    auto* farRenderer = far->AddComponent<SpriteRenderer>();
    expected.insert(expected.begin(), "far");
    EXPECT_EQ(Names(scene.GetSystem<RenderList>().Sorted()), expected);
    // Index 0 is "far", index 1 is r0 and index 2 is r1, the first renderer with a NaN depth.
    auto* nanRenderer = scene.GetSystem<RenderList>().Sorted()[2];
    // Checked in both directions: depth 3 goes before NaN read as 0, and the reverse must be false
    // for the order to be consistent.
    EXPECT_TRUE(RenderList::DrawsBefore(*farRenderer, *nanRenderer));
    EXPECT_FALSE(RenderList::DrawsBefore(*nanRenderer, *farRenderer));
}

TEST(RenderListTest, OnlyEnabledRenderersOnActiveObjectsAreListed) {
    Scene scene;
    auto* a = scene.CreateObject("a")->AddComponent<SpriteRenderer>();
    auto* b = scene.CreateObject("b")->AddComponent<LineRenderer>();
    auto* c = scene.CreateObject("c")->AddComponent<WorldText>();
    auto& list = scene.GetSystem<RenderList>();
    EXPECT_EQ(list.size(), 3u);
    a->setEnabled(false);  // a unit hidden under its drag ghost
    b->gameObject()->SetActive(false);
    EXPECT_EQ(Names(list.Sorted()), (std::vector<std::string>{"c"}));
    // Destruction takes effect at the end of a frame, so the count is read after a step.
    Destroy(c->gameObject());
    scene.Step(0.016f);
    EXPECT_EQ(list.size(), 0u);
    a->setEnabled(true);
    EXPECT_EQ(Names(list.Sorted()), (std::vector<std::string>{"a"}));
}

// Pooled objects go on and off by the hundred: the list keeps its count and the draw order (equal
// keys by the time each renderer was last listed) through holes, re-listing and squeezing, and a
// copy of a listed renderer is a renderer of its own.
TEST(RenderListTest, SwitchingRenderersOnAndOffKeepsTheCountAndTheOrderOfListing) {
    Scene scene;
    std::vector<SpriteRenderer*> r;
    for (int i = 0; i < 8; ++i) r.push_back(scene.CreateObject("r" + std::to_string(i))->AddComponent<SpriteRenderer>());
    auto& list = scene.GetSystem<RenderList>();
    // Five of the eight leave, so r0, r2 and r5 must keep their relative order around the gaps.
    for (int i : {1, 3, 4, 6, 7}) r[static_cast<size_t>(i)]->gameObject()->SetActive(false);  // more holes than parts
    EXPECT_EQ(list.size(), 3u);
    EXPECT_EQ(Names(list.Sorted()), (std::vector<std::string>{"r0", "r2", "r5"}));
    // r6 comes back before r1, and both land behind r5 in that sequence: ties go by the time of
    // listing, not by creation or by the number in the name.
    r[6]->gameObject()->SetActive(true);
    r[1]->gameObject()->SetActive(true);
    r[1]->gameObject()->SetActive(true);  // listed once
    EXPECT_EQ(list.size(), 5u);
    EXPECT_EQ(Names(list.Sorted()), (std::vector<std::string>{"r0", "r2", "r5", "r6", "r1"}));
    // The copy is listed on its own as the sixth entry. Switching r0 off afterwards removes r0 and
    // leaves the copy in place.
    GameObject* copy = Instantiate(*r[0]->gameObject());
    EXPECT_EQ(list.size(), 6u);
    r[0]->gameObject()->SetActive(false);
    EXPECT_EQ(Names(list.Sorted()), (std::vector<std::string>{"r2", "r5", "r6", "r1", copy->name()}));
}

TEST(RenderListTest, UnknownLayersDrawAsDefaultAndAreReportedOnce) {
    Scene scene;
    LayersScope layers;
    test::LogCapture log;
    auto* odd = scene.CreateObject("odd")->AddComponent<SpriteRenderer>();
    // This name is not among the four layers, so the renderer ranks in Default. With order 1 it
    // follows "plain" at order 0 and still precedes "units", whose layer comes later.
    odd->SetSortingLayerName("Nowhere");
    odd->SetSortingOrder(1);
    auto* units = scene.CreateObject("units")->AddComponent<SpriteRenderer>();
    units->SetSortingLayerName("Units");
    auto* plain = scene.CreateObject("plain")->AddComponent<SpriteRenderer>();
    EXPECT_EQ(Names(scene.GetSystem<RenderList>().Sorted()), (std::vector<std::string>{"plain", "odd", "units"}));
    // Sorts once more to show that a layer already reported is not logged again.
    scene.GetSystem<RenderList>().Sorted();
    EXPECT_EQ(log.Count(Log::Level::Warning), 1u) << log.Text();
    (void)plain;
}

TEST(SpriteRendererTest, MaterialsSizeAndCopies) {
    Scene scene;
    GameObject* o = scene.CreateObject("Unit");
    o->transform().SetLocalScale({-2, 0.5f, 1});
    auto* r = o->AddComponent<SpriteRenderer>();
    // Without a sprite there is nothing to measure, so the size is zero whatever the scale.
    EXPECT_EQ(r->WorldSize(), Vector2(0, 0));
    EXPECT_EQ(r->material(), Material::Default());
    r->SetSprite(SpriteLibrary::Placeholder("Archer"));
    // The placeholder measures 1.28 by 1.28 before scaling. A scale of -2 by 0.5 gives 2.56 by
    // 0.64: the negative factor mirrors the picture but must not make its size negative.
    EXPECT_EQ(r->WorldSize(), Vector2(2.56f, 0.64f));
    r->SetMaterial(Material::Greyscale());  // greyed while another unit is dragged
    EXPECT_TRUE(r->material()->greyscale());
    // Null selects the default material, so material() can be dereferenced afterwards.
    r->SetMaterial(nullptr);
    EXPECT_EQ(r->material(), Material::Default());
    r->SetColor({0.4f, 0.4f, 0.4f, 1});
    r->SetFlipX(true);
    r->SetSortingOrder(3);
    auto* copy = Instantiate(*o)->GetComponent<SpriteRenderer>();
    EXPECT_EQ(copy->sprite(), r->sprite());
    EXPECT_EQ(copy->color(), r->color());
    EXPECT_TRUE(copy->flipX());
    EXPECT_EQ(copy->sortingOrder(), 3);
    // The original and its copy are both listed, so Instantiate also registers the new renderer.
    EXPECT_EQ(scene.GetSystem<RenderList>().size(), 2u);
}

TEST(LineRendererTest, PointsInWorldOrLocalSpace) {
    Scene scene;
    GameObject* o = scene.CreateObject("Chain");
    o->transform().SetPosition({10, 0, 0});
    auto* l = o->AddComponent<LineRenderer>();
    l->SetPositionCount(2);
    l->SetPosition(1, {1, 2, 0});
    // With two points, index 5 is out of range: the write is ignored and does not grow the line.
    // Reading index 7 below gives a zero vector.
    l->SetPosition(5, {9, 9, 9});
    EXPECT_EQ(l->GetPosition(7), Vector3());
    // Points are in world space by default, so the object's position of x = 10 does not shift
    // them.
    EXPECT_EQ(l->WorldPositions()[1], Vector3(1, 2, 0));
    l->SetUseWorldSpace(false);
    // In local space the same point is moved by the object: 10 + 1 = 11.
    EXPECT_EQ(l->WorldPositions()[1], Vector3(11, 2, 0));
    // A negative count is taken as zero and empties the line.
    l->SetPositionCount(-1);
    EXPECT_EQ(l->positionCount(), 0);
}

TEST(WorldTextTest, StripsTheRichTextTagsOnly) {
    // Pairs of input and plain text. A tag goes but the spaces around it stay, so the first case
    // keeps its leading blank. Angle brackets that form no tag, or that are not closed, pass
    // through unchanged.
    const std::pair<const char*, const char*> cases[] = {
        {"<sprite=5> <size=150%>12", " 12"},
        {"<color=#ffff00>+ 5%</color>", "+ 5%"},
        {"a < b > c", "a < b > c"},
        {"<b>bold</b> and <i>", "bold and "},
        {"x <3", "x <3"},
        {"<size=110%>", ""},
        {"<unclosed", "<unclosed"},
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(WorldText::StripTags(in), out) << in;
    // Built without an object or a scene, since working out the plain text needs neither.
    WorldText t;
    t.SetText("<b>7</b>");
    t.SetRichText(false);
    EXPECT_EQ(t.PlainText(), "<b>7</b>");
}
