// Every server function and fixed path the client calls is answered; a name the client never
// calls gets the unknown-function error; every public function wants a known "api_token".
#include <algorithm>

#include "StandInFixture.h"

namespace standin_test {
namespace {

const std::vector<std::string>& PublicFunctions() {
    static const std::vector<std::string> names = {
        "getRemoteConfig", "getUserProfile", "SetNam", "Set_ABTestGroup", "Update_Seg_DB", "SetAcquisitionChanell",
        "findOpp", "endMatchV3", "classicTourEndMatch", "addHero", "lvlUpHero", "changeHero", "userLevelUp",
        "updateSwordCup", "addCardToUnit", "lvlUpUnit", "changeActiveDeck", "changeDeck", "changeDeckSticker",
        "OpenChest", "StartChest", "AddChest", "applayCoin", "applayCrystal", "applayLegendery", "ApplyOfferSystem",
        "buyOfferDaily", "applayGiftCode", "VideoAddsReward", "JoinToSocialMedia", "QuestSetCurrent",
        "QuestResetGiven", "QuestTakenPrize", "QuestAddValue", "classicTourSubescribe", "classicTourExit",
        "takePrizeArena", "takePrizeLeague", "battlePassTakePrize", "battlePassOpenStep", "openLeagueV2",
        "topPastLeaderboard", "takeTopPastLeaderboard", "GetOtherUserProfile", "InvitationCheck",
        "InvitationTakePrize", "Invitation", "GetShareId"};
    return names;
}

// Kept apart from the public functions because these are not among the names the backend reports,
// and the comparison with that report would fail if they were mixed in.
const std::vector<std::string>& FixedPaths() {
    static const std::vector<std::string> names = {"LoginGuest", "Login", "CompleteRegistration", "UpdateUser",
                                                   "leaderboard", "SendAnalyticEvent"};
    return names;
}

class CatalogueTest : public StandInFixture {};

TEST_F(CatalogueTest, EveryFunctionOfTheClientIsAnsweredAndNothingElse) {
    EXPECT_EQ(PublicFunctions().size(), 48u);
    NewGuest();
    for (const std::string& name : PublicFunctions()) {
        Answer a = Call(name, Json::object());
        // A refusal such as a 4xx status is acceptable, since an empty body lacks what many
        // functions need; only a 500 or the unknown-function text fails.
        EXPECT_NE(a.status, 500) << name << ": " << a.body;
        EXPECT_EQ(a.body.find("unknown server function"), std::string::npos) << name;
    }
    for (const std::string& name : FixedPaths()) {
        Answer a = Post(name, Json::object());
        EXPECT_EQ(a.body.find("unknown server function"), std::string::npos) << name;
        EXPECT_NE(a.status, 500) << name << ": " << a.body;
    }
    std::vector<std::string> served = server->backend().PublicFunctionNames();
    std::vector<std::string> expected = PublicFunctions();
    // Only the expected names are sorted, so the backend has to report its own already in
    // `std::string` order, where capitals come before small letters: "Update_Seg_DB" before
    // "addHero".
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(served, expected) << "the stand-in answers exactly the client's functions";

    for (const char* unknown : {"GetFriendList", "noSuchFunction", "ChangePassword"}) {
        Answer a = Call(unknown);
        EXPECT_EQ(a.status, 404) << unknown;
        EXPECT_EQ(a.json(), (Json{{"error", std::string("unknown server function: ") + unknown}}));
    }
    EXPECT_EQ(Post("a/b", Json::object()).status, 404);
}

TEST_F(CatalogueTest, EveryPublicFunctionWantsAKnownToken) {
    NewGuest();
    for (const std::string& name : PublicFunctions()) {
        // The body has the other two keys but no `api_token`, so the refusal is down to the token
        // alone.
        EXPECT_EQ(Post(name, Json{{"Segment", Json::array()}, {"ABTest", Json::array()}}).status, 401) << name;
        // A real token with one character added must fail like any other unknown one.
        EXPECT_EQ(CallAs(token + "0", name).status, 401) << name;
    }
}

TEST_F(CatalogueTest, MalformedValuesNeverBreakAFunction) {
    NewGuest();
    // Every function gets this whole body, so each finds its own keys in it holding the wrong
    // type, such as text for `index` or a number for `allDeck`.
    Json junk = {{"index", "x"},     {"step", Json::array()}, {"prizes", "none"},  {"prize", 5},
                 {"heroId", 3},      {"unit", Json::object()}, {"currentQuest", 7}, {"questIdList", "a"},
                 {"sku", nullptr},   {"allDeck", 1},           {"myDeckStickers", "x"}, {"deletedId", {"a"}},
                 {"friend", 1},      {"shareIdV2", 2},         {"mmr", "high"},     {"heart", "two"}};
    for (const std::string& name : PublicFunctions()) {
        Answer a = Call(name, junk);
        EXPECT_NE(a.status, 500) << name << ": " << a.body;
        EXPECT_NE(a.status, 0) << name;
    }
    // All the junk calls went to this same guest, so a profile that still reads shows that none of
    // them spoiled the stored state.
    EXPECT_EQ(Call("getUserProfile").status, 200) << "the state is still sound";
}

}  // namespace
}  // namespace standin_test
