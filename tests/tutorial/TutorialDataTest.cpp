// The tutorial's texts: reading the dialog and banner lists (replacing, defaults, first record of
// a step), the step-name table (first name of an index wins, skipped elements, "NoName"), the
// banner's text, and the shipped assets holding every record the script asks for.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/Json.h"
#include "engine/Scene.h"
#include "support/JsonText.h"
#include "support/LogCapture.h"
#include "tutorial/NodeTutorial.h"
#include "tutorial/StepCTRL.h"
#include "tutorial/TutorialDataCTRL.h"
#include "tutorial/TutorialNameStep.h"

using namespace game;

namespace {

// Feeds short JSON texts to the tutorial's text stores and checks what can be looked up
// afterwards. NodeTutorial takes raw text and keeps two independent lists, dialogs and banners,
// whose lookups give an empty optional for an unknown step. The name table is built from an
// already parsed node, so this helper parses the text first, and it answers an unknown index with
// a fixed name. The last tests go through the scene component that holds the texts, first with
// small ones and then with the shipped assets.
TutorialNameStep Names(std::string_view text) {
    engine::Json list = test::Parse(text);
    return TutorialNameStep(JsonNode(list));
}

TEST(TutorialDataTest, ASecondLoadReplacesTheFirstAndMissingOrNullKeysTakeTheirDefaults) {
    NodeTutorial store;
    store.SetData(R"([{"step": 1, "dialog": "a"}, {"step": 2, "dialog": "b"}])");
    // Three records that each lack something: the second has no step and a null dialog, the third
    // a null step. None is dropped; they are kept with step -1 and empty texts.
    store.SetData(R"([{"step": 3, "dialog": "c", "description": "d"}, {"dialog": null, "description": "e"},
                      {"step": null}])");
    ASSERT_EQ(store.data.size(), 3u);
    EXPECT_FALSE(store.GetTutorial(1));
    EXPECT_EQ(store.GetTutorial(3)->dialog, "c");
    EXPECT_EQ(store.GetTutorial(3)->descriptionDialog, "d");
    EXPECT_EQ(store.data[1].step, -1);
    EXPECT_EQ(store.data[1].dialog, "");
    EXPECT_EQ(store.data[1].descriptionDialog, "e");
    EXPECT_EQ(store.data[2].step, -1);

    // The banner list follows the same rules: the second call leaves one record of its own and
    // nothing of the two before.
    store.SetDataStep(R"([{"step": 2, "description": "x"}, {"description": "y"}])");
    store.SetDataStep(R"([{"step": 4}])");
    ASSERT_EQ(store.tutorialStep.size(), 1u);
    EXPECT_FALSE(store.GetTutorialStep(2));
    EXPECT_EQ(store.GetTutorialStep(4)->strDescription, "");
}

TEST(TutorialDataTest, TheFirstRecordOfAStepInFileOrderWins) {
    NodeTutorial store;
    // Both records are loaded, but a lookup by step stops at the first, so "second" is never
    // returned.
    store.SetData(R"([{"step": 5, "dialog": "first"}, {"step": 5, "dialog": "second"}])");
    store.SetDataStep(R"([{"step": 2, "description": "one"}, {"step": 2, "description": "two"}])");
    EXPECT_EQ(store.GetTutorial(5)->dialog, "first");
    EXPECT_EQ(store.GetTutorialStep(2)->strDescription, "one");
}

TEST(TutorialDataTest, EmptyOrBrokenListsGiveNoRecords) {
    test::LogCapture log;
    for (const char* text : {"[]", "", "{\"step\": 1}", "not json"}) {
        NodeTutorial store;
        // An old record is loaded first, so the empty list below shows that unusable text clears
        // the store and does not leave the former content.
        store.SetData(R"([{"step": 0, "dialog": "old"}])");
        store.SetData(text);
        store.SetDataStep(text);
        EXPECT_TRUE(store.data.empty()) << text;
        EXPECT_FALSE(store.GetTutorial(0)) << text;
        EXPECT_FALSE(store.GetTutorialStep(1)) << text;
    }
    // Even text that is not JSON must not be logged as an error.
    EXPECT_EQ(log.Count(engine::Log::Level::Error), 0u);
}

