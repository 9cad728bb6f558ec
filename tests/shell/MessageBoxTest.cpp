// The message box as a player meets it: texts from the key table, the buttons of each form, the
// order of hiding and answering, and the failed-request limiter's message.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "backend/RequestHandeler.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Scene.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiFactory.h"
#include "shell/MessageTemplates.h"
#include "shell/MsgCTRL.h"
#include "shell/OrvexMultiLanguage.h"
#include "support/UiFixture.h"

using namespace game;

namespace {

// The table separates three kinds of fallback: a key with text, a key whose text is empty
// (msg_Btn_No, EmptyTitle) and a key that is absent. Only the title of the network message has an
// English text, so switching to "en" turns every other entry into one without a text for the
// current language.
constexpr const char* kTable = R"([
    {"Key": "msg_Title_NetworkProblem", "Text": [{"Lan": "fa", "txt": "مشکل در اتصال"}, {"Lan": "en", "txt": "Connection problem"}]},
    {"Key": "msg_Description_NetworkProblem", "Text": [{"Lan": "fa", "txt": "دوباره تلاش کن."}]},
    {"Key": "msg_Btn_Ok", "Text": [{"Lan": "fa", "txt": "تایید"}]},
    {"Key": "msg_Btn_Yes", "Text": [{"Lan": "fa", "txt": "آری"}]},
    {"Key": "msg_Btn_No", "Text": [{"Lan": "fa", "txt": ""}]},
    {"Key": "EmptyTitle", "Text": [{"Lan": "fa", "txt": ""}]}
])";

class MessageBoxTest : public test::UiFixture {
protected:
    // The table exists before the box, because the box takes its texts from the scene's table. The
    // step lets both start before a test touches them.
    void SetUp() override {
        UiFixture::SetUp();
        table = scene.CreateObject("OrvexMultiLanguage")->AddComponent<OrvexMultiLanguage>(std::string(kTable));
        box = MessageTemplates::MessageBox().Instantiate(&canvas->transform())->GetComponent<MsgCTRL>();
        ui.Step();
    }

    // The callback samples the visibility of "bg" while the answer is being delivered, which turns
    // the order of hiding and answering into a value a test can compare later. Both vectors grow
    // together, so entry i of each belongs to the same answer.
    MsgCTRL::Callback Record() {
        return [this](bool yes) {
            answers.push_back(yes);
            shownWhenAnswered.push_back(ui.IsVisible("bg"));
        };
    }
    bool Shown(const char* path) { return ui.IsVisible(path); }
    std::string Text(const char* path) { return ui.GetText(path); }

    OrvexMultiLanguage* table = nullptr;
    MsgCTRL* box = nullptr;
    std::vector<bool> answers;
    std::vector<bool> shownWhenAnswered;
};

TEST_F(MessageBoxTest, TheNetworkMessageShowsTheTableTextsAndOkAnswersBeforeHiding) {
    ASSERT_EQ(MsgCTRL::ins, box);
    EXPECT_FALSE(Shown("bg")) << "hidden until the first Init";
    // Init without a type gives the form with the single OK button. Both texts are passed as keys
    // and looked up.
    box->Init("msg_Title_NetworkProblem", "msg_Description_NetworkProblem", Record());
    ui.Step();
    EXPECT_TRUE(Shown("bg"));
    EXPECT_EQ(Text("title"), "مشکل در اتصال");
    EXPECT_EQ(Text("msg"), "دوباره تلاش کن.");
    EXPECT_TRUE(Shown("Ok"));
    EXPECT_FALSE(Shown("Yes"));
    EXPECT_FALSE(Shown("No"));
    EXPECT_FALSE(Shown("Close"));
    EXPECT_EQ(Text("Ok"), "تایید");

    ASSERT_TRUE(ui.Click("Ok"));
    ui.Step();
    EXPECT_EQ(answers, (std::vector<bool>{true}));
    EXPECT_EQ(shownWhenAnswered, (std::vector<bool>{true})) << "OK answers first, then hides";
    EXPECT_FALSE(Shown("bg"));
}

