// The group offers: the daily refresh over stored lists, the end of the server day, the drawing
// of card and sticker slots with their prices, the scene-long exclusions and "DailyOffer" read
// back after a restart.
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <set>
#include <string>
#include <vector>

#include "backend/profile.h"
#include "cards/StickerName.h"
#include "data/EnumText.h"
#include "data/UnitDataCTRL.h"
#include "engine/PlayerPrefs.h"
#include "shop/DataOfferSticker.h"
#include "shop/GroupOfferSystem.h"
#include "shop/OfferFixture.h"
#include "support/JsonText.h"

using namespace game;

namespace {

// "count" and "price" run in parallel and are indexed by card level: archer at 2 gives 12 cards
// for 120. The six equal leading epic entries reveal a level that was not shifted: Hex at lvl 1
// must read entry 6, so 6 for 60, where entry 1 would give 1 for 5. The 999 of the second sticker
// rule would likewise show that the wrong rule was used.
const char* kRules = R"({"CardValue": {
    "common": {"currency": "Coin", "count": [10, 11, 12, 13], "price": [100, 110, 120, 130]},
    "rare": {"currency": "Gem", "count": [1, 2, 3, 4, 5], "price": [10, 20, 30, 40, 50]},
    "epic": {"currency": "Crystal", "count": [1, 1, 1, 1, 1, 1, 6, 7], "price": [5, 5, 5, 5, 5, 5, 60, 70]}},
  "offerStickerData": [{"currency": "Gem", "stickerType": "Season", "prices": [10, 20, 30]},
                       {"currency": "Coin", "prices": [999]}]})";

// Four commons, three rares and three epics; card levels archer 2, engineer 4, Hex 7.
const char* kEveryUnit = R"([{"unit": "archer", "lvl": 2}, {"unit": "coldMage", "lvl": 1}, {"unit": "fireMage", "lvl": 1},
    {"unit": "poisoner", "lvl": 1}, {"unit": "engineer", "lvl": 2}, {"unit": "reaper", "lvl": 1}, {"unit": "hunter", "lvl": 1},
    {"unit": "Hex", "lvl": 2}, {"unit": "Executioner", "lvl": 1}, {"unit": "Joker", "lvl": 1}])";

// Preferences outlive the scene, so a second Open() in one test acts as a restart and reads what
// the first one stored. Tests that loop over cases and need a fresh start clear the preferences
// themselves.
class GroupOfferSystemTest : public offer_test::OfferFixture {
protected:
    // A start of the app over the stored preferences: rules, profile, the data hub's user stage.
    void Open(const std::string& units = kEveryUnit, const char* rules = kRules, const std::string& stickers = "[]",
              int level = 1) {
        // The order matters: the scene first, then the rules and the profile read into it, then
        // the hub's user stage, which works on both. Units and stickers are passed as JSON array
        // text and pasted into the profile.
        Build();
        Config(rules);
        ASSERT_TRUE(Read(R"({"level": )" + std::to_string(level) + R"(, "meta": {"play": 3}, "myUnits": )" + units +
                         R"(, "myStickers": )" + stickers + "}"));
        hub->SetAfterInitUser();
        // Fetched again on each Open(), because a new scene has its own system and the pointer
        // from the last one must not be used any more.
        system = offers->groupOfferSystem.get();
    }
    // The offers held in memory, in order. Comparing them with StoredNames() shows whether a
    // change was also saved.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& o : system->OfferCollection) names.push_back(o->NameOffer);
        return names;
    }
    std::vector<std::string> StoredNames() const {
        std::vector<std::string> names;
        // Parses the raw preference text instead of asking the system, so the store is checked
        // independently of the code that loads it.
        const engine::Json stored = test::Parse(engine::PlayerPrefs::GetString("DailyOffer"));
        for (const engine::Json& o : stored["data"].values()) names.push_back(o["nameOffer"].Text());
        return names;
    }
    // The stored form of one offer of that name whose first item is `first` ("card", "Sticker"
    // or "" for none), ending `fromNow` seconds from now.
    std::string Offer(const std::string& name, const std::string& first, int fromNow) const {
        // Stays empty when `first` is neither name, which gives an offer with "data": [] and so
        // without items.
        std::string data;
        if (first == "card") data = R"({"Prize": {"index": 0, "type": "card", "count": 10, "data": "archer"}, "price": 100, "currency": "Coin", "isBuy": false})";
        if (first == "Sticker") data = R"({"Prize": {"index": 0, "type": "Sticker", "count": 0, "data": "JokerCry"}, "price": 20, "currency": "Gem", "isBuy": false})";
        // The end is fixed when the text is built. With fromNow 0 it equals the present second,
        // which the refresh already treats as ended.
        return R"({"nameOffer": ")" + name + R"(", "data": [)" + data + R"(], "endUnixTime": )" +
               std::to_string(Now() + fromNow) + R"(, "taked": []})";
    }
    static std::string Store(const std::vector<std::string>& offers) {
        std::string list;
        // A comma goes before each offer but the first, and an empty list still gives valid text
        // with an empty "data".
        for (const auto& o : offers) list += (list.empty() ? "" : ",") + o;
        return R"({"data": [)" + list + "]}";
    }
    // A name that is no unit becomes None instead of failing here, so the rarity check that uses
    // it reports the problem.
    static UnitName UnitOf(const GroupOfferItem& item) { return EnumText::TryParse<UnitName>(item.Prize.Data()).value_or(UnitName::None); }

    // Not owned: it points into the current scene's OfferController and is valid until the next
    // Open().
    GroupOfferSystem* system = nullptr;
};

