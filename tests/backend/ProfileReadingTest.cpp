// Reading the "profile" object into the one profile: a realistic answer gives every query its
// value, a second answer rebuilds every list, defaults and repairs follow the reading rules, and a
// malformed answer leaves the profile in use untouched with none of the reading's follow-ups.
#include <gtest/gtest.h>

#include <algorithm>

#include "backend/ProfileTestSupport.h"
#include "backend/RemoteConfig.h"
#include "backend/profile.h"
#include "data/UnitDataCTRL.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/ui/Label.h"
#include "progression/EndLeague.h"
#include "shell/UiCtrl.h"
#include "shell/UnixTimeCtrl.h"

using namespace game;
using profile_test::Fixture;

namespace {

// Each test builds a scene, feeds JSON text to Read and compares the one shared profile with what
// the reading rules should give. Reading also has side effects, so the tests look at the requests
// recorded by http, the log, the stored PlayerPrefs and the end-of-season popup as well. The order
// matters: BuildScene comes first, and canned answers or remote config are set before Read,
// because the reading itself sends requests and computes the critical damage. Answers to those
// requests take effect on Pump. A second Read in the same test works on the profile, log and prefs
// left by the first.
class ProfileReadingTest : public profile_test::ProfileFixture {
protected:
    // Repeated names are kept, so comparing the whole list also proves that no other function was
    // requested, which a check of a single name cannot do.
    std::vector<std::string> Functions() const {
        std::vector<std::string> out;
        for (const auto& s : http->All()) out.push_back(s.function);
        return out;
    }
    // Log lines containing the text so far.
    size_t Lines(const std::string& text) const {
        // Counts log entries, not occurrences, so an entry holding the text twice adds one.
        // Entries from earlier reads are still counted, which is why callers take the count before
        // a read and compare the difference.
        size_t n = 0;
        for (const auto& line : log->Lines())
            if (line.second.find(text) != std::string::npos) ++n;
        return n;
    }
    // A small profile of an account that is well past its first day, with one hero.
    static std::string Minimal(const std::string& extra) {
        // The extra text is pasted in after a comma, so it must be one or more "key":value pairs
        // without outer braces; an empty one adds no comma and the JSON stays valid. The Trainer
        // at level 1 and the unfinished quest are there so that hero repair and quest drawing do
        // not mix with what a test checks.
        return R"({"level":3,"myHero":[{"hero":"Trainer","lvl":1}],"meta":{"creationDate":"1600000000000","login":9},
                  "quest":{"current":[{"id":1,"questVar":"WinGame","targetMax":2}],"startTime":1714881600})" +
               (extra.empty() ? std::string() : "," + extra) + "}";
    }
};