TEST(TutorialDataTest, StepNamesKeepTheFirstNameOfAnIndexAndSkipElementsWithoutOne) {
    // An element without an index, or with a null one, is left out, while index 8 is kept although
    // it has no description. That leaves two entries, 7 and 8.
    TutorialNameStep names = Names(R"([{"index": 7, "description": "a"}, {"index": 7, "description": "b"},
                                       {"description": "no index"}, {"index": null, "description": "null"},
                                       {"index": 8}])");
    EXPECT_EQ(names.GetName(7), "a");
    EXPECT_TRUE(names.Check(8));
    // An index that is present without a description gives an empty name; "NoName" is only for an
    // index that is not in the table.
    EXPECT_EQ(names.GetName(8), "");
    EXPECT_FALSE(names.Check(0));
    EXPECT_EQ(names.GetName(0), "NoName");
    EXPECT_EQ(names.data.size(), 2u);

    TutorialNameStep empty = Names("[]");
    EXPECT_FALSE(empty.Check(7));
    EXPECT_EQ(empty.GetName(7), "NoName");
}

TEST(TutorialDataTest, TheBannerShowsTheChapterNumberAndTitle) {
    TutorialStep record;
    record.step = 2;
    record.strDescription = "x";
    EXPECT_EQ(StepCTRL::Text(record), "مرحله 2: x");
    // Braces in a title must come out unchanged, so the title may not itself be treated as a
    // pattern to fill in.
    record.strDescription = "{0} {1}";
    EXPECT_EQ(StepCTRL::Text(record), "مرحله 2: {0} {1}") << "a title is shown as it stands";
}

TEST(TutorialDataTest, TheHolderParsesItsThreeTextsWhenTheSceneStarts) {
    engine::Scene scene;
    auto* holder = scene.CreateObject("TutorialDataCTRL")->AddComponent<TutorialDataCTRL>();
    holder->data = R"([{"step": 0, "dialog": "hi"}])";
    holder->dataStep = R"([{"step": 1, "description": "t"}])";
    holder->dataNameStep = R"([{"index": 0, "description": "Welcome"}])";
    // The instance is set as soon as the component is added, before any step of the scene.
    EXPECT_EQ(TutorialDataCTRL::instance, holder);
    // Nothing is parsed until the first step, which is why the texts can still be assigned after
    // the component was added.
    EXPECT_FALSE(holder->TutorialData->GetTutorial(0));
    scene.Step(1.0f / 60);
    EXPECT_EQ(holder->TutorialData->GetTutorial(0)->dialog, "hi");
    EXPECT_EQ(holder->TutorialData->GetTutorialStep(1)->strDescription, "t");
    EXPECT_EQ(holder->TutorialNameStep->GetName(0), "Welcome");
}

// The script needs a dialog for each step that waits for a tap or a dialog action (step 37 keeps
// the dialog of step 36), a banner for each chapter and a name for every step.
TEST(TutorialDataTest, TheShippedTextsHoldEveryRecordTheScriptAsksFor) {
    test::LogCapture log;
    engine::Scene scene;
    auto* holder = scene.CreateObject("TutorialDataCTRL")->AddComponent<TutorialDataCTRL>();
    // Everything below reads the loaded texts, so the test stops here if loading fails.
    ASSERT_TRUE(holder->LoadShippedAssets()) << log.Text();
    // Called directly, so the texts are parsed without stepping the scene.
    holder->Parse();
    const NodeTutorial& store = *holder->TutorialData;
    for (int step = 0; step <= 42; ++step) {
        EXPECT_TRUE(holder->TutorialNameStep->Check(step)) << "no name for step " << step;
        EXPECT_NE(holder->TutorialNameStep->GetName(step), "") << step;
        // Skipped only after its name was checked: step 37 needs a name like the others but no
        // dialog.
        if (step == 37) continue;
        std::optional<Tutorial> t = store.GetTutorial(step);
        // Asserted, because the next line reads through the optional.
        ASSERT_TRUE(t) << "no dialog for step " << step;
        EXPECT_FALSE(t->dialog.empty()) << step;
    }
    for (int chapter = 1; chapter <= 4; ++chapter) {
        ASSERT_TRUE(store.GetTutorialStep(chapter)) << "no banner for chapter " << chapter;
        EXPECT_FALSE(store.GetTutorialStep(chapter)->strDescription.empty());
    }
    // A set drops duplicates: if two indexes shared a name, it would be smaller than the table.
    std::set<std::string> names;
    for (const auto& [step, name] : holder->TutorialNameStep->data) names.insert(name);
    EXPECT_EQ(names.size(), holder->TutorialNameStep->data.size()) << "every step has its own name";
    // Checked last, so that it covers loading, parsing and all the lookups above.
    EXPECT_EQ(log.Count(engine::Log::Level::Warning), 0u) << log.Text();
}

}  // namespace