// The refresh drops ended offers, swaps a leading sticker offer behind the card offer and adds
// missing kinds at the end. So an ended card offer before a running sticker offer gives sticker,
// card. A sticker offer without items does not count as present, yet it stays in the list, which
// makes three entries: card, sticker, sticker.
TEST_F(GroupOfferSystemTest, TheRefreshWalksTheStoredOffersAndMakesOnlyWhatIsMissing) {
    const char* card = GroupOffer::kCardOffer;
    const char* sticker = GroupOffer::kStickerOffer;
    struct Case {
        const char* what;
        std::vector<std::string> stored;
        // What the system holds after the refresh, in order. The store must show the same unless
        // storedAfter says otherwise.
        std::vector<std::string> held;
        // The stored order, when a swap in memory alone leaves it as it was.
        std::vector<std::string> storedAfter = {};
    } cases[] = {
        {"nothing stored", {}, {card, sticker}},
        {"both held", {Offer(card, "card", 600), Offer(sticker, "Sticker", 600)}, {card, sticker}},
        {"the sticker offer first is swapped", {Offer(sticker, "Sticker", 600), Offer(card, "card", 600)}, {card, sticker},
         {sticker, card}},
        {"a sticker offer without items is made again", {Offer(card, "card", 600), Offer(sticker, "", 600)}, {card, sticker, sticker}},
        {"an ended card offer is made again after the sticker offer", {Offer(card, "card", 0), Offer(sticker, "Sticker", 600)}, {sticker, card}},
        {"an ended third offer is pruned", {Offer(card, "card", 600), Offer(sticker, "Sticker", 600), Offer(card, "card", -5)}, {card, sticker}},
        {"only the card offer", {Offer(card, "card", 600)}, {card, sticker}},
    };
    for (const Case& c : cases) {
        engine::PlayerPrefs::DeleteAll();
        // For the first case the key is left out entirely, as on a first start, instead of storing
        // an empty list.
        if (!c.stored.empty()) engine::PlayerPrefs::SetString("DailyOffer", Store(c.stored));
        Open();
        offers->InitGroupOffer();
        EXPECT_EQ(Names(), c.held) << c.what;
        // An empty storedAfter means the same order as in memory. That covers the pruned third
        // offer too, so removing an ended offer is saved even when no new one is made.
        EXPECT_EQ(StoredNames(), c.storedAfter.empty() ? c.held : c.storedAfter) << c.what << ": the store";
        EXPECT_EQ(system->keyPlayerPrefs, "DailyOffer");
    }
}

TEST_F(GroupOfferSystemTest, ASecondRefreshInOneSceneHoldsEachOfferOnce) {
    Open();
    offers->InitGroupOffer();
    // The second call finds the offers stored by the first. If loading added to the list instead
    // of replacing it, four names would be held.
    offers->InitGroupOffer();
    EXPECT_EQ(Names(), (std::vector<std::string>{GroupOffer::kCardOffer, GroupOffer::kStickerOffer}));
}

