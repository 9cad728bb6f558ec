// The toast: pops in with its text, fits its height to it, and hides on game time after the last
// call; and the reward info label.
#include <gtest/gtest.h>

#include <string>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "shell/InfoRewardController.h"
#include "shell/MessageTemplates.h"
#include "shell/MsgInfoController.h"
#include "shell/OrvexMultiLanguage.h"
#include "support/UiFixture.h"

using namespace game;

namespace {

// Takes the toast through pop-in, wait and shrink by running the scene at 60 frames a second and
// reading its active flag and its x scale. The fixture instantiates the toast from its template
// under the canvas, and Init then shows it. Counted from the last Init, the toast is at full size
// by 0.25 s, starts to shrink at about 1.5 s and is gone by 1.65 s. The reward label is tested
// apart, in a bare scene with its own small language table.
constexpr float kFrame = 1.0f / 60;

class ToastTest : public test::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        toast = MessageTemplates::Toast().Instantiate(&canvas->transform())->GetComponent<MsgInfoController>();
        ui.Step();
    }
    bool Shown() { return toast->gameObject()->activeSelf(); }
    float Scale() { return toast->transform().localScale().x; }

    MsgInfoController* toast = nullptr;
};

TEST_F(ToastTest, PopsInWithTheTextAsGivenAndHidesAfterItsTime) {
    EXPECT_FALSE(Shown()) << "hidden until the first Init";
    toast->Init("msg_Btn_Ok");
    EXPECT_TRUE(Shown());
    // Read before any frame has run, so this is the scale the pop starts from.
    EXPECT_FLOAT_EQ(Scale(), 0.1f);
    EXPECT_EQ(ui.GetText("MsgInfoController"), "msg_Btn_Ok") << "never looked up";
    scene.Run(0.25f, kFrame);
    EXPECT_FLOAT_EQ(Scale(), 1);
    // Stops three frames before the wait ends: 0.25 + 1.2 = 1.45 s after Init. The margin absorbs
    // the rounding to whole frames.
    scene.Run(1.5f - 0.25f - 3 * kFrame, kFrame);
    EXPECT_FLOAT_EQ(Scale(), 1) << "still waiting";
    // Reaches 1.55 s, inside the shrink; the 0.1 s run that follows ends it at 1.65 s.
    scene.Run(0.05f + 3 * kFrame, kFrame);
    EXPECT_TRUE(Shown());
    EXPECT_LT(Scale(), 1) << "shrinking";
    scene.Run(0.1f, kFrame);
    EXPECT_FALSE(Shown());
}

TEST_F(ToastTest, ASecondToastReplacesTheTextAndRestartsTheWait) {
    toast->Init("جایزه دریافت شده");
    scene.Run(1.0f, kFrame);
    toast->Init("دومی");
    EXPECT_EQ(toast->txtDescription->text(), "دومی");
    // Now 2.4 s after the first call but only 1.4 s after the second, so a wait that was not
    // restarted would have hidden the toast already.
    scene.Run(1.4f, kFrame);
    EXPECT_TRUE(Shown()) << "1.5 s after the second call, not the first";
    EXPECT_FLOAT_EQ(Scale(), 1);
    scene.Run(0.25f, kFrame);
    EXPECT_FALSE(Shown());
}

TEST_F(ToastTest, AToastDuringTheShrinkStaysShown) {
    toast->Init("one");
    scene.Run(1.55f, kFrame);
    ASSERT_LT(Scale(), 1) << "shrinking";
    // This call has to stop the running shrink, which would otherwise go on to hide the toast
    // during the next second.
    toast->Init("two");
    scene.Run(1.0f, kFrame);
    EXPECT_TRUE(Shown());
    EXPECT_FLOAT_EQ(Scale(), 1);
}

TEST_F(ToastTest, StaysWhileGameTimeIsStopped) {
    toast->Init("paused");
    engine::Time::SetTimeScale(0);
    scene.Run(5.0f, kFrame);
    EXPECT_TRUE(Shown());
    engine::Time::SetTimeScale(1);
    // No game time passed during the stop, so the whole 1.5 s wait and the shrink still lie ahead.
    scene.Run(1.8f, kFrame);
    EXPECT_FALSE(Shown());
}

TEST_F(ToastTest, FitsItsHeightToTheTextAndKeepsItsWidth) {
    toast->Init("کوتاه");
    engine::ui::RectTransform* rect = toast->rect.get();
    ASSERT_NE(rect, nullptr);
    const float width = rect->rect().width;
    const float oneLine = rect->rect().height;
    // The box is 40 units taller than the text needs, for one line as well as for the long text
    // below.
    EXPECT_FLOAT_EQ(oneLine, toast->txtDescription->preferredHeight() + 40);
    std::string longText;
    for (int i = 0; i < 6; ++i) longText += "جایزه این مرحله به حساب شما اضافه شد ";
    toast->Init(longText);
    EXPECT_GT(rect->rect().height, oneLine);
    EXPECT_FLOAT_EQ(rect->rect().height, toast->txtDescription->preferredHeight() + 40);
    EXPECT_FLOAT_EQ(rect->rect().width, width);
    toast->SetDescription("only the text");
    EXPECT_EQ(toast->txtDescription->text(), "only the text");
}

// The table holds only the first key; the second has no entry and is shown as it is.
TEST(InfoRewardTest, ShowsTheKeyTextOrTheKey) {
    engine::Scene scene;
    scene.CreateObject("OrvexMultiLanguage")
        ->AddComponent<OrvexMultiLanguage>(std::string(R"([{"Key": "NameItemCoin", "Text": [{"Lan": "fa", "txt": "سکه"}]}])"));
    engine::GameObject* o = scene.CreateObject("Info");
    auto* info = o->AddComponent<InfoRewardController>();
    info->txtInfo = o->AddComponent<engine::ui::Label>();
    info->Init("NameItemCoin");
    EXPECT_EQ(info->txtInfo->text(), "سکه");
    info->Init("NameItemGem");
    EXPECT_EQ(info->txtInfo->text(), "NameItemGem");
}

}  // namespace
