// The client's invitations against the stand-in over real HTTP: a friend's road step claimed from
// the window, a friend's code entered on the code page, and the refusals of a second claim, of a
// claim asking more than the step gives and of a second code; the wallet holds the code's coins
// once.
#include "ClientFixture.h"
#include "backend/OrvexBackEnd.h"
#include "backend/OrvexUser.h"
#include "backend/profile.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "progression/ArenaController.h"
#include "shell/MsgCTRL.h"
#include "shell/UiCtrl.h"
#include "shop/ChestCTRL.h"
#include "shop/OpenChest.h"
#include "social/InvaiteController.h"
#include "social/InvitedContentForFriend.h"
#include "social/InvitedController.h"
#include "social/InvitedTemplates.h"
#include "support/ClaimScreens.h"

namespace standin_test {
namespace {

// The player's side runs through the client's own window and code page, while the friend's side is
// played by direct server calls with a second guest's token. SetUp builds the screens and signs
// the guest in, Load then brings configuration and profile into the client, and only after that do
// the tests open a page. Results are read twice, from what the screens show and from the profile
// the server stores. A second fixture starts with friends already present and asks the server
// directly.
class InvitationClientTest : public ClientFixture {
protected:
    // The base SetUp comes first because the lines after it use the scene and UiCtrl::ins. The
    // window pointer is read only after Install has run.
    void SetUp() override {
        ClientFixture::SetUp();
        game::UiCtrl* ui = game::UiCtrl::ins;
        scene->CreateObject("ChestCTRL")->AddComponent<game::ChestCTRL>();
        summary = test::AddPrizeSummary(*scene, *ui);
        arena = scene->CreateObject("ArenaController")->AddComponent<game::ArenaController>();
        engine::ui::Canvas* canvas = engine::ui::UiFactory::CreateCanvas("CanvasInvited");
        game::InvitedTemplates::Install(*ui, &canvas->rectTransform()->transform());
        window = game::InvitedController::Instance;

        ASSERT_NO_FATAL_FAILURE(LoginAsGuest());
    }
    // Asks as the owner of the token, so the same helper gives the player's code for a friend to
    // enter or a friend's code for the page.
    std::string CodeOf(const std::string& playerToken) {
        return CallAs(playerToken, "GetShareId").json()["shareIdV2"].get<std::string>();
    }
    // Settle sits between the load and arena->Init so that the arena is initialised with the
    // requests already answered.
    void Load() {
        LoadConfigAndProfile();
        Settle();
        arena->Init();
    }
    // Gives an empty string while the box is hidden, so a title left from an earlier message
    // cannot pass for a current one.
    std::string MessageTitle() {
        game::MsgCTRL* msg = game::MsgCTRL::ins;
        return msg->bg->activeSelf() ? msg->title->text() : std::string();
    }