TEST_F(GroupOfferSystemTest, AnOfferEndsAtTheEndOfTheCurrentServerDay) {
    Open();
    // All three times lie in one day, so they give the same end, 1714953600. At exactly 00:00 the
    // day has just begun, and its end is a full 86400 seconds away, not now.
    for (int32_t at : {1714910400, 1714867200, 1714953599}) {  // 12:00, 00:00 and 23:59:59 UTC
        SetNow(at);
        EXPECT_EQ(GroupOfferSystem::EndOfServerDay(), at - at % 86400 + 86400) << at;
    }
    // The app stayed open past the server's midnight: seconds into the day kept counting.
    SetNow(1714910400);
    clock->Now_unix += 86400 + 60;
    // The seconds into the day now stand at 43200 + 86460 = 129660, more than a day holds.
    // Subtracting them whole and adding 86400 would give 1714953600, which is 43260 seconds in the
    // past, so whole days have to be taken off first.
    clock->Now_second += 86400 + 60;
    EXPECT_EQ(GroupOfferSystem::EndOfServerDay(), 1714867200 + 2 * 86400);
    // A new offer takes its end from the same calculation, so an offer drawn after midnight does
    // not start out ended.
    system->NewOfferCard();
    EXPECT_EQ(system->OfferCollection.back()->endUnixTime, 1714867200 + 2 * 86400);
}

// Slot 0 asks for a common, slot 1 for a rare and slot 2 for an epic, each stepping down when none
// is left to offer. A unit is not repeated to fill a gap: with archer alone, slot 0 takes it and
// the other two stay empty.
TEST_F(GroupOfferSystemTest, CardSlotsFallBackToLowerRaritiesAndArePricedByTheUnitsOwnRarity) {
    struct Case {
        const char* what;
        const char* units;
        std::vector<Rarity> rarities;  // by slot; None: an empty slot
    } cases[] = {
        {"every rarity owned", kEveryUnit, {Rarity::common, Rarity::rare, Rarity::epic}},
        {"no epic", R"([{"unit": "archer"}, {"unit": "coldMage"}, {"unit": "engineer"}, {"unit": "reaper"}])",
         {Rarity::common, Rarity::rare, Rarity::rare}},
        {"commons only", R"([{"unit": "archer"}, {"unit": "coldMage"}, {"unit": "fireMage"}])",
         {Rarity::common, Rarity::common, Rarity::common}},
        {"one unit", R"([{"unit": "archer"}])", {Rarity::common, Rarity::None, Rarity::None}},
    };
    for (const Case& c : cases) {
        engine::PlayerPrefs::DeleteAll();
        Open(c.units);
        system->NewOfferCard();
        // New offers go to the end of the list, so back() is the one just made.
        const GroupOffer& offer = *system->OfferCollection.back();
        // The size is 3 even with empty slots, which are held as null, so a position in the list
        // is still the slot number.
        ASSERT_EQ(offer.offerCollection.size(), 3u);
        for (int slot = 0; slot < 3; ++slot) {
            const auto& item = offer.offerCollection[slot];
            if (c.rarities[slot] == Rarity::None) {
                EXPECT_EQ(item, nullptr) << c.what << " slot " << slot;
                // The slot is null here, and the checks below would read through it.
                continue;
            }
            ASSERT_NE(item, nullptr) << c.what << " slot " << slot;
            EXPECT_EQ(units->GetRarity(UnitOf(*item)), c.rarities[slot]) << c.what << " slot " << slot;
            // The slot number is kept inside the prize, because the stored list leaves out empty
            // slots and the position alone would be lost.
            EXPECT_EQ(item->Prize.Index(), slot);
            EXPECT_FALSE(item->IsBuy);
        }
    }
    // Priced by the rule of the unit's rarity at the player's card level of it (levels shift to
    // the rarity's scale: rares start at 3, epics at 6).
    struct Price {
        const char* units;
        // The slot to look at. The unit lists are chosen so that a random draw cannot change its
        // price: in the third row slots 1 and 2 share two rares of the same level, so either one
        // costs 40.
        int slot;
        int count, price;
        Currency currency;
    } prices[] = {
        {R"([{"unit": "archer", "lvl": 2}])", 0, 12, 120, Currency::Coin},
        {R"([{"unit": "archer"}, {"unit": "engineer", "lvl": 2}])", 1, 5, 50, Currency::Gem},
        {R"([{"unit": "archer"}, {"unit": "engineer", "lvl": 1}, {"unit": "reaper", "lvl": 1}])", 2, 4, 40, Currency::Gem},
        {R"([{"unit": "archer"}, {"unit": "engineer"}, {"unit": "Hex", "lvl": 1}])", 2, 6, 60, Currency::Crystal},
        {R"([{"unit": "archer"}, {"unit": "engineer"}, {"unit": "Hex", "lvl": 9}])", 2, 7, 70, Currency::Crystal},
    };
    // Engineer at lvl 2 is card level 4, one above the rares' start at 3, and entry 4 gives 5
    // cards for 50 gems. Hex at lvl 9 would be 14, past the last epic entry, so it is held at
    // entry 7: 7 for 70.
    for (const Price& p : prices) {
        engine::PlayerPrefs::DeleteAll();
        Open(p.units);
        system->NewOfferCard();
        const auto& item = system->OfferCollection.back()->offerCollection[p.slot];
        ASSERT_NE(item, nullptr) << p.units;
        EXPECT_TRUE(item->IsPrize(PrizeType::card));
        EXPECT_EQ(item->Prize.Count(), p.count) << p.units;
        EXPECT_EQ(item->Price, p.price) << p.units;
        EXPECT_EQ(item->Currency, p.currency) << p.units;
    }
}