TEST_F(MessageBoxTest, AQuestionWithReadyTextsShowsThemUnchangedWithTheCloseButton) {
    // After the callback come the close-button flag and the captions for OK, Yes and No. The
    // nullopt leaves OK to the table, while the other two replace the table's words: Yes shows
    // "بله" here although the table has "آری".
    box->Init("خروج", "مطمئنی که میخوای از بازی خارج بشی؟", MsgType::question, Record(), true, std::nullopt, "بله",
              "خیر");
    ui.Step();
    EXPECT_EQ(Text("title"), "خروج");
    EXPECT_EQ(Text("msg"), "مطمئنی که میخوای از بازی خارج بشی؟");
    EXPECT_TRUE(Shown("Yes"));
    EXPECT_TRUE(Shown("No"));
    EXPECT_TRUE(Shown("Close"));
    EXPECT_FALSE(Shown("Ok"));
    EXPECT_EQ(Text("Yes"), "بله");
    EXPECT_EQ(Text("No"), "خیر");

    ASSERT_TRUE(ui.Click("Close"));
    ui.Step();
    EXPECT_FALSE(Shown("bg"));
    EXPECT_TRUE(answers.empty()) << "closing answers nothing";
}

TEST_F(MessageBoxTest, YesAndNoHideBeforeAnsweringSoANewBoxFromTheAnswerStaysShown) {
    // The answer opens a second box from inside the first one's callback. If No hid the box after
    // answering, that late hide would also close B, so the recorded visibility must be false and
    // "bg" must be visible at the end.
    box->Init("A", "a", MsgType::question, [this](bool yes) {
        answers.push_back(yes);
        shownWhenAnswered.push_back(ui.IsVisible("bg"));
        box->Init("B", "b", MsgType::info, Record());
    });
    ASSERT_TRUE(ui.Click("No"));
    ui.Step();
    EXPECT_EQ(answers, (std::vector<bool>{false}));
    EXPECT_EQ(shownWhenAnswered, (std::vector<bool>{false}));
    EXPECT_TRUE(Shown("bg")) << "the box opened by the answer";
    EXPECT_EQ(Text("title"), "B");
    EXPECT_TRUE(Shown("Ok"));
    EXPECT_FALSE(Shown("No"));

    // C replaces B before B was answered, so B's callback never runs and the answers go straight
    // from {false} to {false, true}.
    box->Init("C", "c", MsgType::question, Record());
    ASSERT_TRUE(ui.Click("Yes"));
    ui.Step();
    EXPECT_EQ(answers, (std::vector<bool>{false, true}));
    EXPECT_EQ(shownWhenAnswered, (std::vector<bool>{false, false}));
    EXPECT_FALSE(Shown("bg"));
}

TEST_F(MessageBoxTest, ASecondInitReplacesTheFirstCallbackAndNoneClearsIt) {
    int first = 0;
    box->Init("A", "a", MsgType::info, [&](bool) { ++first; });
    box->Init("B", "b", MsgType::info, Record());
    box->Ok();
    EXPECT_EQ(first, 0);
    EXPECT_EQ(answers.size(), 1u);
    // This second call comes when the box has already hidden itself. Ok does not check for that
    // and calls the stored callback again, so the count goes from 1 to 2.
    box->Ok();
    EXPECT_EQ(answers.size(), 2u) << "the callback stays after a button";
    box->Init("C", "c");
    box->Ok();
    EXPECT_EQ(answers.size(), 2u) << "Init without a callback clears the stored one";
}

TEST_F(MessageBoxTest, CaptionsByTheirRules) {
    // The optionals keep "not given" apart from "given as empty": nullopt leads to the table and
    // then to the built-in word, while "" is a caption in its own right.
    struct Case {
        const char* name;
        std::optional<std::string> ok, yes, no;
        const char *expectOk, *expectYes, *expectNo;
    };
    for (const Case& c : std::vector<Case>{
             // None: the table's text; an empty text there: the built-in word.
             {"defaults", std::nullopt, std::nullopt, std::nullopt, "تایید", "آری", "خیر"},
             // Given: written as they stand, the empty text too, and never looked up.
             {"given", "", "msg_Btn_No", "لغو", "", "msg_Btn_No", "لغو"},
         }) {
        // The form is a question, which does not show OK, yet the OK caption is checked too: Init
        // writes all three captions whatever buttons the form shows.
        box->Init("t", "m", MsgType::question, nullptr, false, c.ok, c.yes, c.no);
        EXPECT_EQ(box->txtBtnOk->text(), c.expectOk) << c.name;
        EXPECT_EQ(box->txtBtnYes->text(), c.expectYes) << c.name;
        EXPECT_EQ(box->txtBtnNo->text(), c.expectNo) << c.name;
    }
}

