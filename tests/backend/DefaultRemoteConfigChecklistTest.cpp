// The shipped default remote configuration against what the client needs of it: every required key
// in its shape, the lists whose lengths are bound by the arenas, leagues, player levels, card
// levels and tournament wins, the arena road's order, enumeration names, card lines that always
// find a unit, the quest pack table, the shop's price points, and the bot's difficulty ladder.
// Keys whose readers the client does not have yet are held to their documented shape here.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "ai/Difficulty.h"
#include "backend/RemoteConfigAsset.h"
#include "battle/actors/HeroType.h"
#include "cards/StickerName.h"
#include "data/EnumText.h"
#include "data/Grouping.h"
#include "data/PrizeType.h"
#include "data/Rarity.h"
#include "data/UnitName.h"
#include "engine/Assets.h"
#include "engine/Json.h"
#include "progression/FactionBooster.h"
#include "progression/QuestType.h"
#include "progression/QuestVar.h"
#include "shop/ChestType.h"
#include "shop/Currency.h"
#include "shop/ShopSKU.h"

using namespace game;
using remote_config_test::Place;

namespace {

// Member names of enumerations the client reads from the configuration but does not define yet.
const std::set<std::string> kSegmentKeys = {"Frequency", "Recency", "Monetary", "LastBuy", "MaxBuy",
                                            "TotalBuy", "MatchPerDay", "TotalMatch", "WinRate"};
const std::set<std::string> kSegmentOperations = {"==", ">", "<", ">=", "<=", "!="};
const std::set<std::string> kInvitationCases = {"None", "Arena", "League", "Cup", "WinCount", "IsLogin", "IsEndTutorial"};
const std::set<std::string> kOfferTypes = {"None", "Card", "Legendary", "Gem", "Coin", "Chest"};
const std::set<std::string> kStickerTypes = {"None", "Common", "Season"};
const std::set<std::string> kUnlockFeatures = {"FactionBooster", "TournamentClassic"};
const std::set<std::string> kOutcomes = {"Bad", "Good", "VeryGood"};
// The bot's fuzzy inputs by position: spawn (units, enemies, mana) and power-up (copies, mana).
const std::vector<std::string> kSpawnInputs = {"UnitCount_", "EnemyCount_", "ManaState_"};
const std::vector<std::string> kPowerupInputs = {"CountOfUnit_", "ManaState_"};

// The classes of one input: the mana ratio is Low, Ok or More, the counts Few, Normal or Lot.
std::vector<std::string> ClassesOf(const std::string& input) {
    const std::vector<std::string> suffixes = input == "ManaState_" ? std::vector<std::string>{"Low", "Ok", "More"}
                                                                    : std::vector<std::string>{"Few", "Normal", "Lot"};
    std::vector<std::string> out;
    for (const std::string& s : suffixes) out.push_back(input + s);
    return out;
}

// The bot's desirability for each combination of crisp input classes (every degree 0 or 1), as its
// fuzzy step scores it: the strongest rule of each outcome, weighted 87.5, 50 and 12.5, over 150;
// combinations no configured rule covers get a Good rule.
std::vector<double> CrispScores(const engine::Json& rules, const std::vector<std::string>& inputs) {
    std::vector<std::vector<std::string>> combos{{}};
    for (const std::string& input : inputs) {
        std::vector<std::vector<std::string>> next;
        for (const auto& combo : combos)
            for (const std::string& c : ClassesOf(input)) {
                next.push_back(combo);
                next.back().push_back(c);
            }
        combos = std::move(next);
    }
    std::vector<double> scores;
    for (const auto& combo : combos) {
        bool covered = false;
        std::map<std::string, bool> fires;
        for (const engine::Json& rule : rules.values()) {
            bool match = true;
            for (size_t i = 0; i < rule["i"].size(); ++i) match = match && i < combo.size() && rule["i"][i]["i"].Text() == combo[i];
            covered = covered || match;
            if (match) fires[rule["res"].Text().empty() ? "Good" : rule["res"].Text()] = true;
        }
        if (!covered) fires["Good"] = true;
        scores.push_back((87.5 * fires["VeryGood"] + 50.0 * fires["Good"] + 12.5 * fires["Bad"]) / 150.0);
    }
    return scores;
}

const char* const kRarities[] = {"common", "rare", "epic", "Legendary"};

template <class E>
bool IsMember(const engine::Json& j) {
    return j.IsString() && EnumText::FindMember<E>(j.Text()).has_value();
}

bool IsIntList(const engine::Json& j) {
    if (!j.IsArray()) return false;
    return std::all_of(j.values().begin(), j.values().end(), [](const engine::Json& v) { return v.AsInt64().has_value(); });
}

long long Int(const engine::Json& j) { return j.AsInt64().value_or(LLONG_MIN); }

std::vector<long long> Ints(const engine::Json& j) {
    std::vector<long long> out;
    for (const engine::Json& v : j.values()) out.push_back(Int(v));
    return out;
}

class DefaultRemoteConfigChecklistTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        auto doc = remote_config_test::LoadDefaultConfig(&error);
        ASSERT_TRUE(doc.has_value()) << error;
        configDoc = std::move(*doc);
        auto units = engine::Assets::LoadJson("data/data_Unit.json", &error);
        ASSERT_TRUE(units.has_value()) << error;
        unitDoc = std::move(*units);
        auto ui = engine::Assets::LoadJson("data/DSOUi.json", &error);
        ASSERT_TRUE(ui.has_value()) << error;
        designerDoc = std::move(*ui);
        arenas = config["arenaV3"]["arenaSteps"].size();
        leagues = config["leagueV2"]["league"].size();
        levels = config["UserLevelsXp"].size();
    }

    // The first arena (from 1) whose road unlocks a unit of the rarity; INT_MAX when none does.
    int FirstArenaWith(const std::string& rarity) const {
        std::map<std::string, std::string> rarityOf;
        for (const engine::Json& u : unitTable.values()) rarityOf[u["unit"].Text()] = u["rarity"].Text();
        const engine::Json& road = config["arenaV3"]["arenaSteps"];
        for (size_t a = 0; a < road.size(); ++a)
            for (const engine::Json& unit : road[a]["unlock"]["units"].values())
                if (rarityOf[unit.Text()] == rarity) return static_cast<int>(a) + 1;
        return INT_MAX;
    }

    // The largest entry count of a unit-table list over the units of a rarity (every rarity when
    // `rarity` is empty).
    size_t MostEntries(const char* list, const std::string& rarity = "") const {
        size_t most = 0;
        for (const engine::Json& u : unitTable.values())
            if (rarity.empty() || u["rarity"].Text() == rarity) most = std::max(most, u[list].size());
        return most;
    }

    engine::Json configDoc;
    engine::Json unitDoc;
    engine::Json designerDoc;
    // Read-only views: a missing member reads as null instead of being added.
    const engine::Json& config = configDoc;
    const engine::Json& unitTable = unitDoc;
    const engine::Json& designer = designerDoc;
    size_t arenas = 0;
    size_t leagues = 0;
    size_t levels = 0;
};

}  // namespace