TEST_F(GroupOfferSystemTest, NoUnitOrStickerIsOfferedTwiceInAScene) {
    Open(kEveryUnit, kRules, R"(["JokerCry"])");
    // Multisets keep repeats, so a unit or sticker offered twice makes the size larger than that
    // of the matching set.
    std::multiset<std::string> units, stickers;
    // Four rounds give twelve slots of each kind. Ten units cannot fill twelve, so two unit slots
    // of the last round stay empty, while the twelve stickers left to offer are used up exactly.
    for (int i = 0; i < 4; ++i) {
        system->NewOfferCard();
        system->NewOfferStiker();
    }
    for (const auto& offer : system->OfferCollection)
        for (const auto& item : offer->offerCollection)
            if (item) (item->IsPrize(PrizeType::card) ? units : stickers).insert(item->Prize.Data());
    EXPECT_EQ(units.size(), 10u) << "the ten owned units, then empty slots";
    EXPECT_EQ(std::set<std::string>(units.begin(), units.end()).size(), units.size());
    // Neither a season sticker (the archers), nor one owned (the four defaults and JokerCry).
    std::set<std::string> expected;
    // Starts at 1 to leave out the first member, and relies on the sticker values running on
    // without gaps, since the position is cast straight to the enum.
    for (int i = 1; i < static_cast<int>(EnumInfo<StickerName>::members.size()); ++i) {
        std::string name = EnumText::Name(static_cast<StickerName>(i));
        // rfind with position 0 can match only at the start, so this is a prefix test.
        if (name.rfind("Archer", 0) == 0) continue;
        expected.insert(name);
    }
    for (const char* gone : {"WitcherAngry", "WitcherCry", "WitcherGang", "WitcherWink", "JokerCry"}) expected.erase(gone);
    EXPECT_EQ(std::set<std::string>(stickers.begin(), stickers.end()), expected);
    EXPECT_EQ(stickers.size(), expected.size()) << "none twice";

    // A new scene forgets what was offered.
    Open(kEveryUnit);
    // The exclusions live in the scene and are not read from the preferences, which still hold the
    // offers made above.
    EXPECT_TRUE(system->hasUnitName.empty());
    EXPECT_TRUE(system->hasStickerName.empty());
}

