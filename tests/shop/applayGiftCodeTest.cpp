// The gift-code page against a scripted server: the device's own refusal of a redeemed code, the
// server's two refusal words, the coin and gem lines of the summary, answers that are no grant,
// and a failed request's box and resend.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "backend/profile.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "shell/MsgCTRL.h"
#include "shop/PrizeScreenFixture.h"
#include "shop/applayGiftCode.h"

namespace {

using prize_test::kFrame;

// Scene paths the tester uses to find the input and the button, so they must match the object
// names in the page's hierarchy.
constexpr const char* kInput = "applayGiftCode/Background/codetxt";
constexpr const char* kSubmit = "applayGiftCode/Background/btnCheck";

// Drives the page through simulated typing and clicking, with the fake server's answer scripted
// before each submit. A code passes the device's check against the profile's GiftCode list, then
// goes out as GiftId, and the answer ends in either a message box or the prize summary. Tests read
// the outcome from the recorded requests, the box, the overlay and the profile list. Boxes and
// summaries are closed between passes of a loop so that a later check cannot see an earlier
// result.
class applayGiftCodeTest : public prize_test::PrizeScreenFixture {
protected:
    void SetUp() override {
        PrizeScreenFixture::SetUp();
        page = ui->applayGiftCode.get();
        ASSERT_NE(page, nullptr);
        page->Init();
        scene->Step(kFrame);
        // Drops requests made while the fixture started up, so Sent counts from zero in each test.
        http->Clear();
    }
    // Clears the page's input, types the code into it and presses the submit button, as the player does.
    void Submit(const std::string& code) {
        // A refused code stays in the input, so a test that submits repeatedly would otherwise
        // start from the previous text.
        page->codetxt->SetText("");
        ASSERT_TRUE(tester->Type(kInput, code));
        // Confirms the input holds exactly the code before pressing the button. A failed ASSERT
        // here leaves Submit but not the calling test, whose own checks then run on.
        ASSERT_EQ(page->codetxt->text(), code);
        ASSERT_TRUE(tester->Click(kSubmit));
        Pump();
    }
    size_t Sent() const { return http->Requests("applayGiftCode").size(); }
    // The label can keep its text after the box closes, so the title counts only while the panel
    // is active.
    std::string Title() const { return msgPanel->activeSelf() ? msg->title->text() : std::string(); }
    bool SummaryShown() const { return summary->gameObject()->activeSelf(); }