TEST_F(DefaultRemoteConfigChecklistTest, EveryKeyTheClientNeedsIsPresentInItsShape) {
    enum class Shape { Object, Array, IntList, Int, Bool, TextList };
    struct Key {
        const char* name;
        Shape shape;
    };
    const Key keys[] = {
        {"ABTestList", Shape::Array},          {"SegmentConditions", Shape::Array},    {"UserLevelsXp", Shape::IntList},
        {"arenaV3", Shape::Object},            {"leagueV2", Shape::Object},            {"seasion", Shape::Object},
        {"chestDataV3", Shape::Array},         {"QuestV3", Shape::Array},              {"QuestDesignV2", Shape::Array},
        {"questDifficultyPrize", Shape::Array}, {"TournamentClassic", Shape::Array},   {"battlePass", Shape::Object},
        {"CardValue", Shape::Object},          {"offerStickerData", Shape::Array},     {"RemoteOffer", Shape::Array},
        {"Starter", Shape::Object},            {"RemoteOfferV2", Shape::Array},        {"OfferSystemDataV4", Shape::Array},
        {"endMatchWinCoin", Shape::IntList},   {"endMatchWinBattlePoint", Shape::Int}, {"TipData", Shape::TextList},
        {"RateUsText", Shape::Int},            {"lvlUpInGameMana", Shape::IntList},    {"DifficultyBot", Shape::Array},
        {"difficultyArena", Shape::Array},     {"difficultyLeagueV2", Shape::Array},   {"BoosterCashBack", Shape::IntList},
        {"FactionBooster", Shape::Object},     {"data_AI", Shape::Object},             {"noobData", Shape::Object},
        {"easyData", Shape::Object},           {"normalData", Shape::Object},          {"hardData", Shape::Object},
        {"finishNowSPG", Shape::Int},          {"VideoAddsCoinReward", Shape::IntList}, {"VideoAddsTime", Shape::Int},
        {"InvitedSystem", Shape::Object},      {"baceCriticalDamage", Shape::Int},     {"ActiveAISticker", Shape::Bool},
        {"LvlUnlockTour", Shape::Int},         {"unitLvlCrystalNeed_Legendary", Shape::IntList},
    };
    for (const Key& key : keys) {
        const engine::Json* value = config.find(key.name);
        ASSERT_NE(value, nullptr) << key.name;
        switch (key.shape) {
            case Shape::Object: EXPECT_TRUE(value->IsObject()) << key.name; break;
            case Shape::Array: EXPECT_TRUE(value->IsArray()) << key.name; break;
            case Shape::IntList: EXPECT_TRUE(IsIntList(*value) && !value->empty()) << key.name; break;
            case Shape::Int: EXPECT_TRUE(value->AsInt64().has_value()) << key.name; break;
            case Shape::Bool: EXPECT_TRUE(value->IsBool()) << key.name; break;
            case Shape::TextList:
                EXPECT_TRUE(value->IsArray() && !value->empty()) << key.name;
                for (const engine::Json& text : value->values()) EXPECT_TRUE(text.IsString() && !text.Text().empty()) << key.name;
                break;
        }
    }
    for (const char* rarity : kRarities) {
        EXPECT_TRUE(IsIntList(config[std::string("unitLvlCardNeed_") + rarity])) << rarity;
        EXPECT_TRUE(IsIntList(config[std::string("unitLvlCoin_") + rarity])) << rarity;
    }
    // The card popup keeps the first crystal list it finds, whatever the rarity it was read for.
    for (const char* rarity : {"common", "rare", "epic"})
        EXPECT_FALSE(config.contains(std::string("unitLvlCrystalNeed_") + rarity)) << rarity;
    // A critical hit starts at twice a plain hit.
    EXPECT_EQ(Int(config["baceCriticalDamage"]), 200);
    EXPECT_GT(Int(config["finishNowSPG"]), 0);
    EXPECT_GT(Int(config["endMatchWinBattlePoint"]), 0);
    // No A/B test is joined by the default configuration.
    for (const engine::Json& test : config["ABTestList"].values()) EXPECT_FALSE(test.contains("myTestGroup"));
    // Tips are Persian: every one holds letters of the Arabic script (UTF-8 lead bytes D8..DB).
    for (const engine::Json& tip : config["TipData"].values())
        EXPECT_TRUE(std::any_of(tip.Text().begin(), tip.Text().end(), [](char c) {
            auto b = static_cast<unsigned char>(c);
            return b >= 0xD8 && b <= 0xDB;
        })) << tip.Text();
}