// The expected values below mirror profile_full.json, so a change to that fixture has to be
// matched here. The read is asserted, not just expected, because nothing after it means anything
// if it fails, and the log is printed to show why.
TEST_F(ProfileReadingTest, RealisticAnswerGivesEveryQuery) {
    BuildScene("");  // the shipped unit table
    ASSERT_TRUE(Read(Fixture("profile_full.json"))) << log->Text();
    const profile& p = user();

    EXPECT_EQ(p.userId, "65f1c0a2e4b0a1d2c3f4a5b6");
    EXPECT_EQ(p.userName, "guest_48213");
    EXPECT_EQ(p.nam, "آرش کمانگیر");
    EXPECT_EQ(ui->txtUserName->text(), "آرش کمانگیر");
    EXPECT_FALSE(p.isban);
    EXPECT_EQ(p.deviceSn, "a1b2c3d4e5f60718");
    EXPECT_FALSE(p.shareId.has_value());
    EXPECT_EQ(p.shareIdV2, "KZD7Q2M");
    EXPECT_EQ(p.metrixUserId, "mx-99120");
    EXPECT_EQ(p.GiftCode, (std::vector<std::string>{"NOWRUZ1403", "YALDA"}));
    EXPECT_EQ(p.userLevel, 7);
    EXPECT_EQ(p.xp, 340);
    EXPECT_EQ(p.coin, 12850);
    EXPECT_EQ(p.gem, 145);
    EXPECT_EQ(p.Crystal, 36);

    // Heroes.
    EXPECT_EQ(p.selectHero, HeroType::Hadi);
    ASSERT_EQ(p.myHero.size(), 3u);
    // Arash is owned at level 0, so a level of 0 does not mean that the hero is missing; ownership
    // has to be asked through HasHero.
    EXPECT_EQ(p.GetHeroLvl(HeroType::Trainer), 3);
    EXPECT_EQ(p.GetHeroLvl(HeroType::Arash), 0);
    EXPECT_TRUE(p.HasHero(HeroType::Arash));

    // Units: grouped by rarity, each group in answer order, levels on the table's scale.
    EXPECT_EQ(p.GetUnitCollection(),
              (std::vector<UnitName>{UnitName::archer, UnitName::coldMage, UnitName::fireMage, UnitName::lightningMage,
                                     UnitName::poisoner, UnitName::Thrower, UnitName::engineer, UnitName::drum,
                                     UnitName::Hex, UnitName::Piestess}));
    // The stored level is the answered level plus the unit's base level minus one. Archer starts
    // at 1 and keeps its 6, while engineer starts at 3 and turns 4 into 4 + 3 - 1 = 6.
    EXPECT_EQ(p.GetUnitLvl(UnitName::archer), 6);
    EXPECT_EQ(p.GetUnitLvl(UnitName::engineer), 6);   // 4 on a scale starting at 3
    EXPECT_EQ(p.GetUnitLvl(UnitName::drum), 3);
    EXPECT_EQ(p.GetUnitLvl(UnitName::Hex), 8);        // 3 on a scale starting at 6
    EXPECT_EQ(p.GetUnitLvl(UnitName::Piestess), 10);  // 2 on a scale starting at 9
    EXPECT_EQ(p.GetUnitLvl(UnitName::Monk), 9);       // not owned: its base level
    // The index is the distance from the base level: Hex is at 8 on a scale starting at 6, which
    // gives 2. A unit that is not owned reports its base level and therefore index 0.
    EXPECT_EQ(p.GetUnitIndexLvl(UnitName::Hex), 2);
    EXPECT_EQ(p.GetUnitIndexLvl(UnitName::Monk), 0);
    EXPECT_EQ(p.GetUnitCard(UnitName::archer), 14);
    EXPECT_EQ(p.GetUnitCard(UnitName::Monk), 0);
    EXPECT_EQ(p.GetCountRarity(Rarity::common), 6);
    EXPECT_EQ(p.GetCountRarity(Rarity::rare), 2);
    EXPECT_EQ(p.SelectUnitWithType(Rarity::Legendary).at(0)._unit, UnitName::Piestess);

    // Critical damage: computed from the units and reported once.
    EXPECT_GT(p.CritDmg, 0);
    // Compared with a fresh computation over the same units, so no number depending on the shipped
    // table is fixed here. The check above that it is positive keeps two zeros from passing as a
    // match.
    EXPECT_EQ(p.CritDmg, units->GetSword(p.myUnits));
    auto sword = http->Requests("updateSwordCup");
    ASSERT_EQ(sword.size(), 1u);
    // The fallback of -1 makes a missing or non-integer field fail, since the critical damage was
    // just shown to be above 0.
    EXPECT_EQ(sword[0].body["sword"].AsInt64().value_or(-1), p.CritDmg);
    EXPECT_EQ(Functions(), (std::vector<std::string>{"updateSwordCup"}));  // no hero repair, no quest request

    // Decks and stickers.
    EXPECT_EQ(p.activeDeckIndex, 1);
    EXPECT_EQ(user().GetActiveDeck()->GetUnitCollection().front(), UnitName::Hex);
    EXPECT_EQ(p.myDeck.size(), 2u);
    EXPECT_EQ(p.DeckSticker, (std::array<StickerName, 4>{StickerName::WitcherAngry, StickerName::JokerCry,
                                                        StickerName::TeamaCup, StickerName::WitcherWink}));
    // The four Witcher stickers come first and the answered ones are appended in their order.
    // Duplicates are not removed, so JokerCry stands in the list twice.
    EXPECT_EQ(p.StickerCollection,
              (std::vector<StickerName>{StickerName::WitcherAngry, StickerName::WitcherCry, StickerName::WitcherGang,
                                        StickerName::WitcherWink, StickerName::JokerCry, StickerName::TeamaCup,
                                        StickerName::JokerCry}));

    // Counters, purchases and the other records.
    EXPECT_EQ(p.myMetaData.LoginCount(), 58);
    EXPECT_EQ(p.myMetaData.PlayCount(), 214);
    EXPECT_EQ(p.myMetaData.WinRate(), 56);
    EXPECT_EQ(p.myMetaData.ApkType(), "Myket");
    ASSERT_EQ(p.buy_goods.size(), 3u);
    EXPECT_EQ(p.buy_goods[1].Name, "Daryad");
    EXPECT_EQ(p.buy_goods[0].Token, "tok-3f9a");
    EXPECT_TRUE(p.IsBuyItem("gem2"));
    EXPECT_EQ(p.GetCountBuy(), 1);      // the pack offer is paid in Rial
    EXPECT_EQ(p.GetEndTimeBuy(), 17);   // the pack offer of 1713500000, 16 whole days before now
    EXPECT_TRUE(p.Social.IsJoin(SocialNetwork::Instagram));
    EXPECT_FALSE(p.Social.IsJoin(SocialNetwork::Discord));
    EXPECT_EQ(p.Achievement.Achievement, Achievement::TopLeague4To20St);
    EXPECT_EQ(p.Achievement.Count, 2);
    EXPECT_EQ(p.Arena.MaxCup, 1850);
    EXPECT_EQ(p.Arena.takedPrizeLeague, (std::vector<int32_t>{1, 2, 3}));
    EXPECT_TRUE(p.Arena.IsTaked(2, 1));
    EXPECT_TRUE(p.Arena.IsLeagueStart);
    EXPECT_EQ(p.lastSeasion.SeasionId, 12);
    EXPECT_EQ(p.lastSeasion.factor, 2);
    EXPECT_TRUE(p.lastSeasion.IsTaked(1, 2));
    // The lookup returns null for a tournament without a record, as id 1 shows below, so the
    // pointer is asserted before it is dereferenced.
    ASSERT_NE(user().GetTournamentUser(2), nullptr);
    EXPECT_EQ(user().GetTournamentUser(2)->loseCount, 2);
    EXPECT_EQ(user().GetTournamentUser(1), nullptr);
    ASSERT_EQ(p.InvitedFriendCollection.size(), 2u);
    EXPECT_EQ(p.InvitedFriendCollection[0].UserId, "65aa01c2");
    EXPECT_EQ(p.InvitedFriendCollection[0].TakedCollection, (std::vector<int32_t>{0, 1}));
    EXPECT_EQ(p._myQuest.currentQuestCollection.size(), 3u);
    EXPECT_EQ(p._myQuest.given, (std::vector<int32_t>{0, 3, 9}));
    EXPECT_EQ(p._myQuest.startTime, 1714881600);
    EXPECT_EQ(user().BattelePass(), nullptr);  // no current season yet

    // The previous season is new on this device: stored and shown once.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(profile::KEY_SEASION, 0), 12);
    EXPECT_TRUE(endLeague->gameObject()->activeSelf());
    EXPECT_EQ(endLeague->txtSeasionID->text(), "پایان فصل 12");
}