    game::OpenChest* summary = nullptr;
    game::ArenaController* arena = nullptr;
    game::InvitedController* window = nullptr;
};

TEST_F(InvitationClientTest, AFriendsStepIsClaimedOnceAndOnlyForWhatTheStepGives) {
    const std::string friendToken = NewGuest(false);
    // The friend enters the player's code, which makes the player the one who may claim for this
    // friend's progress.
    ASSERT_EQ(CallAs(friendToken, "Invitation", Json{{"shareIdV2", CodeOf(Token())}}).body, "ok");
    CallAs(friendToken, "getUserProfile");  // the friend logs in
    const std::string friendId = IdOf(friendToken);
    Load();
    const int64_t coins = ProfileOf(Token())["coin"].get<int64_t>();

    window->Init(true);
    Settle();
    ASSERT_TRUE(window->gameObject()->activeSelf());
    game::InvitedContentForFriend* row = window->GetContentInvated(friendId);
    ASSERT_NE(row, nullptr);
    ASSERT_TRUE(row->btnTakedPrize->gameObject()->activeSelf());
    row->btnTakedPrize->onClick.Invoke();
    Settle();
    EXPECT_TRUE(summary->gameObject()->activeSelf());
    // Step 0 pays 100 coins and its index enters the taken list. The base amount was read after
    // Load and before the click, so only the claim lies between the two readings.
    EXPECT_EQ(ProfileOf(Token())["coin"], coins + 100);
    EXPECT_EQ(ProfileOf(Token())["invitationPrizes"][0]["taken"], Json::array({0}));
    // The row is looked up again rather than reusing the earlier pointer, so the check is about
    // the row the window holds now.
    EXPECT_FALSE(window->GetContentInvated(friendId)->btnTakedPrize->gameObject()->activeSelf())
        << "step 1 needs a win";

    // The repeat goes straight to the server because the window no longer offers the button. Its
    // prize list is empty, so the answer "taken" comes from the repeated index and not from the
    // amount asked.
    engine::Json again = engine::Json::MakeObject();
    again.Set("friend", friendId);
    again.Set("index", 0);
    again.Set("prizes", engine::Json::MakeArray());
    EXPECT_EQ(Run("InvitationTakePrize", again).body, "taken");

    // Step 1 is reached first, so the refusal below is down to the 500 gems asked and not to an
    // unfinished step.
    ASSERT_EQ(CallAs(friendToken, "endMatchV3", Json{{"heart", 2}}).status, 200);  // step 1 reached
    engine::Json greedy = *engine::Json::Parse(
        R"({"friend": ")" + friendId + R"(", "index": 1, "prizes": [{"index": 0, "type": "gem", "count": [500], "data": null}]})");
    EXPECT_NE(Run("InvitationTakePrize", greedy).status, 200);
    EXPECT_EQ(ProfileOf(Token())["invitationPrizes"][0]["taken"], Json::array({0})) << "nothing granted";
    EXPECT_EQ(ProfileOf(Token())["coin"], coins + 100);
}

TEST_F(InvitationClientTest, AFriendsCodeIsAcceptedOnceAndItsCoinsArriveOnce) {
    // The roles are reversed here: the player enters a code. Two hosts are needed, one for the
    // accepted code and one for the refused code.
    const std::string host = NewGuest(false), other = NewGuest(false);
    Load();
    const int64_t coins = ProfileOf(Token())["coin"].get<int64_t>();
    game::InvaiteController* page = game::UiCtrl::ins->InvaiteController.get();
    page->Init();
    page->txtCodeInvite->SetText(CodeOf(host));
    page->SetCode();
    Settle();
    EXPECT_FALSE(page->gameObject()->activeSelf());
    EXPECT_EQ(engine::PlayerPrefs::GetInt("EnterCodeFriend"), 1);
    EXPECT_EQ(ProfileOf(Token())["coin"], coins + 1000);

    // A different player's code is used, so the refusal shows that one accepted code closes the
    // way for others too, not just for itself.
    page->Init();
    page->txtCodeInvite->SetText(CodeOf(other));
    page->SetCode();
    Settle();
    EXPECT_EQ(MessageTitle(), "msg_Title_Exsits");
    EXPECT_FALSE(page->gameObject()->activeSelf());
    EXPECT_EQ(ProfileOf(Token())["coin"], coins + 1000) << "the wallet holds the coins once";
    // The host's list holds one friend after the accepted code.
    EXPECT_EQ(CallAs(host, "InvitationCheck").json().size(), 1u);
}

class AuthoredFriendsTest : public ClientFixture {
protected:
    void SetUp() override {
        // Set before the base SetUp so that the flag is already in place while the fixture is
        // being built.
        invitedFriends = true;
        ClientFixture::SetUp();
    }
};

TEST_F(AuthoredFriendsTest, ATestAccountStartsWithTheAuthoredFriendsAndCanClaimTheirSteps) {
    NewGuest();
    Answer friends = Call("InvitationCheck");
    ASSERT_EQ(friends.status, 200);
    ASSERT_EQ(friends.json().size(), 3u);
    EXPECT_EQ(friends.json()[0]["userId"], "bot-01");
    EXPECT_EQ(friends.json()[2]["arena"], 1900);
    EXPECT_EQ(Call("InvitationTakePrize", Json{{"friend", "bot-03"}, {"index", 0}, {"prizes", Prizes({Line("coin", 100)})}}).status,
              200);
    // The word "total" stands where a friend's id would, and claims the reward for the number of
    // friends.
    EXPECT_EQ(Call("InvitationTakePrize", Json{{"friend", "total"}, {"index", 0},
                                               {"prizes", Prizes({Line("card", 1, "Piestess")})}}).status,
              200)
        << "three friends who logged in are past the top reward's two";
}

}  // namespace
}  // namespace standin_test