TEST_F(DefaultRemoteConfigChecklistTest, ListLengthsFollowArenasLeaguesLevelsCardLevelsAndWins) {
    // Arenas and leagues are those the designer data names and draws.
    EXPECT_EQ(arenas, designer["CoreArenaData"].size());
    EXPECT_EQ(leagues, designer["CoreLeagueData"].size());

    // Per-arena amounts hold one value for every arena or one per arena.
    auto perArena = [&](const engine::Json& list, const std::string& where) {
        EXPECT_TRUE(IsIntList(list)) << where;
        EXPECT_TRUE(list.size() == 1 || list.size() == arenas) << where << " has " << list.size() << " amounts";
    };
    remote_config_test::ForEachPrize(config, [&](const engine::Json& line, const Place& at) {
        if (line.contains("count")) perArena(line["count"], at.where);
    });
    remote_config_test::ForEachBundle(config, [&](const engine::Json& bundle, const Place& at) {
        for (const char* key : {"Coin", "Gem", "Crystal", "Hero"})
            if (bundle.contains(key)) perArena(bundle[key], at.where + " " + key);
        for (const char* group : {"Card", "NewCard"})
            for (const char* rarity : kRarities)
                if (bundle[group].contains(rarity)) perArena(bundle[group][rarity], at.where + " " + group + "." + rarity);
    });

    // Per-level lists: one entry per player level (prices of stickers from level 0).
    ASSERT_GT(levels, 0u);
    const std::vector<long long> xp = Ints(config["UserLevelsXp"]);
    EXPECT_TRUE(std::is_sorted(xp.begin(), xp.end()) && xp.front() > 0);
    EXPECT_EQ(config["endMatchWinCoin"].size(), levels);
    EXPECT_EQ(config["VideoAddsCoinReward"].size(), levels);
    ASSERT_FALSE(config["offerStickerData"].empty());
    EXPECT_EQ(config["offerStickerData"][0]["prices"].size(), levels + 1);

    // One difficulty mix per arena and per league, none of them empty.
    EXPECT_EQ(config["difficultyArena"].size(), arenas);
    EXPECT_EQ(config["difficultyLeagueV2"].size(), leagues);
    for (const char* table : {"difficultyArena", "difficultyLeagueV2"})
        for (const engine::Json& row : config[table].values())
            EXPECT_GT(Int(row["easy"]) + Int(row["normal"]) + Int(row["hard"]), 0) << table;

    // Card costs: one entry per level-up step of the rarity; crystals as many as legendary cards.
    for (const char* rarity : kRarities) {
        const size_t steps = MostEntries("lvlData", rarity) - 1;
        EXPECT_EQ(config[std::string("unitLvlCardNeed_") + rarity].size(), steps) << rarity;
        EXPECT_EQ(config[std::string("unitLvlCoin_") + rarity].size(), steps) << rarity;
    }
    EXPECT_EQ(config["unitLvlCrystalNeed_Legendary"].size(), config["unitLvlCardNeed_Legendary"].size());

    // Daily card prices by card level, from level 0 to the highest.
    size_t highestCardLevel = 0;
    for (const engine::Json& u : unitTable.values())
        for (const engine::Json& l : u["lvlData"].values()) highestCardLevel = std::max(highestCardLevel, static_cast<size_t>(Int(l["cardLvl"])));
    for (const char* rarity : {"common", "rare", "epic"}) {
        const engine::Json& rule = config["CardValue"][rarity];
        EXPECT_TRUE(IsMember<Currency>(rule["currency"])) << rarity;
        EXPECT_EQ(rule["count"].size(), highestCardLevel + 1) << rarity;
        EXPECT_EQ(rule["price"].size(), highestCardLevel + 1) << rarity;
    }

    // In battle: a cost for every mana power-up and a refund for every merge level (0 included).
    EXPECT_GE(config["lvlUpInGameMana"].size(), MostEntries("manaData"));
    EXPECT_GE(config["BoosterCashBack"].size(), MostEntries("mrgData") + 1);

    // Tournament pages: a prize and a bot difficulty for every win count from 0 to the target.
    const engine::Json& pages = config["TournamentClassic"];
    ASSERT_FALSE(pages.empty());
    for (size_t p = 0; p < pages.size(); ++p) {
        const engine::Json& page = pages[p];
        EXPECT_EQ(Int(page["index"]), static_cast<long long>(p) + 1);
        const long long maxWin = Int(page["maxWin"]);
        EXPECT_GT(maxWin, 0);
        EXPECT_GT(Int(page["maxLose"]), 0);
        EXPECT_EQ(page["prize"].size(), static_cast<size_t>(maxWin + 1)) << "page " << p + 1;
        EXPECT_EQ(page["difficulty"].size(), static_cast<size_t>(maxWin + 1)) << "page " << p + 1;
        for (const engine::Json& d : page["difficulty"].values()) EXPECT_TRUE(IsMember<Difficulty>(d)) << d.Dump();
        EXPECT_TRUE(IsMember<Currency>(page["enter"]["currency"]));
        EXPECT_GT(Int(page["enter"]["value"]), 0);
        EXPECT_GE(Int(page["arenaLevel"]), 1);
        EXPECT_LE(Int(page["arenaLevel"]), static_cast<long long>(arenas));
        // The next-prize line pairs the lines of two steps by position: every step has the same lines.
        for (const engine::Json& step : page["prize"].values()) {
            EXPECT_EQ(step.keys(), page["prize"][0].keys()) << "page " << p + 1;
            EXPECT_EQ(step["Card"].keys(), page["prize"][0]["Card"].keys()) << "page " << p + 1;
        }
    }

    // The bot's merge lists are read by position and may not be empty.
    const engine::Json& merge = config["data_AI"]["merge"];
    EXPECT_FALSE(merge["weight_CountOfUnits"].empty());
    EXPECT_FALSE(merge["mergeLevelTarget"].empty());
    EXPECT_LE(config["data_AI"]["DPS"]["minClamp"].AsDouble(), config["data_AI"]["DPS"]["maxClamp"].AsDouble());
}

