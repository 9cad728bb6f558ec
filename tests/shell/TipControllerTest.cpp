// Rotating tips: the remote list or else the shipped text, a start tip drawn by chance, one step
// per interval of game time with a wrap to the first, and the two step buttons.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "backend/RemoteConfig.h"
#include "engine/Assets.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiFactory.h"
#include "shell/TipController.h"
#include "support/JsonText.h"
#include "support/LogCapture.h"
#include "support/UiFixture.h"

using namespace game;

namespace {

// Drives a tip widget through scripted game time and compares its label with the entry of TipData
// that indexShow selects. SetUp seeds the random generator, so the drawn start tips repeat from
// run to run, and creates the configuration object before the base fixture sets itself up. A test
// calls Remote first and Make second, because the widget fixes its list at the first enable and a
// later Remote no longer reaches it. The label and tips pointers refer to the widget made last.
class TipControllerTest : public test::UiFixture {
protected:
    void SetUp() override {
        engine::Random::InitState(7);
        config = scene.CreateObject("RemoteConfig")->AddComponent<RemoteConfig>();
        UiFixture::SetUp();
    }
    void Remote(const char* json) { config->SetConfig(test::Parse(json)); }
    // A tip widget, enabled once its fields are set (as the scene would build it).
    TipController* Make(std::optional<std::string> shipped = std::nullopt, float duration = 5) {
        // The scope lasts until Make returns, so the widget is enabled only after the label,
        // shipped text and duration are in place.
        engine::Scene::ConstructionScope scope(scene);
        label = engine::ui::UiFactory::CreateLabel("Tip", canvas->rectTransform(), "");
        tips = label->gameObject()->AddComponent<TipController>();
        tips->lblDescription = label;
        tips->_textAsset = std::move(shipped);
        tips->duration = duration;
        return tips;
    }
    // Puts the widget at a known tip: the index is written directly, then a step of 0 lets the
    // widget take it over without moving on.
    void ShowTip(int index) {
        tips->indexShow = index;
        tips->Controll(0);
    }

    RemoteConfig* config = nullptr;
    engine::ui::Label* label = nullptr;
    TipController* tips = nullptr;
};

TEST_F(TipControllerTest, RemoteTipsAdvanceEveryIntervalAndWrapToTheFirst) {
    Remote(R"({"TipData": ["one", "two", "three"]})");
    Make("shipped,tips");
    ASSERT_EQ(tips->TipData, (std::vector<std::string>{"one", "two", "three"}));
    int index = tips->indexShow;
    ASSERT_GE(index, 0);
    ASSERT_LT(index, 3);
    EXPECT_EQ(label->text(), tips->TipData[static_cast<size_t>(index)]);
    // Four steps over three tips cross the wrap whatever start was drawn: from 1 the index runs 2,
    // 0, 1, 2. Each round looks 0.1 s before the 5 s interval ends and again when it ends.
    for (int step = 0; step < 4; ++step) {
        scene.Run(4.9f, 0.1f);
        EXPECT_EQ(label->text(), tips->TipData[static_cast<size_t>(index)]) << step;
        scene.Run(0.1f, 0.1f);
        index = (index + 1) % 3;
        EXPECT_EQ(label->text(), tips->TipData[static_cast<size_t>(index)]) << step;
    }
    engine::Time::SetTimeScale(0);  // the cycle runs on game time
    scene.Run(20, 0.1f);
    EXPECT_EQ(label->text(), tips->TipData[static_cast<size_t>(index)]);
}

TEST_F(TipControllerTest, TheStartTipIsDrawnByChance) {
    Remote(R"({"TipData": ["a", "b", "c", "d", "e", "f"]})");
    Make();
    std::vector<bool> seen(6, false);
    // Each re-enable draws a new start tip. With even draws, 60 rounds over six tips would miss
    // one about once in 10,000 seeds, and the fixed seed keeps the outcome the same between runs.
    for (int i = 0; i < 60; ++i) {
        tips->gameObject()->SetActive(false);
        tips->gameObject()->SetActive(true);
        seen[static_cast<size_t>(tips->indexShow)] = true;
    }
    EXPECT_EQ(seen, std::vector<bool>(6, true));
}

TEST_F(TipControllerTest, WithoutRemoteTipsTheShippedTextIsSplitAtEveryComma) {
    struct Case {
        const char* shipped;
        std::vector<std::string> tips;
    };
    const Case cases[] = {
        {"first,second,,fourth", {"first", "second", "", "fourth"}},
        {"", {""}},
        {" spaced , kept ", {" spaced ", " kept "}},
    };
    // An empty remote list counts as no list, so the shipped text is used.
    Remote(R"({"TipData": []})");
    for (const Case& c : cases) {
        Make(std::string(c.shipped));
        EXPECT_EQ(tips->TipData, c.tips) << c.shipped;
    }
}

TEST_F(TipControllerTest, TheShippedTipTextHoldsTipsAndNoEmptyOne) {
    std::optional<std::string> shipped = engine::Assets::LoadText(TipController::kTipAsset);
    ASSERT_TRUE(shipped);
    Make(shipped);
    EXPECT_GE(tips->TipData.size(), 5u);
    for (const std::string& tip : tips->TipData) EXPECT_FALSE(tip.empty());
}

TEST_F(TipControllerTest, StepButtonsMoveByOneAndLeaveTheEndsForTheFirstTip) {
    Remote(R"({"TipData": ["one", "two", "three"]})");
    Make();
    struct Case {
        int from;
        int value;
        const char* shows;
    };
    // A step past either end lands on the first tip and never on the last: 0 - 1 = -1, 2 + 1 = 3
    // and 1 + 5 = 6 all show "one".
    const Case cases[] = {{0, -1, "one"}, {2, 1, "one"}, {0, 1, "two"}, {2, -1, "two"}, {1, 5, "one"}};
    for (const Case& c : cases) {
        ShowTip(c.from);
        tips->Controll(c.value);
        EXPECT_EQ(label->text(), c.shows) << c.from << " by " << c.value;
    }
}

TEST_F(TipControllerTest, TheListIsFixedAtTheFirstEnableAndEachEnableRunsOneCycle) {
    Remote(R"({"TipData": ["one", "two", "three"]})");
    Make();
    Remote(R"({"TipData": ["new"]})");
    tips->gameObject()->SetActive(false);
    scene.Run(10, 0.1f);
    tips->gameObject()->SetActive(true);
    tips->gameObject()->SetActive(false);
    tips->gameObject()->SetActive(true);
    EXPECT_EQ(tips->TipData.size(), 3u);

    // A cycle left over from an earlier enable would add a step of its own within these 5 s.
    const int start = tips->indexShow;
    scene.Run(5, 0.1f);
    EXPECT_EQ(tips->indexShow, (start + 1) % 3);  // one cycle, not one per enable
}

TEST_F(TipControllerTest, WithNoTipAtAllTheLabelStaysEmptyAndNothingCycles) {
    test::LogCapture log;
    Remote(R"({})");
    Make(std::nullopt);
    EXPECT_TRUE(tips->TipData.empty());
    EXPECT_EQ(label->text(), "");
    EXPECT_TRUE(log.Contains("no tips"));
    tips->GoNext();
    tips->Controll(1);
    // Longer than two of the default 5 s intervals.
    scene.Run(12, 0.1f);
    EXPECT_EQ(label->text(), "");
}

}  // namespace