TEST_F(ProfileReadingTest, SecondAnswerRebuildsEveryList) {
    BuildScene("");
    ASSERT_TRUE(Read(Fixture("profile_full.json")));
    // Both values are set by hand between the two reads, so that the second one can be seen to
    // leave them alone while it rebuilds the lists around them.
    user().chestPrizes.push_back(Chest(1, 4, ChestType::Wood, 1, 600));
    user().KZD_KillLeaderBoard = 33;

    // Nearly every key is left out on purpose: a list that was only appended to, or skipped when
    // its key is absent, would still show entries from the first answer.
    ASSERT_TRUE(Read(R"({"_id":"second","myHero":[{"hero":"Trainer","lvl":1}],"myUnits":[{"unit":"archer"}],
                        "meta":{"creationDate":"1600000000000","login":3}})"));
    const profile& p = user();
    EXPECT_EQ(p.userId, "second");
    ASSERT_EQ(p.myHero.size(), 1u);
    ASSERT_EQ(p.myUnits.size(), 1u);
    // The unit record has no level, which reads as 1, and archer's scale starts at 1, so 1 + 1 - 1
    // = 1.
    EXPECT_EQ(p.myUnits[0].lvl, 1);
    EXPECT_TRUE(p.myDeck.empty());
    EXPECT_TRUE(p.GiftCode.empty());
    EXPECT_TRUE(p.buy_goods.empty());
    EXPECT_TRUE(p.classicTour.empty());
    EXPECT_TRUE(p.InvitedFriendCollection.empty());
    EXPECT_TRUE(p._myQuest.currentQuestCollection.empty());
    EXPECT_TRUE(p._myQuest.given.empty());
    EXPECT_TRUE(p.Social.socialNetwork.empty());
    EXPECT_TRUE(p.Arena.takedPrizeLeague.empty());
    EXPECT_EQ(p.Arena.MaxCup, 0);
    EXPECT_EQ(p.lastSeasion.SeasionId, 0);
    EXPECT_EQ(p.Achievement.Achievement, Achievement::None);
    // With no stickers in the answer only the four built-in ones remain, and the deck goes back to
    // the default slots rather than to empty ones.
    EXPECT_EQ(p.StickerCollection.size(), 4u);
    EXPECT_EQ(p.DeckSticker, profile::GetDefultDeckSticker());
    EXPECT_EQ(p.selectHero, HeroType::Trainer);
    EXPECT_EQ(p.coin, 0);
    // What the answer does not carry stays: chest slots and the kill record.
    EXPECT_EQ(p.chestPrizes.size(), 1u);
    EXPECT_EQ(p.KZD_KillLeaderBoard, 33);
}