TEST_F(DefaultRemoteConfigChecklistTest, ArenaRoadIsOrderedAndUnlocksEveryUnitOnce) {
    const engine::Json& road = config["arenaV3"]["arenaSteps"];
    ASSERT_GT(arenas, 0u);
    EXPECT_EQ(Int(road[0]["needCup"]), 0);
    std::map<std::string, int> unlocked;
    std::set<std::string> heroes;
    size_t rewardSteps = 0;
    for (size_t a = 0; a < road.size(); ++a) {
        const engine::Json& arena = road[a];
        const std::string name = "arena " + std::to_string(a + 1);
        EXPECT_EQ(Int(arena["index"]), static_cast<long long>(a) + 1) << name;
        if (a > 0) EXPECT_GT(Int(arena["needCup"]), Int(road[a - 1]["needCup"])) << name;
        const engine::Json& steps = arena["step"];
        EXPECT_NE(steps.size(), 1u) << name << ": a road item measures its first step against the second";
        long long previous = Int(arena["needCup"]);
        for (size_t s = 0; s < steps.size(); ++s) {
            EXPECT_EQ(Int(steps[s]["index"]), static_cast<long long>(s) + 1) << name;
            EXPECT_GT(Int(steps[s]["needCup"]), previous) << name << " step " << s + 1;
            previous = Int(steps[s]["needCup"]);
            EXPECT_FALSE(steps[s]["prizes"].empty()) << name << " step " << s + 1;
        }
        if (a + 1 < road.size()) EXPECT_LT(previous, Int(road[a + 1]["needCup"])) << name;
        rewardSteps += steps.size();
        for (const engine::Json& unit : arena["unlock"]["units"].values()) {
            EXPECT_TRUE(IsMember<UnitName>(unit) && unit.Text() != "None") << name << " " << unit.Dump();
            ++unlocked[unit.Text()];
        }
        for (const engine::Json& hero : arena["unlock"]["heros"].values()) {
            EXPECT_TRUE(IsMember<HeroType>(hero) && hero.Text() != "None") << name << " " << hero.Dump();
            EXPECT_TRUE(heroes.insert(hero.Text()).second) << hero.Text() << " unlocked twice";
        }
        for (const engine::Json& feature : arena["unlock"]["unlockFeature"].values())
            EXPECT_TRUE(kUnlockFeatures.count(feature.Text())) << name << " " << feature.Dump();
    }
    // One league step beside every reward step, numbered from 1.
    const engine::Json& beside = config["arenaV3"]["leagueSteps"];
    EXPECT_EQ(beside.size(), rewardSteps);
    for (size_t k = 0; k < beside.size(); ++k) EXPECT_EQ(Int(beside[k]["index"]), static_cast<long long>(k) + 1);
    // Every unit of the unit table is won on the road exactly once, and every hero.
    for (const engine::Json& u : unitTable.values()) EXPECT_EQ(unlocked[u["unit"].Text()], 1) << u["unit"].Text();
    EXPECT_EQ(unlocked.size(), unitTable.size());
    EXPECT_EQ(heroes.size(), EnumInfo<HeroType>::members.size() - 1);
    // The tournament pages open no earlier than the arena that unlocks the tournament.
    long long tournamentArena = LLONG_MAX;
    bool boosterUnlocked = false;
    for (const engine::Json& arena : road.values())
        for (const engine::Json& feature : arena["unlock"]["unlockFeature"].values()) {
            if (feature.Text() == "TournamentClassic") tournamentArena = std::min(tournamentArena, Int(arena["index"]));
            if (feature.Text() == "FactionBooster") boosterUnlocked = true;
        }
    for (const engine::Json& page : config["TournamentClassic"].values()) EXPECT_GE(Int(page["arenaLevel"]), tournamentArena);
    EXPECT_EQ(Int(config["LvlUnlockTour"]), tournamentArena);
    // The faction booster must read whenever an arena unlocks it.
    if (boosterUnlocked) {
        EXPECT_TRUE(IsMember<Grouping>(config["FactionBooster"]["grouping"]));
        EXPECT_TRUE(IsMember<FactionBooster>(config["FactionBooster"]["factionBooster"]));
        EXPECT_GT(Int(config["FactionBooster"]["endUnix"]), 0);
        EXPECT_FALSE(config["BoosterCashBack"].empty());
    }
}

