// The gift-code page and the free-coins page against the stand-in over real HTTP: a code redeemed
// once and still the player's after a restart, a code redeemed elsewhere refused by the server, a
// social reward granted once, and the video reward granted from the server's own table once per
// cooldown.
#include "ClientFixture.h"
#include "backend/OrvexBackEnd.h"
#include "backend/OrvexUser.h"
#include "backend/RemoteConfig.h"
#include "backend/profile.h"
#include "data/ExtensionMethods.h"
#include "engine/GameObject.h"
#include "engine/platform/DesktopStoreIntents.h"
#include "engine/platform/Platform.h"
#include "engine/Settings.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "shell/MsgCTRL.h"
#include "shell/UiCtrl.h"
#include "shop/ChestCTRL.h"
#include "shop/FreeCoinController.h"
#include "shop/OpenChest.h"
#include "shop/applayGiftCode.h"
#include "support/ClaimScreens.h"

namespace standin_test {
namespace {

// Each test starts with a new guest and a loaded menu. The client's state is read from user() and
// the pages, the server's through ProfileOf, and Settle stands between an action on a page and the
// checks on its result.
class FreeRewardClientTest : public ClientFixture {
protected:
    void SetUp() override {
        ClientFixture::SetUp();
        intents = std::make_shared<engine::DesktopStoreIntents>();
        engine::Platform::SetStoreIntents(intents);
        engine::Settings::Set(game::FreeCoinController::kDiscordLinkSetting, "https://chat.example/invite");
        // The login is here and not in Load, so that after StartClient a test can call Load on the
        // saved account instead of making another guest.
        ASSERT_NO_FATAL_FAILURE(LoginAsGuest());
        Load();
    }
    // The menu as at start-up, with the prize summary the gift code opens.
    void Load() {
        // The hub, the chest service and the summary go with the scene, so Load has to fetch or
        // create them again after each StartClient.
        game::UiCtrl* ui = game::UiCtrl::ins;
        scene->CreateObject("ChestCTRL")->AddComponent<game::ChestCTRL>();
        summary = test::AddPrizeSummary(*scene, *ui);
        LoadConfigAndProfile();
        Settle();
    }
    void Redeem(const std::string& code) {
        game::applayGiftCode* page = game::UiCtrl::ins->applayGiftCode.get();
        page->Init();
        page->codetxt->SetText(code);
        page->Check();
        // A code refused on the device sends nothing, and Settle then ends after three quiet
        // frames.
        Settle();
    }
    std::string MessageTitle() {
        game::MsgCTRL* msg = game::MsgCTRL::ins;
        // An empty string means that no box is open; the title of a hidden box is not reported.
        return msg->bg->activeSelf() ? msg->title->text() : std::string();
    }
    int64_t ServerCoins() { return ProfileOf(Token())["coin"].get<int64_t>(); }

