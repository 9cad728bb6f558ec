// The previous period's ranking: the gift words and names turned into chests, the rows with
// their gift icons on both boards, the title of a place, and the claim window against a scripted
// server, one chest at a time.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "backend/OrvexBackEnd.h"
#include "backend/OrvexUser.h"
#include "backend/RemoteConfig.h"
#include "backend/profile.h"
#include "data/EnumText.h"
#include "engine/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScreenRegistry.h"
#include "shell/MsgCTRL.h"
#include "shop/DetailsChest.h"
#include "shop/PrizeScreenFixture.h"
#include "social/GetPrizeDaily.h"
#include "social/NodeTopYesterday.h"
#include "social/ShowDetailGift.h"
#include "social/TopYesterday.h"
#include "social/TopYesterdayTemplates.h"

namespace {

using game::ChestType;
using game::GetPrizeDaily;
using game::LeaderBord;
using game::ShopSKU;
using game::TopYesterday;

// Follows a past ranking from the gift list of a row to the claim of its chests. Gift conversion,
// offer lookup and titles are checked first as static functions without a scene. The fixture then
// builds the page and the claim window: Ranking scripts an answer, PageTop asks for it and fills
// the rows, and a row of the player with an unclaimed chest opens the window. Each tap on the take
// button sends one claim, and the window moves on only after a success. Answers must be scripted
// before the call or tap that sends the request.
std::vector<ChestType> Chests(const std::string& gift) {
    return TopYesterday::GiftChests(game::JsonNode(profile_test::Parse(gift)));
}

// A lower-case first word stands for a number of Steel chests, one for wood, two for steel and
// three for silver, and whatever follows it is ignored. Otherwise each entry names one chest, so
// two OfferGold entries stay two chests. An empty list and null both give no chests.
TEST(TopYesterdayGiftTest, GiftWordsGiveSteelChestsAndNamesGiveTheirChests) {
    const ChestType S = ChestType::Steel;
    struct Case {
        const char* gift;
        std::vector<ChestType> chests;
    } cases[] = {
        {R"(["wood"])", {S}},
        {R"(["steel"])", {S, S}},
        {R"(["silver"])", {S, S, S}},
        {R"(["silver", "Gold"])", {S, S, S}},  // the first word decides
        {R"(["OfferGold", "OfferGold", "Legend"])", {ChestType::OfferGold, ChestType::OfferGold, ChestType::Legend}},
        {R"(["Gold"])", {ChestType::Gold}},
        {R"([])", {}},
        {R"(null)", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(Chests(c.gift), c.chests) << c.gift;
}

// A claim sends the position of its chest in this list. If the two unusable entries were dropped,
// Wood would move from position 3 to 1 and the claim would name the wrong gift.
TEST(TopYesterdayGiftTest, AGiftThatNamesNoChestKeepsItsPlaceAsNoneWithAnError) {
    test::LogCapture log;
    // The index of every later chest stays the server's.
    EXPECT_EQ(Chests(R"(["Gold", "Diamond", {}, "Wood"])"),
              (std::vector<ChestType>{ChestType::Gold, ChestType::None, ChestType::None, ChestType::Wood}));
    EXPECT_GE(log.Count(engine::Log::Level::Error), 2u) << log.Text();
}

// None marks a chest that is not a shop offer. GetPrize reports the same value for a chest whose
// prizes come from the chest table.
TEST(TopYesterdayGiftTest, OfferChestsArePricedAsTheirShopEntries) {
    const std::pair<ChestType, ShopSKU> cases[] = {
        {ChestType::OfferSilver, ShopSKU::Offer1},      {ChestType::OfferGold, ShopSKU::Offer2},
        {ChestType::OfferCrystal, ShopSKU::Offer3},     {ChestType::OfferLegend1, ShopSKU::Legendary1},
        {ChestType::OfferLegend2, ShopSKU::Legendary2}, {ChestType::OfferLegend3, ShopSKU::Legendary3},
        {ChestType::Steel, ShopSKU::None},              {ChestType::Hero, ShopSKU::None},
    };
    for (const auto& [chest, sku] : cases) EXPECT_EQ(GetPrizeDaily::SkuOf(chest), sku) << game::EnumText::Name(chest);
}

// The argument is the place counted from 1, while the server's rank counts from 0, so rank 4 is
// titled with Title(5). The first three places are written as words and the others as digits.
TEST(TopYesterdayGiftTest, TheTitleNamesThePlace) {
    EXPECT_EQ(GetPrizeDaily::Title(1), "تبریک, شما رتبه اول شدید");
    EXPECT_EQ(GetPrizeDaily::Title(2), "تبریک, شما رتبه دوم شدید");
    EXPECT_EQ(GetPrizeDaily::Title(3), "تبریک, شما رتبه سوم شدید");
    EXPECT_EQ(GetPrizeDaily::Title(5), "تبریک, شما رتبه 5 شدید");
    EXPECT_EQ(GetPrizeDaily::Title(12), "تبریک, شما رتبه 12 شدید");
}

// The page and the claim window built from their templates in the prize scene; the server's
// "topPastLeaderboard" and "takeTopPastLeaderboard" are scripted per test.
class TopYesterdayTest : public prize_test::PrizeScreenFixture {
protected:
    void SetUp() override {
        PrizeScreenFixture::SetUp();
        if (!backend->CurrentUser) backend->CurrentUser = std::make_shared<game::OrvexBackEnd::OrvexUser>();
        // Both user records get the same id, and a ranking row with UserID "me" is then the
        // player's own.
        backend->CurrentUser->UserId = "me";
        user().userId = "me";
        // Gold has two prizes here, one of coins and one of gems. The claim test relies on that
        // count.
        hub->ChestData->SetData(game::JsonNode(profile_test::Parse(R"([
            {"chestType": "Steel", "prize": {"Coin": [40]}},
            {"chestType": "Gold", "prize": {"Coin": [300], "Gem": [4]}},
            {"chestType": "Legend", "prize": {"Gem": [30]}}])")));
        // The list has just two offers on purpose, so that a chest priced as Offer3 points past
        // its end.
        remote->SetConfig(profile_test::Parse(R"({"RemoteOffer": [
            {"sku": "Offer1", "count": 1, "price": 10, "Extradata": {"Gem": [11]}},
            {"sku": "Offer2", "count": 1, "price": 20, "Extradata": {"Gem": [22]}}]})"));
        // The templates must be registered before Build can find them by name.
        game::TopYesterdayTemplates::Register();
        auto* parent = canvas->rectTransform();
        pageObject = engine::ui::ScreenRegistry::Build(game::TopYesterdayTemplates::kPage, parent).root.get();
        windowObject = engine::ui::ScreenRegistry::Build(game::TopYesterdayTemplates::kWindow, parent).root.get();
        ASSERT_TRUE(pageObject && windowObject);
        page = pageObject->GetComponent<TopYesterday>();
        window = windowObject->GetComponent<GetPrizeDaily>();
        ui->topYesterday = page;
        ui->GetPrizeDaily = window;
        // Both start hidden, so one that is visible later was opened by the code under test.
        pageObject->SetActive(false);
        windowObject->SetActive(false);
        Pump();
    }

    // Answers "topPastLeaderboard" with `rows` and asks the board.
    void Ranking(const std::string& rows, LeaderBord board = LeaderBord::KZD_AmatureDay, bool isShow = true) {
        // The answer has to be in place before PageTop sends the request; Pump then lets it arrive
        // and fill the rows.
        http->Answer("topPastLeaderboard", 200, rows);
        page->PageTop(board, isShow);
        Pump();
    }
    std::vector<game::NodeTopYesterday*> ShownRows() const {
        std::vector<game::NodeTopYesterday*> shown;
        // Rows keep the order of the collection but hidden ones are skipped, so an index into the
        // result counts shown rows, not entries of the server's list.
        for (const auto& ref : page->nodeTopYesterdayCollection)
            if (auto* row = ref.get(); row && row->gameObject()->activeSelf()) shown.push_back(row);
        return shown;
    }
    // The shown gift icons of a row as "kind count".
    static std::vector<std::string> Icons(const game::NodeTopYesterday& row) {
        std::vector<std::string> out;
        for (const auto& ref : row.giftCollection)
            if (auto* icon = ref.get(); icon && icon->gameObject()->activeSelf())
                out.push_back(game::EnumText::Name(icon->ChestType) + " " + icon->txtCount->text());
        return out;
    }
    static std::string Count(int n) { return game::ShowDetailGift::CountText(n); }
    bool WindowOpen() const { return windowObject->activeSelf(); }
    void CloseSummary() {
        // The summary is shown by hand, so the test need not play the chest opening through. The
        // click then closes it, and after Pump the claim window can be back with the next chest.
        summary->gameObject()->SetActive(true);
        summary->Click();
        Pump();
    }

    engine::GameObject* pageObject = nullptr;
    engine::GameObject* windowObject = nullptr;
    TopYesterday* page = nullptr;
    GetPrizeDaily* window = nullptr;
};

TEST_F(TopYesterdayTest, RowsShowRankNameLiterallyScoreAndOneIconPerChestKind) {
    Ranking(R"([
        {"rank": 0, "UserID": "a", "nam": "<color=red>Ann</color>", "Point": 900, "Gift": ["steel"], "takedPrize": []},
        null,
        {"rank": 2, "UserID": "c", "nam": "Cy", "Point": 700, "Gift": ["OfferGold", "OfferGold", "Legend"], "takedPrize": []},
        {"rank": 4, "UserID": "e", "nam": "Ed", "Point": 5, "Gift": [], "takedPrize": []}])");
    EXPECT_TRUE(pageObject->activeSelf());
    std::vector<game::NodeTopYesterday*> rows = ShownRows();
    // The indexing below needs all three rows, so the test stops here if one is missing.
    ASSERT_EQ(rows.size(), 3u) << "the null entry leaves its row hidden";
    EXPECT_EQ(rows[0]->rank, 1);
    EXPECT_EQ(rows[0]->txtName->text(), game::NodeLeaderBord::SafeName("<color=red>Ann</color>"));
    EXPECT_NE(rows[0]->txtName->text(), "<color=red>Ann</color>") << "tags in a name stay text";
    EXPECT_EQ(rows[0]->txtScore->text(), game::NodeLeaderBord::ScoreText(game::NodeLeaderBord::KEY_ARENAPREFIXSCORE, 900));
    // Equal chests share one icon with a count, while the row's gift list below keeps both
    // entries, because chests are claimed by their position in it.
    EXPECT_EQ(Icons(*rows[0]), (std::vector<std::string>{"Steel " + Count(2)}));
    EXPECT_EQ(rows[0]->gift, (std::vector<ChestType>{ChestType::Steel, ChestType::Steel}));
    // The place comes from the rank in the entry, not from the position on screen: the second
    // shown row has rank 2 and so shows place 3.
    EXPECT_EQ(rows[1]->rank, 3);
    EXPECT_EQ(Icons(*rows[1]), (std::vector<std::string>{"OfferGold " + Count(2), "Legend " + Count(1)}));
    EXPECT_EQ(rows[2]->rank, 5);
    EXPECT_EQ(rows[2]->txtRank->text(), "5");
    EXPECT_TRUE(Icons(*rows[2]).empty());
    // Icons and the expected values above both go through CountText, so a change of its format
    // would pass unnoticed without this literal.
    EXPECT_EQ(Count(2), "\u200C×<size=130%>2");
    EXPECT_FALSE(WindowOpen()) << "none of them is the player";
}

TEST_F(TopYesterdayTest, TheLeagueBoardReusesTheRowsWithoutGiftIcons) {
    Ranking(R"([{"rank": 0, "UserID": "a", "nam": "A", "Point": 9, "Gift": ["OfferGold", "Legend"], "takedPrize": []}])");
    // Two icons must be visible first, or the empty list after the second ranking would not show
    // that reused rows hide their old ones.
    ASSERT_EQ(Icons(*ShownRows()[0]).size(), 2u);
    Ranking(R"([{"rank": 0, "UserID": "b", "nam": "B", "Point": 8, "Gift": ["Gold"], "takedPrize": []}])",
            LeaderBord::KZD_LegendTotal);
    ASSERT_EQ(ShownRows().size(), 1u);
    EXPECT_EQ(ShownRows()[0]->txtName->text(), "B");
    // The new row does carry a Gold gift. It is the league board that leaves the icon out.
    EXPECT_TRUE(Icons(*ShownRows()[0]).empty());
    EXPECT_TRUE(page->isLeague);
}

// The window opens on the lowest position missing from takedPrize. Positions count chests after
// the gift word is expanded: "silver" gives 0, 1 and 2, so with 0 taken the window opens on 1.
// With every position taken it does not open.
TEST_F(TopYesterdayTest, ThePlayersRowOpensTheClaimWindowOnTheFirstUnclaimedChest) {
    struct Case {
        const char* gift;
        const char* taken;
        int index;  // -1: the window stays closed
    } cases[] = {
        {R"(["Gold", "Steel", "Legend"])", "[0, 1]", 2},
        {R"(["Gold", "Steel", "Legend"])", "[]", 0},
        {R"(["Gold", "Steel", "Legend"])", "[0, 1, 2]", -1},
        {R"(["silver"])", "[0]", 1},  // one word, three chests: two are left
        {R"(["silver"])", "[0, 1, 2]", -1},
    };
    for (const Case& c : cases) {
        // The window left open by one case would fail the next one that expects it closed, as the
        // second case does to the third.
        windowObject->SetActive(false);
        Ranking(std::string(R"([{"rank": 4, "UserID": "me", "nam": "Me", "Point": 3, "Gift": )") + c.gift +
                R"(, "takedPrize": )" + c.taken + "}]");
        SCOPED_TRACE(std::string(c.gift) + " taken " + c.taken);
        if (c.index < 0) {
            EXPECT_FALSE(WindowOpen());
            continue;
        }
        ASSERT_TRUE(WindowOpen());
        EXPECT_EQ(window->index, c.index);
        EXPECT_EQ(window->txtTitle->text(), GetPrizeDaily::Title(5));
        // The chest drawn in the details must be the one on offer, not one left from the case
        // before.
        EXPECT_EQ(window->detailsChest->chest.chestType(), window->type);
        EXPECT_FALSE(window->detailsChest->prizeCollection.empty());
    }
}

// Four claims run in turn: a failure, a success for Gold, a refusal and a success for Steel. Only
// a success adds the index to takedPrizeCollection and moves the window on, so after the other two
// the same chest can be claimed again.
TEST_F(TopYesterdayTest, ChestsAreClaimedOneAtATimeAndARefusedClaimKeepsTheChest) {
    Ranking(R"([{"rank": 0, "UserID": "me", "nam": "Me", "Point": 3, "Gift": ["Gold", "Steel"], "takedPrize": []}])");
    ASSERT_TRUE(WindowOpen());
    EXPECT_EQ(window->txtTitle->text(), GetPrizeDaily::Title(1));
    const int gems = user().gem;

    // A failed claim: the message, nothing granted, the same chest offered again.
    http->Answer("takeTopPastLeaderboard", 500, "");
    ASSERT_TRUE(tester->Click("GetPrizeDaily/Sheet/btnTake"));
    Pump();
    EXPECT_TRUE(msgPanel->activeSelf());
    EXPECT_TRUE(WindowOpen());
    EXPECT_EQ(window->index, 0);
    EXPECT_TRUE(window->takedPrizeCollection->empty());
    msg->Close();

    http->Answer("takeTopPastLeaderboard", 200, "");
    ASSERT_TRUE(tester->Click("GetPrizeDaily/Sheet/btnTake"));
    Pump();
    std::vector<test::FakeHttp::Sent> sent = http->Requests("takeTopPastLeaderboard");
    // The failed attempt is recorded as well, so sent[1] is the repeated claim. It carries index 0
    // again, because the failure did not move the window on.
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[1].body["leaderboardName"].Text(), "KZD_AmatureDay");
    EXPECT_EQ(sent[1].body["index"].AsInt64().value_or(-1), 0);
    // The claim sends the chest's prizes along: Gold's coins and gems from the table in SetUp.
    EXPECT_EQ(sent[1].body["prizes"].size(), 2u) << sent[1].body.Dump();
    EXPECT_FALSE(WindowOpen()) << "hidden while the chest opens";
    EXPECT_EQ(*window->takedPrizeCollection, (std::vector<int32_t>{0}));
    EXPECT_EQ(screen->chestType, ChestType::Gold);
    EXPECT_EQ(screen->prizeCollection.size(), 2u);

    CloseSummary();
    ASSERT_TRUE(WindowOpen()) << "the next chest";
    // Gold at 0 is now taken, so the first position left is 1, which is Steel.
    EXPECT_EQ(window->index, 1);
    EXPECT_EQ(window->type, ChestType::Steel);
    EXPECT_EQ(window->txtTitle->text(), GetPrizeDaily::Title(1)) << "the title stays";

    // The server refuses a claim it has seen: nothing is marked, the chest stays on offer.
    http->Answer("takeTopPastLeaderboard", 409, "isTaked");
    ASSERT_TRUE(tester->Click("GetPrizeDaily/Sheet/btnTake"));
    Pump();
    EXPECT_TRUE(WindowOpen());
    // Still only the Gold claim. Had the refusal been marked as taken, Steel would no longer be
    // offered and the claim below could not be made.
    EXPECT_EQ(*window->takedPrizeCollection, (std::vector<int32_t>{0}));
    msg->Close();

    http->Answer("takeTopPastLeaderboard", 200, "");
    ASSERT_TRUE(tester->Click("GetPrizeDaily/Sheet/btnTake"));
    Pump();
    // Earlier claims stay in the list, so the latest one is at the back.
    EXPECT_EQ(http->Requests("takeTopPastLeaderboard").back().body["index"].AsInt64().value_or(-1), 1);
    CloseSummary();
    // With 0 and 1 both taken no chest is left, so closing the summary does not bring the window
    // back.
    EXPECT_FALSE(WindowOpen()) << "every chest claimed";
    EXPECT_FALSE(window->IsClaiming());
    EXPECT_EQ(*window->takedPrizeCollection, (std::vector<int32_t>{0, 1}));
    EXPECT_GE(user().gem, gems);
}

TEST_F(TopYesterdayTest, OfferChestsHoldTheirRemoteOfferAndTableChestsTheirTableList) {
    ShopSKU sku = ShopSKU::None;
    std::vector<game::Prize> offer = GetPrizeDaily::GetPrize(ChestType::OfferGold, &sku);
    EXPECT_EQ(sku, ShopSKU::Offer2);
    ASSERT_EQ(offer.size(), 1u);
    // OfferGold maps to Offer2, the second entry of the remote list, which holds 22 gems.
    EXPECT_EQ(offer[0].Count(), 22);
    // Offer3 is past the end of a two-entry list: the last entry stands for it.
    std::vector<game::Prize> clamped = GetPrizeDaily::GetPrize(ChestType::OfferCrystal);
    ASSERT_EQ(clamped.size(), 1u);
    // Offer3 would be at position 2, but the last position is 1, so the 22 gems of Offer2 are
    // returned. The sku argument can be left out.
    EXPECT_EQ(clamped[0].Count(), 22);
    std::vector<game::Prize> gold = GetPrizeDaily::GetPrize(ChestType::Gold, &sku);
    // sku still held Offer2 from the first call, so this shows that GetPrize writes None for a
    // table chest instead of leaving the variable as it was.
    EXPECT_EQ(sku, ShopSKU::None);
    EXPECT_EQ(gold.size(), 2u);
}

TEST_F(TopYesterdayTest, AFailedRankingShowsTheNetworkMessageOnlyWhenThePageWasAsked) {
    http->Answer("topPastLeaderboard", 500, "");
    page->PageTop(LeaderBord::KZD_AmatureDay, false);
    // These 480 steps give the repeated attempts time to run out. Only then does the missing
    // message mean silence and not a request still under way.
    for (int i = 0; i < 60 * 8; ++i) scene->Step(prize_test::kFrame);
    Pump();
    EXPECT_FALSE(msgPanel->activeSelf()) << "the background check stays silent";
    page->PageTop(LeaderBord::KZD_AmatureDay, true);
    for (int i = 0; i < 60 * 8; ++i) scene->Step(prize_test::kFrame);
    Pump();
    EXPECT_TRUE(msgPanel->activeSelf());
    // Both calls used up the full number of attempts, so the background check tries as often as
    // the asked one and differs only in showing no message.
    EXPECT_EQ(http->Requests("topPastLeaderboard").size(), 2u * TopYesterday::kAttempts);
    EXPECT_FALSE(pageObject->activeSelf());
}

}  // namespace