TEST_F(DefaultRemoteConfigChecklistTest, PrizeLinesAndChestsNameMembers) {
    std::set<std::string> chests;
    for (const engine::Json& chest : config["chestDataV3"].values()) {
        EXPECT_TRUE(IsMember<ChestType>(chest["chestType"])) << chest["chestType"].Dump();
        EXPECT_TRUE(chests.insert(chest["chestType"].Text()).second) << chest["chestType"].Text() << " listed twice";
    }
    // Every slot and gift chest has contents; Steel scales the quests' chest coin lines.
    for (const char* kind : {"Wood", "Steel", "Gold", "WoodPermium", "SteelPermium", "Legend"}) EXPECT_TRUE(chests.count(kind)) << kind;
    EXPECT_TRUE(config["chestDataV3"].values().end() !=
                std::find_if(config["chestDataV3"].values().begin(), config["chestDataV3"].values().end(),
                             [](const engine::Json& c) { return c["chestType"].Text() == "Steel" && !c["prize"]["Coin"].empty(); }));

    remote_config_test::ForEachPrize(config, [&](const engine::Json& line, const Place& at) {
        ASSERT_TRUE(IsMember<PrizeType>(line["type"])) << at.where << " " << line.Dump();
        const std::string type = line["type"].Text();
        const engine::Json& data = line["data"];
        EXPECT_NE(type, "None") << at.where;
        if (type == "card")
            EXPECT_TRUE(IsMember<Rarity>(data) ? data.Text() != "None" : IsMember<UnitName>(data) && data.Text() != "None")
                << at.where << " " << data.Dump();
        if (type == "Chest") EXPECT_TRUE(chests.count(data.Text()) || data.Text() == "BattlePassLegendery") << at.where << " " << data.Dump();
        if (type == "Sticker") EXPECT_TRUE(IsMember<StickerName>(data) && data.Text() != "None") << at.where;
        if (type == "Hero" && line.contains("data")) EXPECT_TRUE(IsMember<HeroType>(data)) << at.where;
        if (type != "Hero" && type != "Sticker" && type != "Chest") {
            EXPECT_TRUE(line.contains("count")) << at.where;
            for (long long n : Ints(line["count"])) EXPECT_GE(n, 0) << at.where;
        }
    });
    remote_config_test::ForEachBundle(config, [&](const engine::Json& bundle, const Place& at) {
        for (const engine::Json& unit : bundle["Unit"].values())
            EXPECT_TRUE(IsMember<UnitName>(unit["data"]) && unit["data"].Text() != "None") << at.where;
        if (bundle["Card"].contains("Base") && !bundle["Card"]["Base"].Text().empty())
            EXPECT_TRUE(IsMember<ChestType>(bundle["Card"]["Base"])) << at.where;
    });
    // A chest line claims the chest's contents only where the claim opens the chest (the season
    // pass); elsewhere the roll drops it, so it must not stand for a reward there.
    remote_config_test::ForEachPrize(config, [&](const engine::Json& line, const Place& at) {
        if (line["type"].Text() == "Chest") EXPECT_EQ(at.where.rfind("season pass", 0), 0u) << at.where;
    });
}

TEST_F(DefaultRemoteConfigChecklistTest, CardLinesOfARarityFindAUnitWhereverTheyAreRolled) {
    // A rarity line is dealt to owned units of the rarity, else to units the road has unlocked up to
    // the player's arena; a line with no such unit has nothing to give, so its amount is 0 there.
    // Legendary lines fall back to a fixed unit and are left out.
    std::map<std::string, int> first;
    for (const char* rarity : {"common", "rare", "epic"}) first[rarity] = FirstArenaWith(rarity);
    auto check = [&](const std::string& rarity, const engine::Json& amounts, const Place& at) {
        auto it = first.find(rarity);
        if (it == first.end()) return;
        const std::vector<long long> n = Ints(amounts);
        if (n.size() == 1) {
            EXPECT_TRUE(n[0] == 0 || at.arena >= it->second) << at.where << ": " << rarity << " before arena " << it->second;
            return;
        }
        for (size_t a = 0; a < n.size(); ++a) {
            const int arena = static_cast<int>(a) + 1;  // amounts below the place's lowest arena are never read
            if (arena >= at.arena && arena < it->second) EXPECT_EQ(n[a], 0) << at.where << ": " << rarity << " in arena " << arena;
        }
    };
    remote_config_test::ForEachPrize(config, [&](const engine::Json& line, const Place& at) {
        if (line["type"].Text() == "card") check(line["data"].Text(), line["count"], at);
    });
    remote_config_test::ForEachBundle(config, [&](const engine::Json& bundle, const Place& at) {
        for (const char* rarity : kRarities)
            if (bundle["Card"].contains(rarity)) check(rarity, bundle["Card"][rarity], at);
    });
}

