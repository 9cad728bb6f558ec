// The layout refresh: one per frame however often it is asked for, once at start or once per
// enable, and never stuck after the object was switched off with a refresh pending.
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "shell/ForceUpdateContentSize.h"

using namespace game;
using namespace engine::ui;

namespace {

// A layout group that counts how often it is switched on: each refresh switches it off and on.
class CountingLayout : public VerticalLayoutGroup {
public:
    void OnEnable() override {
        ++enables;
        VerticalLayoutGroup::OnEnable();
    }
    int enables = 0;
};

class ForceUpdateContentSizeTest : public ::testing::Test {
protected:
    void Build(bool isOnce) {
        engine::Scene::ConstructionScope scope(scene);  // fields are set before the first enable
        RectTransform* list = RectTransform::Create("List");
        object = list->gameObject();
        layout = object->AddComponent<CountingLayout>();
        fitter = object->AddComponent<ContentSizeFitter>();
        refresher = object->AddComponent<ForceUpdateContentSize>();
        refresher->IsOnce = isOnce;
    }
    // The group's own first enable is not a refresh.
    int Refreshes() const { return layout->enables - 1 - shows; }
    // Shows the object again; its own enable of the layout group is not a refresh.
    void Show() {
        object->SetActive(true);
        ++shows;
    }

    engine::Scene scene;
    engine::GameObject* object = nullptr;
    CountingLayout* layout = nullptr;
    ContentSizeFitter* fitter = nullptr;
    ForceUpdateContentSize* refresher = nullptr;
    int shows = 0;
};

TEST_F(ForceUpdateContentSizeTest, IsOnceRefreshesAtStartAndThenOnlyWhenAsked) {
    Build(true);
    EXPECT_EQ(Refreshes(), 0);
    scene.Step(0.1f);  // starts, refreshes at the end of the frame
    EXPECT_EQ(Refreshes(), 1);
    object->SetActive(false);
    Show();
    scene.Step(0.1f);
    EXPECT_EQ(Refreshes(), 1);

    refresher->FixedSize();
    refresher->FixedSize();  // merged into the pending one
    EXPECT_EQ(Refreshes(), 1);
    scene.Step(0.1f);
    EXPECT_EQ(Refreshes(), 2);
    EXPECT_TRUE(fitter->enabled());
    EXPECT_TRUE(layout->enabled());
}

TEST_F(ForceUpdateContentSizeTest, WithoutIsOnceEveryEnableRefreshesOnce) {
    Build(false);
    scene.Step(0.1f);
    EXPECT_EQ(Refreshes(), 1);
    for (int i = 2; i <= 3; ++i) {
        object->SetActive(false);
        Show();
        refresher->FixedSize();  // a screen's own request in the same frame adds nothing
        scene.Step(0.1f);
        EXPECT_EQ(Refreshes(), i);
    }
}

TEST_F(ForceUpdateContentSizeTest, ARefreshCutShortBySwitchingOffDoesNotBlockTheNextRequest) {
    Build(true);
    scene.Step(0.1f);
    refresher->FixedSize();
    object->SetActive(false);  // the pending refresh stops with the object
    refresher->FixedSize();    // nothing to refresh while hidden
    scene.Step(0.1f);
    EXPECT_EQ(Refreshes(), 1);
    Show();
    refresher->FixedSize();
    scene.Step(0.1f);
    EXPECT_EQ(Refreshes(), 2);
}

}  // namespace
