// The invitation code entry page and sharing the player's own code.
#include <gtest/gtest.h>

#include "backend/profile.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/Settings.h"
#include "engine/platform/DesktopShareSheet.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "shell/MsgCTRL.h"
#include "shell/TopMenu.h"
#include "shop/CollectionController.h"
#include "social/InvaiteController.h"
#include "social/InviteFrends.h"
#include "social/InvitedFixture.h"

namespace {

// Tests entering a friend's code as a level 1 player. Enter fills the input and calls SetCode
// directly, then pumps until the fake server's answer has been handled. What happens next shows in
// the recorded Invitation requests, the message box, the loading overlay, whether the page is
// still open, and the EnterCodeFriend preference that marks a code as accepted.
class InvaiteControllerTest : public invited_test::InvitedFixture {
protected:
    void SetUp() override {
        InvitedFixture::SetUp();
        ReadPlayer(1);
        codePage->Init();
    }
    void Enter(const std::string& code) {
        codePage->txtCodeInvite->SetText(code);
        codePage->SetCode();
        Pump();
    }
    // Counts since the test began, so loops compare it with a value taken beforehand.
    size_t Sent() const { return http->Requests("Invitation").size(); }
    bool PageOpen() const { return codePage->gameObject()->activeSelf(); }
};

// The refusal is incidental: the point is the body, where "ab12cd" must arrive as "AB12CD".
TEST_F(InvaiteControllerTest, TheCodeIsSentInUpperCase) {
    http->Answer("Invitation", 200, "notFound");
    Enter("ab12cd");
    EXPECT_EQ(LastBody("Invitation")["shareIdV2"].Text(), "AB12CD");
}

// "exsits" closes the page while the other two leave it open for another try. None of them sets
// the EnterCodeFriend preference.
TEST_F(InvaiteControllerTest, EachRefusalShowsItsMessageAndIsNotSentAgain) {
    const struct {
        const char* word;
        const char* title;
        bool pageStays;
    } cases[] = {
        {"same", "msg_Title_Same", true},
        {"notFound", "msg_Title_notFound", true},
        {"exsits", "msg_Title_Exsits", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.word);
        codePage->Init();
        // Each word gets its own code, such as "code-same", because answers are remembered per
        // code and a shared one would bring back the first refusal.
        const std::string code = std::string("code-") + c.word;
        http->Answer("Invitation", 200, c.word);
        const size_t before = Sent();
        Enter(code);
        EXPECT_EQ(Sent(), before + 1);
        EXPECT_EQ(MessageTitle(), c.title);
        EXPECT_EQ(PageOpen(), c.pageStays);
        EXPECT_FALSE(Loading());
        msg->Close();

        // Opens the page again, since the "exsits" answer has closed it.
        codePage->Init();
        Enter(code);  // the same code in other letters is the same body
        EXPECT_EQ(Sent(), before + 1) << "answered from the memory";
        EXPECT_EQ(MessageTitle(), c.title);
        EXPECT_FALSE(Loading());
        msg->Close();
    }
    EXPECT_EQ(engine::PlayerPrefs::GetInt("EnterCodeFriend"), 0);
}

TEST_F(InvaiteControllerTest, AfterFiveRefusalsNothingMoreIsSent) {
    http->Answer("Invitation", 200, "notFound");
    // The codes WRONG0 to WRONG4 differ on purpose: a repeated code would be answered from memory
    // and not sent, so the count would fall short of five.
    for (int i = 0; i < 5; ++i) Enter("WRONG" + std::to_string(i));
    EXPECT_EQ(Sent(), 5u);
    msg->Close();
    // This sixth code is new, so memory cannot explain the unchanged count. The limit stops it on
    // the device with a box of its own.
    Enter("GOOD");
    EXPECT_EQ(Sent(), 5u);
    EXPECT_EQ(MessageTitle(), "محدودیت");
    EXPECT_FALSE(Loading());
}

TEST_F(InvaiteControllerTest, AnAcceptedCodeClosesThePageOnceAndFliesInAThousandCoins) {
    http->Answer("Invitation", 200, "ok");
    // Taken before the code is entered, as the reward is checked as a difference of 1000 from the
    // starting balance.
    const int32_t coins = user().coin;
    Enter("friend1");
    EXPECT_FALSE(PageOpen());
    EXPECT_FALSE(Loading());
    EXPECT_EQ(engine::PlayerPrefs::GetInt("EnterCodeFriend"), 1);
    EXPECT_EQ(Sent(), 1u);
    Pump(600);  // the fly-in lands and credits the top bar
    EXPECT_EQ(user().coin, coins + 1000);
}

// Unlike a refusal, a failure is not remembered. Otherwise Ok would get the old result and no
// second request would go out. The overlay stays up until the repeat succeeds.
TEST_F(InvaiteControllerTest, ANetworkFailureKeepsTheOverlayAndItsButtonSendsTheSameCodeAgain) {
    http->Answer("Invitation", 500, "");
    Enter("abc");
    EXPECT_TRUE(Loading());
    EXPECT_EQ(MessageTitle(), "msg_Title_NetworkProblem");
    http->Answer("Invitation", 200, "ok");
    msg->Ok();
    Pump();
    ASSERT_EQ(Sent(), 2u);
    EXPECT_EQ(LastBody("Invitation")["shareIdV2"].Text(), "ABC");
    EXPECT_FALSE(Loading());
    EXPECT_FALSE(PageOpen());
}

// Covers sharing the player's own code. The request log shows whether a code was asked for, and
// the fake share sheet records what would have been shared.
class InviteFrendsTest : public invited_test::InvitedFixture {
protected:
    game::InviteFrends* Button() { return scene->FindObjectOfType<game::InviteFrends>(); }
};

// The level check comes first, before any request for a code, so both the server log and the share
// sheet stay empty.
TEST_F(InviteFrendsTest, ALevelOnePlayerGetsTheLevelMessageAndNothingIsSentOrShared) {
    ReadPlayer(1);
    Button()->SendInvite();
    Pump();
    EXPECT_EQ(MessageTitle(), "عملیات ناموفق");
    EXPECT_EQ(msg->msg->text(), "برای دعوت دوستان باید حداقل به سطح 2 برسید.");
    EXPECT_TRUE(http->Requests("GetShareId").empty());
    EXPECT_TRUE(sheet->shared().empty());
}

TEST_F(InviteFrendsTest, AHeldCodeIsSharedAtOnceWithTheInvitationText) {
    // Level 2 is the lowest level that may invite, as the refusal text for level 1 says.
    ReadPlayer(2);
    user().shareIdV2 = "K7Q2ZP";
    engine::Settings::Set("storePageLink", "https://store.example/app");
    Button()->SendInvite();
    Pump();
    EXPECT_TRUE(http->Requests("GetShareId").empty());
    ASSERT_EQ(sheet->shared().size(), 1u);
    EXPECT_EQ(sheet->shared()[0].subject, "ورنتاک");
    // The code has a leading space and is followed directly by the configured store link on its
    // own line.
    EXPECT_EQ(sheet->shared()[0].text,
              "به دوستانت در ورنتاک ملحق شو\n"
              "کد زیر رو موقع شروع بازی بزن تا هم خودت هم دوستت جایزه بگیرن\n"
              "کد دعوت\n"
              " K7Q2ZP\nhttps://store.example/app");
}

TEST_F(InviteFrendsTest, WithoutACodeOneIsAskedKeptAndShared) {
    ReadPlayer(2);
    // An empty code is what makes SendInvite ask the server before sharing.
    user().shareIdV2.clear();
    http->Answer("GetShareId", 200, R"({"shareIdV2": "NEW123"})");
    Button()->SendInvite();
    Pump();
    EXPECT_EQ(http->Requests("GetShareId").size(), 1u);
    EXPECT_EQ(user().shareIdV2, "NEW123");
    ASSERT_EQ(sheet->shared().size(), 1u);
    // The leading space and the line break match the code's place in the invitation text, so this
    // checks where the new code was inserted and not merely that it occurs.
    EXPECT_NE(sheet->shared()[0].text.find(" NEW123\n"), std::string::npos);
}

// A 200 answer without shareIdV2 is treated like a server error: the network box appears and
// nothing is stored or shared.
TEST_F(InviteFrendsTest, AFailedCodeRequestSharesNothingAndKeepsNoCode) {
    for (auto [status, body] : {std::pair<long, const char*>{500, ""}, {200, "{}"}}) {
        SCOPED_TRACE(body);
        ReadPlayer(2);
        user().shareIdV2.clear();
        http->Answer("GetShareId", status, body);
        Button()->SendInvite();
        Pump();
        EXPECT_EQ(MessageTitle(), "msg_Title_NetworkProblem");
        EXPECT_TRUE(user().shareIdV2.empty());
        EXPECT_TRUE(sheet->shared().empty());
        msg->Close();
    }
}

}  // namespace