TEST_F(DefaultRemoteConfigChecklistTest, QuestsFollowThePackTableAndHaveEnoughPrizeSets) {
    const std::map<long long, long long> packOf = {{1, 1},  {2, 1},  {3, 2},  {4, 2},  {5, 3},  {6, 3},
                                                   {7, 3},  {8, 4},  {9, 4},  {10, 4}, {11, 4}, {12, 4},
                                                   {13, 5}, {14, 5}, {15, 5}, {16, 5}};
    std::set<long long> dailyIds;
    std::set<long long> seasonalPacks;
    bool killRecord = false;
    for (const engine::Json& design : config["QuestV3"].values()) {
        const long long id = Int(design["id"]);
        const std::string where = "QuestV3 id " + std::to_string(id);
        ASSERT_TRUE(IsMember<QuestVar>(design["questVar"])) << where;  // a bad name stops the whole step
        ASSERT_TRUE(IsMember<QuestType>(design["type"])) << where;
        if (id == 0) {
            killRecord = design["questVar"].Text() == "RecordCountKill" && design["type"].Text() == "Dailies" &&
                         Int(design["targetMax"]) == 1;
            continue;
        }
        EXPECT_NE(design["questVar"].Text(), "None") << where;
        const long long pack = Int(design["idPack"]);
        if (design["type"].Text() == "Dailies") {
            EXPECT_TRUE(dailyIds.insert(id).second) << where << " twice";
            ASSERT_TRUE(packOf.count(id)) << where << ": daily ids run from 1 to 16";
            EXPECT_EQ(pack, packOf.at(id)) << where;
        } else {
            EXPECT_EQ(design["type"].Text(), "Seasonal") << where;
            EXPECT_GE(pack, 6) << where;
            EXPECT_LE(pack, 10) << where;
            EXPECT_GE(id, 18) << where << ": ids below 18 are looked up in the newcomer set";
            seasonalPacks.insert(pack);
        }
        // Each drawn design gets a target for each difficulty of the bag.
        std::set<std::string> rows;
        for (const engine::Json& row : design["difficultyValue"].values()) {
            EXPECT_TRUE(IsMember<Difficulty>(row["difficulty"])) << where;
            EXPECT_GT(Int(row["min"]), 0) << where;
            EXPECT_LE(Int(row["min"]), Int(row["max"])) << where;
            rows.insert(row["difficulty"].Text());
        }
        EXPECT_EQ(rows, (std::set<std::string>{"easy", "normal", "hard"})) << where;
    }
    EXPECT_TRUE(killRecord);
    EXPECT_EQ(dailyIds.size(), packOf.size());
    EXPECT_EQ(seasonalPacks, (std::set<long long>{6, 7, 8, 9, 10}));

    // The newcomer set is sent as it stands: targets and prizes of its own, ids below 18.
    ASSERT_FALSE(config["QuestDesignV2"].empty());
    for (const engine::Json& design : config["QuestDesignV2"].values()) {
        EXPECT_TRUE(IsMember<QuestVar>(design["questVar"]) && design["questVar"].Text() != "None");
        EXPECT_LT(Int(design["id"]), 18);
        EXPECT_GT(Int(design["targetMax"]), 0);
        EXPECT_FALSE(design["prizes"].empty());
    }

    // A daily draw takes two easy, two normal and one hard set, none twice; set 0 is also the
    // kill-record quest's prize and so needs a line besides season points.
    std::map<std::string, int> sets;
    for (const engine::Json& set : config["questDifficultyPrize"].values()) {
        ASSERT_TRUE(IsMember<Difficulty>(set["difficulty"]));
        ++sets[set["difficulty"].Text()];
        EXPECT_FALSE(set["prizes"].empty());
    }
    EXPECT_GE(sets["easy"], 2);
    EXPECT_GE(sets["normal"], 2);
    EXPECT_GE(sets["hard"], 1);
    const engine::Json& first = config["questDifficultyPrize"][0]["prizes"];
    EXPECT_TRUE(std::any_of(first.values().begin(), first.values().end(),
                            [](const engine::Json& p) { return p["type"].Text() != "BattlePassPoint"; }));
}

TEST_F(DefaultRemoteConfigChecklistTest, ShopEntriesOffersAndPricePointsAgree) {
    // Every product key reads as a shop entry; the tiles of the shop page need at least these.
    for (const auto& member : EnumInfo<ShopSKU>::members) {
        const std::string sku(member.name);
        if (sku == "None" || sku.rfind("Offer", 0) == 0 || sku == "Starter") continue;
        const engine::Json* entry = config.find(sku);
        ASSERT_NE(entry, nullptr) << sku;
        EXPECT_EQ((*entry)["sku"].Text(), sku);
        EXPECT_TRUE(IsMember<Currency>((*entry)["currency"])) << sku;
        EXPECT_GT(Int((*entry)["price"]), 0) << sku;
        EXPECT_GT(Int((*entry)["count"]), 0) << sku;
        if (entry->contains("countMax")) EXPECT_GE(Int((*entry)["countMax"]), Int((*entry)["count"])) << sku;
    }
    // Coin and crystal packs are paid in gems, legendary packs in crystals.
    for (const char* sku : {"coin1", "coin2", "coin3", "coin4", "coin5", "Crystal1", "Crystal2", "Crystal3"})
        EXPECT_EQ(config[sku]["currency"].Text(), "Gem") << sku;
    // Legendary packs: the hero count the detail popup shows (1, 2, 4) is the one granted.
    const std::pair<const char*, long long> heroPacks[] = {{"Legendary1", 1}, {"Legendary2", 2}, {"Legendary3", 4}};
    for (const auto& [sku, heroes] : heroPacks) {
        EXPECT_EQ(config[sku]["currency"].Text(), "Crystal") << sku;
        EXPECT_EQ(Ints(config[sku]["Extradata"]["Hero"]), std::vector<long long>{heroes}) << sku;
    }

    // Offer tiles 1 to 5 in order, then the starter pack, listed dearer than it sells.
    const engine::Json& offers = config["RemoteOffer"];
    ASSERT_GE(offers.size(), 6u);
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(offers[i]["sku"].Text(), "Offer" + std::to_string(i + 1));
        EXPECT_EQ(offers[i]["currency"].Text(), "Gem");
        EXPECT_GT(Int(offers[i]["price"]), 0);
    }
    long long starterPrice = -1;
    for (const engine::Json& entry : offers.values())
        if (entry["sku"].Text() == "Starter") starterPrice = Int(entry["price"]);
    EXPECT_GT(starterPrice, 0);
    EXPECT_GT(Int(config["Starter"]["price"]), starterPrice);
    EXPECT_GE(config["RemoteOfferV2"].size(), 4u);

    // Price points: offers without a product snap to the nearest price point of their currency;
    // each of ours sits exactly on one, so its price stays.
    std::map<std::string, std::vector<long long>> points;
    for (const auto& member : EnumInfo<ShopSKU>::members) {
        const engine::Json& entry = config[member.name];
        if (entry["forOffer"].AsBool()) points[entry["currency"].Text()].push_back(Int(entry["price"]));
    }
    EXPECT_FALSE(points.empty());
    for (auto& [currency, prices] : points) {
        std::sort(prices.begin(), prices.end());
        EXPECT_EQ(std::adjacent_find(prices.begin(), prices.end()), prices.end()) << currency << ": two price points share a price";
    }
    bool legendary = false;
    bool epic = false;
    const std::set<std::string> legendaryNames = {"CheapLegend", "SpecialLegend", "SpecialLegend1", "SpecialLegend2"};
    const std::set<std::string> epicNames = {"Epic", "Epic1", "Epic2", "Epic3"};
    for (const engine::Json& offer : config["OfferSystemDataV4"].values()) {
        const std::string name = offer["name"].Text();
        EXPECT_NE(offer["sku"].Text(), "Starter") << name;
        EXPECT_TRUE(IsMember<Currency>(offer["currency"])) << name;
        EXPECT_TRUE(kOfferTypes.count(offer["type"].Text())) << name;
        EXPECT_GT(Int(offer["lengthUnix"]), 0) << name;
        EXPECT_GT(Int(offer["TotalAmount"]), Int(offer["price"])) << name;
        for (const engine::Json& unit : offer["ignore"].values()) EXPECT_TRUE(IsMember<UnitName>(unit)) << name;
        if (offer.contains("sku")) {
            EXPECT_TRUE(IsMember<ShopSKU>(offer["sku"])) << name;
        } else {
            const auto& list = points[offer["currency"].Text()];
            EXPECT_NE(std::find(list.begin(), list.end(), Int(offer["price"])), list.end()) << name << " snaps to another price";
        }
        // The first new-card entry gives the offer its rarity, which must match its name's class.
        const engine::Json& newCard = offer["content"]["NewCard"];
        ASSERT_FALSE(newCard.empty()) << name << ": an offer without new cards fails the whole rarity scan";
        std::string rarity;
        for (const char* r : kRarities)
            if (rarity.empty() && newCard.contains(r)) rarity = r;
        if (legendaryNames.count(name)) {
            EXPECT_EQ(rarity, "Legendary") << name;
            legendary = legendary || offer["type"].Text() == "Card";
        } else if (epicNames.count(name)) {
            EXPECT_EQ(rarity, "epic") << name;
            epic = epic || offer["type"].Text() == "Card";
        } else {
            ADD_FAILURE() << name << " belongs to no rarity class";
        }
        EXPECT_EQ(name.find("Epic") != std::string::npos, rarity == "epic") << name;
    }
    EXPECT_TRUE(legendary);
    EXPECT_TRUE(epic);
    const engine::Json& sticker = config["offerStickerData"][0];
    EXPECT_TRUE(IsMember<Currency>(sticker["currency"]));
    EXPECT_TRUE(kStickerTypes.count(sticker["stickerType"].Text()));
}

