// Social functions on the stand-in: share codes, entering a friend's code, the invited friends'
// rewards and other players' profiles.
#include "StandInFixture.h"

namespace standin_test {
namespace {

class SocialTest : public StandInFixture {
protected:
    // Reads the code with an empty default, so an answer object without "shareIdV2" gives an empty
    // string and shows up in the six-character check rather than as an exception.
    std::string Code(const std::string& playerToken) {
        return CallAs(playerToken, "GetShareId").json().value("shareIdV2", "");
    }
    // Speaks for the fixture's current `token`, so the host must be the current player whenever
    // this is used.
    Answer Claim(const std::string& friendId, int index, const Json& prizes) {
        return Call("InvitationTakePrize", Json{{"friend", friendId}, {"index", index}, {"prizes", prizes}});
    }
};

TEST_F(SocialTest, AShareCodeIsMadeOnceAndAFriendsCodeIsTakenOnce) {
    std::string host = NewGuest(false);
    std::string code = Code(host);
    EXPECT_EQ(code.size(), 6u);
    EXPECT_EQ(Code(host), code);

    NewGuest();
    std::string mine = Code(token);
    // Both refusals come before the good code on purpose: they must not use up the player's one
    // chance to enter a friend's code, or the "ok" below would fail.
    EXPECT_EQ(Call("Invitation", Json{{"shareIdV2", mine}}).body, "same");
    EXPECT_EQ(Call("Invitation", Json{{"shareIdV2", "ZZZZZZ"}}).body, "notFound");
    EXPECT_EQ(Call("Invitation", Json{{"shareIdV2", code}}).body, "ok");
    EXPECT_EQ(Call("Invitation", Json{{"shareIdV2", code}}).body, "exsits");
    // 1000 coins from the start plus 1000 for the accepted code. Had the repeated entry paid
    // again, this would be 3000.
    EXPECT_EQ(Profile()["coin"], 1000 + 1000);

    Answer friends = CallAs(host, "InvitationCheck");
    ASSERT_EQ(friends.status, 200);
    ASSERT_EQ(friends.json().size(), 1u);
    Json f = friends.json()[0];
    EXPECT_EQ(f["userId"], userId);
    EXPECT_FALSE(f.contains("nam")) << "no name yet: the client shows its default";
    EXPECT_EQ(f["userLvl"], 1);
    EXPECT_EQ(f["isLogin"], true);
}

TEST_F(SocialTest, FriendRewardsFollowTheirRoadInOrderAndTheTopRewardNeedsEnoughFriends) {
    NewGuest();
    std::string code = Code(token);
    std::string host = token;
    std::vector<std::string> friends;
    for (int i = 0; i < 2; ++i) {
        std::string t = NewGuest(false);
        ASSERT_EQ(CallAs(t, "Invitation", Json{{"shareIdV2", code}}).body, "ok");
        friends.push_back(IdOf(t));  // the profile read counts as a login
        // The first friend alone finishes a match, which later opens step 1 for friends[0] and
        // keeps it shut for friends[1].
        if (i == 0) {
            ASSERT_EQ(CallAs(t, "endMatchV3", Json{{"heart", 2}}).status, 200);
        }
    }
    token = host;
    Json coins = Prizes({Line("coin", 100)}), gems = Prizes({Line("gem", 5)});
    EXPECT_EQ(Claim("someone", 0, coins).body, "notvalid");
    EXPECT_EQ(Claim(friends[1], 1, gems).body, "notvalid") << "step 0 first";
    EXPECT_EQ(Claim(friends[1], 0, Prizes({Line("coin", 500)})).status, 409) << "more than the step holds";
    // The refused claim for 500 must not have marked the step as taken, since the right amount is
    // still accepted here.
    EXPECT_EQ(Claim(friends[1], 0, coins).status, 200);
    EXPECT_EQ(Claim(friends[1], 0, coins).body, "taken");
    // Step 0 is taken by now, so the order of steps can no longer be the cause of this refusal.
    EXPECT_EQ(Claim(friends[1], 1, gems).body, "notvalid") << "the second friend has won no match";
    EXPECT_EQ(Claim(friends[0], 0, coins).status, 200);
    EXPECT_EQ(Claim(friends[0], 1, gems).status, 200);

    Json piestess = Prizes({Line("card", 1, "Piestess")});
    Answer total = Claim("total", 0, piestess);
    ASSERT_EQ(total.status, 200) << total.body;
    Json records = total.json()["invitationPrizes"];
    // Four claims have succeeded, yet three records are expected: the number of different "friend"
    // values used, two friends and "total".
    EXPECT_EQ(records.size(), 3u);
    EXPECT_EQ(Claim("total", 0, piestess).body, "taken");
    Json profile = Profile();
    // Two step 0 claims of 100 each make the 200, and one step 1 claim makes the 5 gems. Refused
    // and repeated claims add nothing.
    EXPECT_EQ(profile["coin"], 1000 + 200);
    EXPECT_EQ(profile["gem"], 50 + 5);
    EXPECT_EQ(profile["invitationPrizes"], records);

    // A host with one friend has not reached the top reward's two.
    std::string lonely = NewGuest(false);
    std::string lonelyCode = Code(lonely);
    std::string one = NewGuest(false);
    ASSERT_EQ(CallAs(one, "Invitation", Json{{"shareIdV2", lonelyCode}}).body, "ok");
    // Written out with CallAs because Claim would speak for the first host, who is still the
    // current player.
    EXPECT_EQ(CallAs(lonely, "InvitationTakePrize", Json{{"friend", "total"}, {"index", 0}, {"prizes", piestess}}).body,
              "notvalid");
}

TEST_F(SocialTest, OtherPlayersProfilesComeFromStoredOrAuthoredPlayers) {
    std::string other = NewGuest(false);
    ASSERT_EQ(CallAs(other, "SetNam", Json{{"nam", "Golnar"}, {"isNumber", true}}).status, 200);
    std::string otherId = IdOf(other);
    NewGuest();
    Answer stored = Call("GetOtherUserProfile", Json{{"id", otherId}});
    ASSERT_EQ(stored.status, 200);
    EXPECT_EQ(stored.json()["nam"], "Golnar");
    EXPECT_EQ(stored.json()["myUnits"].size(), 5u);
    // Another player sees the name and units but must get neither the device number nor the coin
    // balance.
    EXPECT_FALSE(stored.json().contains("deviceSn"));
    EXPECT_FALSE(stored.json().contains("coin"));

    Answer bot = Call("GetOtherUserProfile", Json{{"id", "bot-05"}});
    ASSERT_EQ(bot.status, 200);
    // No guest was made under this id, so the answer comes from the authored players; "bot-05" is
    // expected at level 5.
    EXPECT_EQ(bot.json()["level"], 5);
    EXPECT_EQ(bot.json()["myDeck"][0]["allDeck"].size(), 5u);
    EXPECT_EQ(Call("GetOtherUserProfile", Json{{"id", "nobody"}}).status, 404);
}

}  // namespace
}  // namespace standin_test