TEST_F(ProfileReadingTest, LevelIdAndTextDefaults) {
    BuildScene(profile_test::kSmallUnitTable);
    struct Case {
        const char* json;
        int32_t level;
        const char* id;
        bool nullLevel;
    };
    // Levels above 15 are cut to 15, but there is no lower bound, so 0 and -3 pass through. Text
    // holding a whole number is parsed, while a fraction or an explicit null gives 0. Only a
    // missing key gives 1 and logs "Null Level". For the id, a missing key, an empty text and "{}"
    // all become "nullId".
    const Case cases[] = {
        {R"({"level":20,"_id":"a1"})", 15, "a1", false},
        {R"({"level":0})", 0, "nullId", false},
        {R"({"level":-3,"_id":""})", -3, "nullId", false},
        {R"({"level":"7","_id":"{}"})", 7, "nullId", false},
        {R"({"level":2.5})", 0, "nullId", false},
        {R"({"level":null})", 0, "nullId", false},
        {R"({})", 1, "nullId", true},
    };
    for (const Case& c : cases) {
        size_t before = Lines("Null Level");
        ASSERT_TRUE(Read(c.json)) << c.json;
        EXPECT_EQ(user().userLevel, c.level) << c.json;
        EXPECT_EQ(user().userId, c.id) << c.json;
        EXPECT_EQ(Lines("Null Level") - before, c.nullLevel ? 1u : 0u) << c.json;
    }

    // Texts do not share one fallback: an empty shareId still counts as present, so the optional
    // holds an empty string, and a name of "{}" is read as empty instead of getting a placeholder.
    // The ban flag ignores case, and a coin value that is no number becomes 0.
    ASSERT_TRUE(Read(R"({"shareId":"","shareIdV2":"","nam":"{}","isBan":"TRUE","coin":"x","notifId":"n-1"})"));
    EXPECT_EQ(user().shareId, std::optional<std::string>(""));
    EXPECT_EQ(user().shareIdV2, "");
    EXPECT_EQ(user().nam, "");
    EXPECT_TRUE(user().isban);
    EXPECT_EQ(user().coin, 0);
    EXPECT_EQ(user().notifId, "n-1");
    ASSERT_TRUE(Read(R"({"isBan":"maybe","currentHero":"Rostam"})"));
    EXPECT_TRUE(user().isban);  // any other non-empty text is true
    EXPECT_EQ(user().selectHero, HeroType::Trainer);
    EXPECT_TRUE(log->Contains("Enum Parse: Rostam"));

    // A number names a member only when it is one's value; any other number falls back like a bad name.
    ASSERT_TRUE(Read(R"({"currentHero":"99","myStickers":["57"],"myDeckStickers":["3",77]})"));
    EXPECT_EQ(user().selectHero, HeroType::Trainer);
    // Sticker entries that cannot be resolved are stored as None instead of being skipped, so the
    // bad one is the last element, after the four built-in stickers.
    EXPECT_EQ(user().StickerCollection.back(), StickerName::None);
    // The text "3" is accepted because it is the value of a member, hence the cast here. The
    // unquoted 77 in the next slot matches no member and becomes None.
    EXPECT_EQ(user().DeckSticker[0], static_cast<StickerName>(3));
    EXPECT_EQ(user().DeckSticker[1], StickerName::None);
    EXPECT_TRUE(log->Contains("Enum Parse: 99"));
    EXPECT_TRUE(log->Contains("Enum Parse: 57"));
    EXPECT_TRUE(log->Contains("Enum Parse: 77"));
}

