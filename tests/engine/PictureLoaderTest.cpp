// The asynchronous picture loader answers on a later frame, never inside the call.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/PictureLoader.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "support/LogCapture.h"

using namespace engine;

// Queues picture and atlas requests on the scene's loader, then steps the scene to see when their
// callbacks run and whether they run at all. A request only waits until a later Step answers it,
// and until then it can be cancelled by its id or dropped by clearing the scene. Missing art is
// answered with a placeholder instead of null. The callbacks write into locals of the test by
// reference, so those must live until the answer has come.
TEST(PictureLoaderTest, AnswersOnTheNextFrameWithAPlaceholderForMissingArt) {
    Scene scene;
    auto& loader = scene.GetSystem<PictureLoader>();
    SpritePtr got;
    int calls = 0;
    loader.LoadSprite("NoSuchGroup[NoSuchKey]", [&](SpritePtr s) {
        got = std::move(s);
        ++calls;
    });
    EXPECT_EQ(calls, 0) << "never inside the call";
    EXPECT_EQ(loader.pending(), 1u);
    scene.Step(0.016f);
    EXPECT_EQ(calls, 1);
    ASSERT_TRUE(got);
    EXPECT_TRUE(got->placeholder);
    // These are the initials of the key in brackets; the group's name would give "NSG".
    EXPECT_EQ(got->placeholderLabel, "NSK");
    scene.Step(0.016f);
    EXPECT_EQ(calls, 1);
}

// Loads a picture during its own Update, as game components do.
class LoadsInUpdate : public Behaviour {
public:
    std::vector<int> answeredAt;
    int requestedAt = -1;
    void Update() override {
        // Update runs every frame, so this keeps it to a single request.
        if (requestedAt >= 0) return;
        requestedAt = Time::frameCount();
        PictureLoader::Current()->LoadSprite("Hero[Trainer]", [this](SpritePtr) { answeredAt.push_back(Time::frameCount()); });
    }
};

TEST(PictureLoaderTest, ARequestMadeDuringAFrameIsAnsweredOnTheNextOne) {
    Scene scene;
    auto* c = scene.CreateObject("Card")->AddComponent<LoadsInUpdate>();
    // The first step makes the request, the second answers it, and the third would show up a
    // second answer.
    scene.Step(0.016f);
    scene.Step(0.016f);
    scene.Step(0.016f);
    ASSERT_EQ(c->answeredAt.size(), 1u);
    EXPECT_EQ(c->answeredAt[0], c->requestedAt + 1);
}

TEST(PictureLoaderTest, CancelledAndClearedRequestsNeverAnswer) {
    Scene scene;
    auto& loader = scene.GetSystem<PictureLoader>();
    int calls = 0;
    uint64_t a = loader.LoadSprite("A[a]", [&](SpritePtr) { ++calls; });
    uint64_t b = 0;
    // The first answer cancels the second request, which is due in the same frame.
    loader.LoadSprite("B[b]", [&](SpritePtr) {
        ++calls;
        EXPECT_TRUE(PictureLoader::Current()->Cancel(b));
    });
    // The callback above holds b by reference, so it sees the id assigned here when it runs during
    // the step.
    b = loader.LoadSprite("C[c]", [&](SpritePtr) { ADD_FAILURE() << "cancelled during the answers"; });
    EXPECT_TRUE(loader.Cancel(a));
    // A cancelled id is no longer known, so cancelling it again reports false.
    EXPECT_FALSE(loader.Cancel(a));
    scene.Step(0.016f);
    EXPECT_EQ(calls, 1);

    loader.LoadSprite("D[d]", [&](SpritePtr) { ADD_FAILURE() << "its owners were destroyed"; });
    // Clearing the scene drops the waiting request, and the step after it would reveal an answer
    // that still came.
    scene.Clear();
    scene.Step(0.016f);
    EXPECT_EQ(loader.pending(), 0u);
}

TEST(PictureLoaderTest, AThrowingCallbackDoesNotStopTheOthers) {
    Scene scene;
    auto& loader = scene.GetSystem<PictureLoader>();
    bool second = false;
    // Has to exist before the step, where the exception is caught and logged.
    test::LogCapture log;
    loader.LoadSprite("A[a]", [](SpritePtr) { throw std::runtime_error("boom"); });
    loader.LoadSprite("B[b]", [&](SpritePtr) { second = true; });
    scene.Step(0.016f);
    EXPECT_TRUE(second);
    EXPECT_TRUE(log.Contains("boom"));
}

TEST(PictureLoaderTest, LoadsAtlasesByName) {
    Scene scene;
    std::shared_ptr<SpriteAtlas> atlas;
    scene.GetSystem<PictureLoader>().LoadAtlas("NoSuchAtlas", [&](std::shared_ptr<SpriteAtlas> a) { atlas = std::move(a); });
    scene.Step(0.016f);
    // An unknown atlas is still answered with an object, which bears the requested name and hands
    // out placeholders.
    ASSERT_TRUE(atlas);
    EXPECT_EQ(atlas->name(), "NoSuchAtlas");
    EXPECT_TRUE(atlas->GetSpriteOrPlaceholder("gold")->placeholder);
}