TEST_F(MessageBoxTest, ACaptionKeyTheTableLacksShowsTheKeyAndAnEmptyTitleShowsItsArgument) {
    // The table of the scene is taken by the first Init; a box given another table uses that.
    auto other = std::make_shared<Language>();
    // This table knows one key, and its text is empty. In a single Init, OK therefore takes the
    // path for an empty text and Yes the path for a missing entry, which end differently.
    other->FullLanguage(R"([{"Key": "msg_Btn_Ok", "Text": [{"Lan": "fa", "txt": ""}]}])");
    box->LanguageCenter = other;
    box->Init("EmptyTitle", "msg_Title_NetworkProblem");
    EXPECT_EQ(box->txtBtnOk->text(), "باشه") << "an empty text: the built-in word";
    EXPECT_EQ(box->txtBtnYes->text(), "msg_Btn_Yes") << "no entry: the lookup's answer, the key";
    EXPECT_EQ(box->title->text(), "EmptyTitle");
    EXPECT_EQ(box->msg->text(), "msg_Title_NetworkProblem") << "not in this table";

    // From here the box and the scene's component share one Language object, so changing
    // CurrentLanguage through the component below also changes what the box looks up.
    box->LanguageCenter = table->LanguageCenter;
    box->Init("EmptyTitle", "msg_Title_NetworkProblem");
    EXPECT_EQ(box->title->text(), "EmptyTitle") << "an empty text shows the argument";
    table->LanguageCenter->CurrentLanguage = "en";
    box->Init("msg_Title_NetworkProblem", "msg_Description_NetworkProblem");
    EXPECT_EQ(box->title->text(), "Connection problem");
    EXPECT_EQ(box->msg->text(), "msg_Description_NetworkProblem") << "no English text";
    // The OK entry exists but has Persian text only. Under "en" that counts as a missing text, not
    // an empty one, so the key appears instead of the built-in word or the Persian caption.
    EXPECT_EQ(box->txtBtnOk->text(), "msg_Btn_Ok");
}

TEST_F(MessageBoxTest, TheFailedRequestLimiterShowsItsMessageInTheBox) {
    RequestHandeler limiter;
    // The loop records exactly countLimit failures, which is enough for the next CanRequest to
    // refuse. The message reaches the box through the static sink ShowMessage, and its ready-made
    // texts are not keys of the table, so they appear as they stand.
    for (int i = 0; i < limiter.countLimit; ++i) limiter.AddBadRequest(nullptr, engine::Json::MakeObject());
    EXPECT_FALSE(limiter.CanRequest(engine::Json::MakeObject()));
    ui.Step();
    EXPECT_TRUE(Shown("bg"));
    EXPECT_EQ(Text("title"), "محدودیت");
    EXPECT_EQ(Text("msg"), "خطاهای شما زیاد است تا مدتی امکان استفاده از این بخش رو ندارید");
    EXPECT_TRUE(Shown("Ok"));
    EXPECT_FALSE(Shown("Yes"));

    // Both ins and ShowMessage are static and outlive the scene. The box has to clear them when it
    // is destroyed, or a later refusal would call into a dead object. The step lets the
    // destruction take effect.
    engine::Destroy(box->gameObject());
    ui.Step();
    EXPECT_EQ(MsgCTRL::ins, nullptr);
    EXPECT_FALSE(RequestHandeler::ShowMessage) << "the sink goes with the box";
}

// A fixture of its own, because MessageBoxTest puts a key table into every scene.
class MessageBoxSceneTest : public test::UiFixture {};

TEST_F(MessageBoxSceneTest, WithoutAKeyTableTheBoxShowsItsArgumentsAndTheBuiltInWords) {
    auto* box = MessageTemplates::MessageBox().Instantiate(&canvas->transform())->GetComponent<MsgCTRL>();
    box->Init("msg_Title_NetworkProblem", "msg_Description_NetworkProblem", MsgType::question);
    EXPECT_EQ(box->title->text(), "msg_Title_NetworkProblem");
    EXPECT_EQ(box->txtBtnOk->text(), "باشه");
    // Having no table differs from having a table without the key: here Yes falls back to the
    // built-in word, whereas a table lacking msg_Btn_Yes makes the caption show the key.
    EXPECT_EQ(box->txtBtnYes->text(), "بله");
    EXPECT_EQ(box->txtBtnNo->text(), "خیر");
    box->Yes();  // no callback: nothing to answer
    EXPECT_FALSE(box->bg->activeSelf());
}

}  // namespace