TEST_F(GroupOfferSystemTest, AStickerSlotWithoutStickersStaysEmptyAndTheOfferIsStoredWithoutIt) {
    // Owning all but two of the stickers on offer: the third slot finds none in its four draws.
    std::string owned = R"(["SkeletonCry", "SkeletonFire", "SkeletonLike", "SkeletonSleep", "JokerCry", "JokerFanary",
        "JokerGang", "JokerHaHaHa", "JokerHappy", "TeamaAngry", "TeamaCry"])";
    Open(kEveryUnit, kRules, owned);
    system->NewOfferStiker();
    const GroupOffer& offer = *system->OfferCollection.back();
    ASSERT_EQ(offer.offerCollection.size(), 3u);
    ASSERT_NE(offer.offerCollection[0], nullptr);
    ASSERT_NE(offer.offerCollection[1], nullptr);
    EXPECT_EQ(offer.offerCollection[2], nullptr);
    // The null slot is left out of the store, so two entries are saved where memory holds three.
    EXPECT_EQ(test::Parse(engine::PlayerPrefs::GetString("DailyOffer"))["data"][0]["data"].size(), 2u);
}

TEST_F(GroupOfferSystemTest, StickersArePricedByTheFirstRuleAtThePlayersLevelClamped) {
    // The player's level is the index into the prices [10, 20, 30]: 0 gives 10, 1 gives 20, and 7
    // is past the end and takes the last, 30. Unlike card levels, it is not shifted.
    for (auto [level, price] : {std::pair{0, 10}, {1, 20}, {2, 30}, {7, 30}}) {
        engine::PlayerPrefs::DeleteAll();
        Open(kEveryUnit, kRules, "[]", level);
        system->NewOfferStiker();
        // Which sticker is drawn is random, but the price hangs on the rule and the level alone,
        // so the check holds for whichever comes up.
        const auto& item = system->OfferCollection.back()->offerCollection[0];
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->Price, price) << "level " << level;
        EXPECT_EQ(item->Currency, Currency::Gem) << "the first rule's, whatever its sticker type";
        EXPECT_TRUE(item->IsPrize(PrizeType::Sticker));
    }
}

TEST_F(GroupOfferSystemTest, WithoutAStickerRuleTheStickerSlotsStayEmptyWithAnError) {
    // The rule can be missing in two ways, with no such key in the config or with an empty list,
    // and both must end the same.
    for (const char* rules : {R"({"CardValue": {}})", R"({"offerStickerData": []})"}) {
        engine::PlayerPrefs::DeleteAll();
        Open(kEveryUnit, rules);
        // Counted beforehand, since starting up may already have logged errors. The offer then
        // adds one error in total, not one for each of its three slots.
        const size_t errors = log->Count(engine::Log::Level::Error);
        system->NewOfferStiker();
        const GroupOffer& offer = *system->OfferCollection.back();
        // The offer is still made with its three places, each of them null.
        EXPECT_EQ(offer.offerCollection, (std::vector<std::shared_ptr<GroupOfferItem>>(3))) << rules;
        EXPECT_EQ(log->Count(engine::Log::Level::Error), errors + 1) << rules;
        // The rule is looked for before a sticker is entered as offered. Otherwise stickers would
        // be shut out for the rest of the scene without having been shown.
        EXPECT_TRUE(system->hasStickerName.empty()) << "no sticker was used up";
    }
}