TEST_F(ProfileReadingTest, HeroRepairAsksForTheTrainer) {
    BuildScene(profile_test::kSmallUnitTable);
    // Set before the read, because the repair request is sent while the profile is being read.
    http->Answer("addHero", 200, "{}");

    // No hero at all: the Trainer is asked for, and added when the server agrees.
    ASSERT_TRUE(Read(R"({"meta":{"creationDate":"1600000000000","login":9},
                        "quest":{"current":[{"id":1,"questVar":"WinGame","targetMax":2}],"startTime":1714881600}})"));
    auto add = http->Requests("addHero");
    ASSERT_EQ(add.size(), 1u);
    EXPECT_EQ(add[0].body["heroId"].Text(), "Trainer");
    EXPECT_TRUE(http->Requests("lvlUpHero").empty());
    // The loading panel covers the time between the request and its answer. The hero is added only
    // once Pump delivers that answer, so the checks on both sides of it must stay in this order.
    EXPECT_TRUE(loading->activeSelf());
    Pump();
    EXPECT_FALSE(loading->activeSelf());
    ASSERT_EQ(user().myHero.size(), 1u);
    EXPECT_EQ(user().GetHeroLvl(HeroType::Trainer), 1);
    EXPECT_EQ(analytics->DesignEvents().back(), "Hero-Added:Trainer");

    // A Trainer owned at level 0 is levelled; a hero record with no known hero is left out.
    http->Clear();
    // The Rostam record is dropped, leaving one hero. The Trainer is already owned, only at level
    // 0, so the repair asks for a level-up instead of adding the hero again, and the level goes
    // from 0 to 1 when the answer arrives.
    ASSERT_TRUE(Read(R"({"myHero":[{"hero":"Rostam","lvl":4},{"hero":"Trainer","lvl":0}],
                        "meta":{"creationDate":"1600000000000","login":9}})"));
    ASSERT_EQ(user().myHero.size(), 1u);
    EXPECT_TRUE(log->Contains("Rostam"));
    EXPECT_TRUE(http->Requests("addHero").empty());
    auto up = http->Requests("lvlUpHero");
    ASSERT_EQ(up.size(), 1u);
    EXPECT_EQ(up[0].body["heroId"].Text(), "Trainer");
    Pump();
    EXPECT_EQ(user().GetHeroLvl(HeroType::Trainer), 1);
}