TEST_F(DefaultRemoteConfigChecklistTest, SeasonsSegmentsAndInvitationsAreWellFormed) {
    const engine::Json& season = config["seasion"];
    const long long start = Int(season["startUnix"]);
    const long long end = start + Int(season["lenDay"]) * 86400;
    EXPECT_GT(start, 0);
    EXPECT_GT(Int(season["lenDay"]), 0);
    EXPECT_GE(Int(season["nextSeasionUnix"]), end);
    EXPECT_GT(Int(season["id"]), 0);

    const engine::Json& pass = config["battlePass"];
    EXPECT_GT(Int(pass["startTimeUnix"]), 0);
    EXPECT_GT(Int(pass["endTimeUnix"]), Int(pass["startTimeUnix"]));
    EXPECT_GE(Int(pass["openStepGem"]), 0);
    ASSERT_FALSE(pass["days"].empty());
    for (const engine::Json& day : pass["days"].values()) {
        EXPECT_FALSE(day.empty());
        for (const engine::Json& step : day.values()) {
            EXPECT_GT(Int(step["point"]), 0);
            EXPECT_TRUE(step["prize"]["Free"].IsObject() && step["prize"]["Premium"].IsObject() && step["x2prize"].IsObject());
        }
    }

    // Leagues numbered 1, 2, 3 ... with global step numbers rising with the league; a listed
    // entry prize is never claimed and would keep every later step from being claimable.
    const engine::Json& table = config["leagueV2"];
    for (size_t g = 0; g < table["league"].size(); ++g) {
        EXPECT_EQ(Int(table["league"][g]["index"]), static_cast<long long>(g) + 1);
        EXPECT_TRUE(table["league"][g]["enterPrize"].empty());
    }
    long long previousStep = 0;
    long long previousLeague = 1;
    std::set<long long> withSteps;
    for (const engine::Json& step : table["steps"].values()) {
        EXPECT_GT(Int(step["index"]), previousStep);
        EXPECT_GE(Int(step["league"]), previousLeague);
        EXPECT_LE(Int(step["league"]), static_cast<long long>(leagues));
        previousStep = Int(step["index"]);
        previousLeague = Int(step["league"]);
        withSteps.insert(previousLeague);
        EXPECT_FALSE(step["prizes"].empty());
    }
    EXPECT_EQ(withSteps.size(), leagues);

    // Two segments: players who paid and the rest, exactly one holding for any purchase count.
    const engine::Json& segments = config["SegmentConditions"];
    ASSERT_EQ(segments.size(), 2u);
    std::set<std::string> names;
    for (const engine::Json& s : segments.values()) {
        EXPECT_TRUE(names.insert(s["segname"].Text()).second && !s["segname"].Text().empty());
        for (const engine::Json& rule : s["ifs"].values()) {
            EXPECT_TRUE(kSegmentKeys.count(rule["key"].Text())) << rule.Dump();
            EXPECT_TRUE(kSegmentOperations.count(rule["operation"].Text())) << rule.Dump();
            EXPECT_TRUE(rule["value"].AsInt64().has_value()) << rule.Dump();
        }
    }

    const engine::Json& invited = config["InvitedSystem"];
    const engine::Json& top = invited["InvitationCollectionHasReward"];
    EXPECT_GT(Int(top["needCount"]), 0);
    ASSERT_FALSE(top["if"].empty());
    EXPECT_TRUE(kInvitationCases.count(top["if"][0]["case"].Text()));
    ASSERT_FALSE(top["prizes"].empty());
    EXPECT_EQ(top["prizes"][0]["type"].Text(), "card");  // the top reward shows as a unit card
    EXPECT_TRUE(IsMember<UnitName>(top["prizes"][0]["data"]));
    ASSERT_FALSE(invited["awardedProgress"].empty());
    for (const engine::Json& road : invited["awardedProgress"].values()) {
        EXPECT_FALSE(road.empty());
        for (const engine::Json& step : road.values()) {
            EXPECT_TRUE(kInvitationCases.count(step["case"].Text())) << step.Dump();
            EXPECT_FALSE(step["prizes"].empty());
        }
    }
}