    game::applayGiftCode* page = nullptr;
};

TEST_F(applayGiftCodeTest, OpeningEmptiesTheInput) {
    page->codetxt->SetText("OLD");
    page->Init();
    EXPECT_EQ(page->codetxt->text(), "");
}

// The device shows the same title and message as for the server's "Exist", but without a request.
TEST_F(applayGiftCodeTest, ACodeInTheProfileIsRefusedOnTheDeviceWithNothingSent) {
    user().GiftCode = {"NOWRUZ"};
    Submit("NOWRUZ");
    EXPECT_EQ(Sent(), 0u);
    EXPECT_EQ(Title(), "msg_Title_UsedPrizeCodeBefore");
    EXPECT_EQ(msg->msg->text(), "msg_Description_UsedCodeFree");
    EXPECT_TRUE(msg->btnClose->activeSelf());
    EXPECT_TRUE(msg->okBtn->activeSelf());
    EXPECT_EQ(msg->txtBtnOk->text(), "تایید");
    EXPECT_FALSE(loading->activeSelf());
    msg->Close();

    Submit("nowruz");  // the list is compared exactly
    EXPECT_EQ(Sent(), 1u);
}

// The same code can be used in both passes because a refusal does not add it to the profile. Had
// the first pass kept it, the second would be stopped on the device and never reach the scripted
// answer.
TEST_F(applayGiftCodeTest, EachRefusalWordShowsItsBoxAndKeepsNothing) {
    const struct {
        const char* word;
        const char* title;
        const char* message;
    } cases[] = {
        {"NotValid", "msg_Title_InvalidPrizeCode", "msg_Description_InvalidPrizeCode"},
        {"Exist", "msg_Title_UsedPrizeCodeBefore", "msg_Description_UsedCodeFree"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.word);
        http->Answer("applayGiftCode", 200, c.word);
        Submit("YALDA");
        EXPECT_EQ(Title(), c.title);
        EXPECT_EQ(msg->msg->text(), c.message);
        EXPECT_TRUE(msg->btnClose->activeSelf());
        EXPECT_FALSE(loading->activeSelf());
        EXPECT_TRUE(user().GiftCode.empty());
        EXPECT_FALSE(SummaryShown());
        EXPECT_EQ(page->codetxt->text(), "YALDA") << "the input keeps the code";
        msg->Close();
    }
}

// An amount that is absent counts like zero: {"coin": 300} gives one line. An object with neither
// amount is still a grant, so its code is stored and the summary opens with an empty list.
TEST_F(applayGiftCodeTest, AGrantStoresTheCodeAndShowsOneLinePerAmountThatIsNotZero) {
    const struct {
        const char* answer;
        std::vector<std::pair<game::PrizeType, int32_t>> lines;
    } cases[] = {
        {R"({"coin": 2000, "gem": 20})", {{game::PrizeType::coin, 2000}, {game::PrizeType::gem, 20}}},
        {R"({"gem": 50, "coin": 0})", {{game::PrizeType::gem, 50}}},
        {R"({"coin": 300})", {{game::PrizeType::coin, 300}}},
        {R"({"message": "ok"})", {}},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        // Codes run from CODE0 to CODE3. They must differ, since each grant stores its code and a
        // repeat would be refused on the device.
        const std::string code = "CODE" + std::to_string(n++);
        http->Answer("applayGiftCode", 200, c.answer);
        Submit(code);
        ASSERT_TRUE(SummaryShown());
        EXPECT_FALSE(loading->activeSelf());
        EXPECT_EQ(user().GiftCode.back(), code);
        std::vector<std::pair<game::PrizeType, int32_t>> shown;
        for (const game::Prize& p : summary->listPrize) {
            EXPECT_EQ(p.Index(), 0);
            shown.emplace_back(p.Type(), p.Count());
        }
        EXPECT_EQ(shown, c.lines);
        // Closed by hand so that SummaryShown in the next pass reflects that pass's own answer.
        summary->gameObject()->SetActive(false);
    }
    // One stored code per case, including the answer that carried no amounts.
    EXPECT_EQ(user().GiftCode.size(), 4u);
}

TEST_F(applayGiftCodeTest, TheCodeIsSentExactlyAsTyped) {
    // Surrounding spaces must not be trimmed, and the Persian letters and digit must reach the
    // server unconverted.
    for (const std::string code : {"", " nowruz ", "کد۱"}) {
        SCOPED_TRACE(code);
        http->Answer("applayGiftCode", 200, "NotValid");
        // Restarts the request record in each pass, so the count of one and index 0 refer to the
        // current code.
        http->Clear();
        Submit(code);
        ASSERT_EQ(Sent(), 1u);
        EXPECT_EQ(http->Requests("applayGiftCode")[0].body["GiftId"].Text(), code);
        msg->Close();
    }
}

TEST_F(applayGiftCodeTest, AnAnswerThatIsNoObjectCountsAsFailedAndTheCodeIsNotKept) {
    // Status 200 is not enough: the body must parse as an object. A bare word, an array and a
    // cut-off object all end like a failed request.
    for (const char* body : {"ok", "", "[1, 2]", "{\"coin\": "}) {
        SCOPED_TRACE(body);
        http->Answer("applayGiftCode", 200, body);
        Submit("WELCOME");
        EXPECT_EQ(Title(), "msg_Title_NetworkProblem");
        EXPECT_TRUE(user().GiftCode.empty());
        EXPECT_FALSE(SummaryShown());
        msg->Close();
    }
}

TEST_F(applayGiftCodeTest, AFailureShowsTheNetworkBoxWhoseOkSubmitsTheInputAgain) {
    http->Answer("applayGiftCode", 500, "");
    Submit("WELCOME");
    EXPECT_EQ(Title(), "msg_Title_NetworkProblem");
    EXPECT_FALSE(loading->activeSelf());
    EXPECT_EQ(Sent(), 1u) << "no repeat until the player asks";
    // Lets 30 more frames pass to show that no timer repeats the request.
    Pump(30);
    EXPECT_EQ(Sent(), 1u);

    // The new answer has to be scripted before Ok, because Ok sends the request.
    http->Answer("applayGiftCode", 200, R"({"coin": 500})");
    msg->Ok();
    Pump();
    ASSERT_EQ(Sent(), 2u);
    EXPECT_EQ(http->Requests("applayGiftCode")[1].body["GiftId"].Text(), "WELCOME");
    EXPECT_EQ(user().GiftCode, (std::vector<std::string>{"WELCOME"}));
    EXPECT_TRUE(SummaryShown());
}

TEST_F(applayGiftCodeTest, TheResendReadsTheRedeemedListAgain) {
    http->Answer("applayGiftCode", 500, "");
    Submit("WELCOME");
    // The resend runs the whole submit path again, including the device's check, so the count
    // stays at one and the used-code box replaces the network box.
    user().GiftCode.push_back("WELCOME");  // redeemed meanwhile
    msg->Ok();
    Pump();
    EXPECT_EQ(Sent(), 1u);
    EXPECT_EQ(Title(), "msg_Title_UsedPrizeCodeBefore");
}

}  // namespace