    std::shared_ptr<engine::DesktopStoreIntents> intents;
    game::OpenChest* summary = nullptr;
};

TEST_F(FreeRewardClientTest, AnAuthoredCodeIsRedeemedOnceAndStaysThePlayersAfterARestart) {
    const Json before = ProfileOf(Token());
    Redeem("NOWRUZ");
    EXPECT_TRUE(summary->gameObject()->activeSelf());
    // The size is asserted first because the indexing below needs two entries: the coins, then the
    // gems, in the same amounts the server's profile gains.
    ASSERT_EQ(summary->listPrize.size(), 2u);
    EXPECT_EQ(summary->listPrize[0].Count(), 2000);
    EXPECT_EQ(summary->listPrize[1].Count(), 20);
    const Json after = ProfileOf(Token());
    EXPECT_EQ(after["coin"], before["coin"].get<int64_t>() + 2000);
    EXPECT_EQ(after["gem"], before["gem"].get<int64_t>() + 20);

    StartClient();
    Load();
    EXPECT_EQ(user().GiftCode, (std::vector<std::string>{"NOWRUZ"}));
    // Taken once Load has settled, so an unchanged count after Redeem shows that the code was
    // stopped before any request was answered.
    const size_t sent = counter->Completed();
    Redeem("NOWRUZ");
    EXPECT_EQ(counter->Completed(), sent) << "refused on the device";
    EXPECT_EQ(MessageTitle(), "msg_Title_UsedPrizeCodeBefore");
    EXPECT_EQ(ProfileOf(Token())["coin"], after["coin"]);
}

TEST_F(FreeRewardClientTest, ACodeRedeemedElsewhereIsRefusedByTheServerAndGivesNothing) {
    // Sent straight to the server, past the client, so the player's local list stays empty and the
    // refusal has to come from the server.
    ASSERT_EQ(CallAs(Token(), "applayGiftCode", Json{{"GiftId", "WELCOME"}}).status, 200);  // another device
    const int64_t coins = ServerCoins();
    ASSERT_TRUE(user().GiftCode.empty());
    Redeem("WELCOME");
    EXPECT_EQ(MessageTitle(), "msg_Title_UsedPrizeCodeBefore");
    EXPECT_FALSE(summary->gameObject()->activeSelf());
    EXPECT_TRUE(user().GiftCode.empty());
    EXPECT_EQ(ServerCoins(), coins);

    // With the box closed, the next title can only come from the next code.
    game::MsgCTRL::ins->Close();
    Redeem("NO-SUCH-CODE");
    EXPECT_EQ(MessageTitle(), "msg_Title_InvalidPrizeCode");
}

TEST_F(FreeRewardClientTest, ASocialRewardIsTakenOnce) {
    game::FreeCoinController* page = game::UiCtrl::ins->FreeCoinController.get();
    const int64_t coins = ServerCoins();
    page->Init();
    page->ShowSocialNetwork(1);
    Settle();
    EXPECT_TRUE(user().Social.IsJoin(game::SocialNetwork::Discord));
    EXPECT_GT(ServerCoins(), coins);
    // The baseline for the rest of the test: neither the second visit nor the direct call at the
    // end may add coins.
    const int64_t joined = ServerCoins();
    ASSERT_EQ(intents->opened().size(), 1u);

    const size_t sent = counter->Completed();
    page->ShowSocialNetwork(1);
    Settle();
    EXPECT_EQ(counter->Completed(), sent) << "joined: only the link";
    EXPECT_EQ(intents->opened().size(), 2u);

    StartClient();
    Load();
    EXPECT_TRUE(user().Social.IsJoin(game::SocialNetwork::Discord)) << "the server keeps the joined network";
    // Goes past the page, which sends nothing for a joined network, so that the server's own
    // refusal is seen.
    EXPECT_EQ(Run("JoinToSocialMedia", engine::Json::Parse(R"({"socialMedia": "Discord"})").value()).body, "taken");
    EXPECT_EQ(ServerCoins(), joined);
}

TEST_F(FreeRewardClientTest, TheVideoRewardIsTheServersOwnAtTheStoredLevelOncePerCooldown) {
    const std::vector<int32_t> rewards = remote->FindConfig_intList("VideoAddsCoinReward");
    ASSERT_FALSE(rewards.empty());
    const int32_t wait = remote->FindConfigInt("VideoAddsTime");
    ASSERT_GT(wait, 0);
    const int64_t level = ProfileOf(Token())["level"].get<int64_t>();
    const int64_t coins = ServerCoins();
    // Changed on the client only; the expected reward below is picked with the level the server
    // stores.
    user().userLevel = 99;  // the client asks for more than the stored level gives

    game::FreeCoinController* page = game::UiCtrl::ins->FreeCoinController.get();
    page->EndShowAdds();
    Settle();
    const int64_t granted = game::ExtensionMethods::PickIndex(rewards, static_cast<int>(level));
    EXPECT_EQ(ServerCoins(), coins + granted);

    // The test moves its own clock instead of waiting. If wait were 60, the tries would fall at 0,
    // 59 and 60: the second gives nothing and the third pays again, so a try inside the cooldown
    // does not restart it.
    now = now + wait - 1;
    page->EndShowAdds();
    Settle();
    EXPECT_FALSE(game::MsgCTRL::ins->bg->activeSelf()) << "answered 200";
    EXPECT_EQ(ServerCoins(), coins + granted) << "no second grant inside the cooldown";

    now = now + 1;
    page->EndShowAdds();
    Settle();
    EXPECT_EQ(ServerCoins(), coins + 2 * granted);
}

}  // namespace
}  // namespace standin_test