TEST_F(DefaultRemoteConfigChecklistTest, TheBotGetsQuickerAndBolderWithEachDifficulty) {
    const char* const tunings[] = {"noobData", "easyData", "normalData", "hardData"};
    auto checkRules = [&](const engine::Json& rules, const std::vector<std::string>& inputs, const std::string& where) {
        for (const engine::Json& rule : rules.values()) {
            const engine::Json& codes = rule["i"];
            EXPECT_FALSE(codes.empty()) << where;
            EXPECT_LE(codes.size(), inputs.size()) << where << ": more codes than inputs";
            for (size_t i = 0; i < codes.size() && i < inputs.size(); ++i) {
                const std::string code = codes[i]["i"].Text();
                // Codes are compared position by position: each names a class of its own input.
                const std::vector<std::string> classes = ClassesOf(inputs[i]);
                EXPECT_NE(std::find(classes.begin(), classes.end(), code), classes.end()) << where << ": " << code << " at input " << i;
            }
            EXPECT_TRUE(kOutcomes.count(rule["res"].Text())) << where << ": " << rule["res"].Dump();
        }
    };
    // Over all crisp situations: how many lead to a spawn (score at least 0.25) or a power-up (at
    // least 0.1), and the summed score; both grow with the difficulty.
    struct Boldness {
        int spawns = 0;
        int powerups = 0;
        double total = 0;
    };
    auto boldness = [&](const engine::Json& tuning) {
        Boldness b;
        for (double s : CrispScores(tuning["rulsSpawn"], kSpawnInputs)) {
            b.spawns += s >= 0.25;
            b.total += s;
        }
        for (double s : CrispScores(tuning["rulsPowerup"], kPowerupInputs)) {
            b.powerups += s >= 0.1;
            b.total += s;
        }
        return b;
    };
    for (size_t d = 0; d < 4; ++d) {
        const engine::Json& tuning = config[tunings[d]];
        checkRules(tuning["rulsSpawn"], kSpawnInputs, std::string(tunings[d]) + " spawn");
        checkRules(tuning["rulsPowerup"], kPowerupInputs, std::string(tunings[d]) + " power-up");
        for (const char* delay : {"delayDefult", "delaySpawn", "delayPowerup", "delayMerge"}) {
            EXPECT_GT(tuning[delay].AsDouble(), 0.0) << tunings[d] << " " << delay;
            if (d > 0) EXPECT_LT(tuning[delay].AsDouble(), config[tunings[d - 1]][delay].AsDouble()) << tunings[d] << " " << delay;
        }
        if (d > 0) {
            const Boldness now = boldness(tuning);
            const Boldness below = boldness(config[tunings[d - 1]]);
            EXPECT_GE(now.spawns, below.spawns) << tunings[d];
            EXPECT_GE(now.powerups, below.powerups) << tunings[d];
            EXPECT_GT(now.total, below.total) << tunings[d];
        }
    }
    // The first matches are gentle: scripted noob and easy bots, never hard.
    const engine::Json& early = config["DifficultyBot"];
    ASSERT_FALSE(early.empty());
    EXPECT_EQ(early[0].Text(), "noob");
    for (const engine::Json& d : early.values()) {
        EXPECT_TRUE(IsMember<Difficulty>(d)) << d.Dump();
        EXPECT_NE(d.Text(), "hard");
    }
    // The bag's share of hard bots never falls from one arena to the next, nor from one league to
    // the next, and league players meet at least the last arena's share.
    auto hardShare = [](const engine::Json& row) {
        const double all = static_cast<double>(Int(row["easy"]) + Int(row["normal"]) + Int(row["hard"]));
        return static_cast<double>(Int(row["hard"])) / all;
    };
    for (const char* table : {"difficultyArena", "difficultyLeagueV2"}) {
        const engine::Json& rows = config[table];
        for (size_t k = 0; k < rows.size(); ++k) {
            for (const char* count : {"easy", "normal", "hard"}) EXPECT_GE(Int(rows[k][count]), 0) << table;
            if (k > 0) EXPECT_GE(hardShare(rows[k]), hardShare(rows[k - 1])) << table << " row " << k + 1;
        }
    }
    EXPECT_GE(hardShare(config["difficultyLeagueV2"][0]), hardShare(config["difficultyArena"][arenas - 1]));
}