TEST_F(GroupOfferSystemTest, TheStoredOffersReadBackWithTheirNamesTicksAndIndexes) {
    // Fields are left out on purpose to reach the defaults: the first offer has no name and the
    // second a null one, engineer's prize has no index, and the sticker has neither count nor
    // currency.
    engine::PlayerPrefs::SetString("DailyOffer", R"({"data": [
        {"data": [{"Prize": {"index": 0, "type": "card", "count": 10, "data": "archer"}, "price": 100, "currency": "Coin"},
                  {"Prize": {"type": "card", "count": 3, "data": "engineer"}, "price": 30, "currency": "Gem", "isBuy": true}],
         "endUnixTime": )" + std::to_string(Now() + 600) + R"(, "taked": [1]},
        {"nameOffer": null, "data": [{"Prize": {"index": 1, "type": "Sticker", "data": "JokerCry"}, "price": 20}],
         "endUnixTime": )" + std::to_string(Now() + 600) + R"(}]})");
    Open();
    // Load() is called by itself, not through the refresh, so no offer is made or swapped before
    // the checks.
    system->Load("DailyOffer");
    ASSERT_EQ(system->OfferCollection.size(), 2u);
    const GroupOffer& cards = *system->OfferCollection[0];
    const GroupOffer& stickers = *system->OfferCollection[1];
    EXPECT_EQ(cards.NameOffer, GroupOffer::kCardOffer) << "derived from the first item";
    EXPECT_EQ(stickers.NameOffer, GroupOffer::kStickerOffer);
    EXPECT_EQ(cards.taked, (std::vector<int32_t>{1}));
    EXPECT_TRUE(cards.IsTaked(1));
    EXPECT_FALSE(cards.IsTaked(0));
    EXPECT_EQ(cards.offerCollection[1]->Prize.Index(), 1) << "the position, for an item stored without an index";
    EXPECT_TRUE(cards.offerCollection[1]->IsBuy);
    EXPECT_FALSE(cards.offerCollection[0]->IsBuy);
    EXPECT_EQ(stickers.offerCollection[0]->Prize.Index(), 1) << "a stored index is kept past a left-out empty slot";
    EXPECT_EQ(stickers.offerCollection[0]->Currency, Currency::None) << "no currency stored";
    EXPECT_TRUE(stickers.taked.empty());

    // Bought and read again after a restart.
    system->AddToTaked(*system->OfferCollection[0], 0);
    // After this restart the references taken above belong to the earlier start, so the checks go
    // through system again.
    Open();
    system->Load("DailyOffer");
    EXPECT_TRUE(system->OfferCollection[0]->offerCollection[0]->IsBuy);
    // The new position 0 is put behind the stored 1. The list keeps the order of buying and is not
    // sorted.
    EXPECT_EQ(system->OfferCollection[0]->taked, (std::vector<int32_t>{1, 0}));
}

TEST_F(GroupOfferSystemTest, AnUnreadableStoreHoldsNothing) {
    // The texts fail at different depths: no JSON, JSON of the wrong kind, "data" that is no list,
    // entries that are no objects, and an offer with an unknown prize type. None of them may throw
    // or leave a half-read offer behind.
    for (const char* text : {"null", "", "{", "[]", R"({"data": 5})", R"({"data": [7, null]})",
                             R"({"data": [{"data": [{"Prize": {"type": "NoSuchKind"}}]}]})"}) {
        engine::PlayerPrefs::SetString("DailyOffer", text);
        Open();
        system->Load("DailyOffer");
        EXPECT_TRUE(system->OfferCollection.empty()) << text << " (an offer stored without an end has ended)";
    }
}

}  // namespace

namespace {

TEST(DataOfferStickerTest, ReadsEachRuleWithItsDefaultsAndNothingFromAnythingButAList) {
    DataOfferSticker data;
    // Three entries: a full rule, an empty object that must take the defaults, and a number that
    // must be dropped, which leaves two.
    const engine::Json rules = test::Parse(R"([{"currency": "Gem", "stickerType": "Season", "prices": [5, 6]}, {}, 7])");
    data.SetData(JsonNode(rules));
    ASSERT_EQ(data.data.size(), 2u) << "a rule that is no object is skipped";
    EXPECT_EQ(data.data[0].Currency, Currency::Gem);
    EXPECT_EQ(data.data[0].StickerType, StickerType::Season);
    EXPECT_EQ(data.data[0].Price, (std::vector<int32_t>{5, 6}));
    EXPECT_EQ(data.data[1].Currency, Currency::Coin);
    EXPECT_EQ(data.data[1].StickerType, StickerType::Common);
    EXPECT_TRUE(data.data[1].Price.empty());
    // Prices are clamped to the last entry, but an empty list has none, so asking for a price
    // throws. A caller has to expect that from a rule without "prices".
    EXPECT_THROW(data.data[1].GetPrice(3), std::out_of_range);
    // The result points into the list itself, so it must not be kept across another SetData().
    EXPECT_EQ(data.First(), &data.data[0]);
    // The same object is filled again on purpose: a value that is no list must also clear the two
    // rules read before, which First() shows by returning null.
    for (const char* other : {"{}", "null", "\"text\""}) {
        const engine::Json value = test::Parse(other);
        data.SetData(JsonNode(value));
        EXPECT_EQ(data.First(), nullptr) << other;
    }
}

}  // namespace