TEST_F(ProfileReadingTest, UnitsAreShiftedSortedAndUnknownOnesDropped) {
    BuildScene(profile_test::kSmallUnitTable);
    // Seven records go in and five come out: dragon is no known unit name, and Tesla is a known
    // name without a row in the small table. The records are deliberately out of rarity order, and
    // engineer and coldMage have no level, to cover sorting and the default in one read.
    ASSERT_TRUE(Read(Minimal(R"("myUnits":[{"unit":"Piestess","lvl":1},{"unit":"archer","lvl":2},
        {"unit":"Hex","lvl":2,"card":3},{"unit":"dragon","lvl":3},{"unit":"engineer"},{"unit":"coldMage","card":6},
        {"unit":"Tesla","lvl":2}])")));
    const auto& u = user().myUnits;
    ASSERT_EQ(u.size(), 5u);
    EXPECT_EQ(user().GetUnitCollection(), (std::vector<UnitName>{UnitName::archer, UnitName::coldMage,
                                                                 UnitName::engineer, UnitName::Hex, UnitName::Piestess}));
    // Level 1 on a scale starting at 9 gives 1 + 9 - 1 = 9, and Hex at 2 on a scale starting at 6
    // gives 7. Engineer has no level, so it counts as 1 and lands on its base level of 3.
    EXPECT_EQ(user().GetUnitLvl(UnitName::Piestess), 9);
    EXPECT_EQ(user().GetUnitLvl(UnitName::archer), 2);
    EXPECT_EQ(user().GetUnitLvl(UnitName::Hex), 7);
    EXPECT_EQ(user().GetUnitLvl(UnitName::engineer), 3);
    EXPECT_EQ(user().GetUnitCard(UnitName::coldMage), 6);
    EXPECT_FALSE(user().CheckMyUnits(UnitName::Tesla));  // missing from the unit table
    // The whole record is logged as compact JSON with its keys in answer order, so a change in how
    // records are dumped breaks this check.
    EXPECT_TRUE(log->Contains("Error Unit: {\"unit\":\"dragon\",\"lvl\":3}"));
}

TEST_F(ProfileReadingTest, StickerSlotsAndCollection) {
    BuildScene(profile_test::kSmallUnitTable);
    // A short deck list is padded with None and not with the default stickers. The defaults apply
    // only when the list is empty or absent, as the next read shows.
    ASSERT_TRUE(Read(Minimal(R"("myDeckStickers":["JokerCry","TeamaCup"],"myStickers":["JokerCry","Bogus"])")));
    EXPECT_EQ(user().DeckSticker, (std::array<StickerName, 4>{StickerName::JokerCry, StickerName::TeamaCup,
                                                             StickerName::None, StickerName::None}));
    EXPECT_EQ(user().StickerCollection,
              (std::vector<StickerName>{StickerName::WitcherAngry, StickerName::WitcherCry, StickerName::WitcherGang,
                                        StickerName::WitcherWink, StickerName::JokerCry, StickerName::None}));
    EXPECT_TRUE(log->Contains("Enum Parse: Bogus"));

    ASSERT_TRUE(Read(Minimal(R"("myDeckStickers":[])")));
    EXPECT_EQ(user().DeckSticker, profile::GetDefultDeckSticker());

    // Six stickers for four slots: the first four are kept in order, the rest are dropped and the
    // log says so, while the read still succeeds.
    ASSERT_TRUE(Read(Minimal(R"("myDeckStickers":["JokerCry","TeamaCup","ArcherAttack","JokerGang","SkeletonCry","TeamaCry"])")));
    EXPECT_EQ(user().DeckSticker, (std::array<StickerName, 4>{StickerName::JokerCry, StickerName::TeamaCup,
                                                             StickerName::ArcherAttack, StickerName::JokerGang}));
    EXPECT_TRUE(log->Contains("more than four deck stickers"));
}

TEST_F(ProfileReadingTest, MalformedAnswerLeavesTheProfileInUse) {
    BuildScene("");
    ASSERT_TRUE(Read(Fixture("profile_full.json")));
    // Lets the answers to the first reading arrive before the recorded requests are cleared, so
    // that any request found at the end must come from a malformed answer.
    Pump();
    http->Clear();
    // The good answer stored season 12 and opened the popup. Both are put back so that a follow-up
    // run by a bad answer would be visible, as 0 would turn into 12 again or the popup would
    // reopen.
    engine::PlayerPrefs::SetInt(profile::KEY_SEASION, 0);
    endLeague->gameObject()->SetActive(false);

    // The top level must be an object: a list is refused even when it holds a valid profile
    // object. An empty object, by contrast, is accepted and filled with defaults.
    for (const char* bad : {R"([{"level":3}])", R"("profile")", "null"}) {
        size_t before = Lines("The profile could not be read");
        EXPECT_FALSE(Read(bad)) << bad;
        EXPECT_EQ(Lines("The profile could not be read"), before + 1) << bad;
    }
    EXPECT_EQ(user().userId, "65f1c0a2e4b0a1d2c3f4a5b6");
    EXPECT_EQ(user().myUnits.size(), 10u);
    EXPECT_TRUE(http->All().empty());  // none of the reading's requests
    EXPECT_EQ(engine::PlayerPrefs::GetInt(profile::KEY_SEASION, 0), 0);
    EXPECT_FALSE(endLeague->gameObject()->activeSelf());
}

TEST_F(ProfileReadingTest, RecordsThatAreNoObjectsReadAsAbsent) {
    BuildScene(profile_test::kSmallUnitTable);
    // Only the top level decides whether the read succeeds. A nested value of the wrong kind, such
    // as text for the quest record or an object where the deck list belongs, is treated as if its
    // key were missing.
    ASSERT_TRUE(Read(R"({"myHero":[{"hero":"Trainer","lvl":1}],"meta":{"creationDate":"1600000000000","login":9},
                        "quest":"true","lastSeasion":"","myUnits":"none","myDeck":{"index":1}})"));
    EXPECT_TRUE(user()._myQuest.currentQuestCollection.empty());
    EXPECT_EQ(user()._myQuest.startTime, 0);
    EXPECT_EQ(user().lastSeasion.SeasionId, 0);
    EXPECT_TRUE(user().myUnits.empty());
    EXPECT_TRUE(user().myDeck.empty());
    EXPECT_FALSE(endLeague->gameObject()->activeSelf());  // season id 0 on a device that stored none
}

TEST_F(ProfileReadingTest, EndOfSeasonPopupOncePerSeason) {
    BuildScene(profile_test::kSmallUnitTable);
    ASSERT_TRUE(Read(Minimal(R"("lastSeasion":{"seasionId":4,"league":7,"rank":3})")));
    EXPECT_TRUE(endLeague->gameObject()->activeSelf());
    EXPECT_EQ(engine::PlayerPrefs::GetInt(profile::KEY_SEASION, 0), 4);

    // Hidden by hand, since otherwise the popup left open by the first read would look as if the
    // second had opened it. The second answer carries the stored season id 4, so it must stay
    // hidden.
    endLeague->gameObject()->SetActive(false);
    ASSERT_TRUE(Read(Minimal(R"("lastSeasion":{"seasionId":4,"league":7,"rank":3})")));
    EXPECT_FALSE(endLeague->gameObject()->activeSelf());
}

TEST_F(ProfileReadingTest, LeagueWelcomeMarkAtTheEndOfTheLastArenasRoad) {
    BuildScene(profile_test::kSmallUnitTable);
    // The mark is set at exactly 3500 cups, and 3501 is in the list to show that this is an
    // equality and not a threshold. These values have to run before 3500, because once the key is
    // stored every later absence check would fail.
    for (const char* cups : {"2999", "3000", "3499", "3501"}) {
        ASSERT_TRUE(Read(Minimal(std::string(R"("arena":{"maxAmaturePoint":)") + cups + "}")));
        EXPECT_FALSE(engine::PlayerPrefs::HasKey("IsFirstShow")) << cups;
    }
    ASSERT_TRUE(Read(Minimal(R"("arena":{"maxAmaturePoint":3500})")));
    EXPECT_EQ(engine::PlayerPrefs::GetInt("IsFirstShow", 0), 1);
}

TEST_F(ProfileReadingTest, CriticalDamageIsTheUnitSwordTotal) {
    BuildScene(profile_test::kSmallUnitTable);
    // The configured base must be in place before the read, which computes the total once and
    // reports it: 200 from here plus 6 from the units gives 206.
    remote->SetConfig(profile_test::Parse(R"({"baceCriticalDamage": 200})"));
    // archer at 3: (0.01 + 0.02 + 0.03) x 100 = 6; Hex at its first level counts nothing.
    ASSERT_TRUE(Read(Minimal(R"("myUnits":[{"unit":"archer","lvl":3},{"unit":"Hex","lvl":1}])")));
    EXPECT_EQ(user().CritDmg, 206);
    auto sent = http->Requests("updateSwordCup");
    ASSERT_EQ(sent.size(), 1u);
    // The server must get the same total that the profile holds, base included, and not just the 6
    // that the units add.
    EXPECT_EQ(sent[0].body["sword"].AsInt64().value_or(-1), 206);
}

}  // namespace
