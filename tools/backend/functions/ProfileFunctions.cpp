// Profile changes: heroes, the player level, unit cards and levels, decks and deck stickers.
#include <algorithm>
#include <set>

#include "../GameNames.h"
#include "Common.h"
#include "Functions.h"

namespace standin::functions {
namespace {

// The pointer goes into "myHero" and is stale after a push_back there; AddHero uses it only as a
// test before adding.
Json* FindHero(Json& profile, const std::string& hero) {
    for (Json& h : profile["myHero"])
        if (Str(h, "hero") == hero) return &h;
    return nullptr;
}

Json* FindUnit(Json& profile, const std::string& unit) {
    for (Json& u : profile["myUnits"])
        if (Str(u, "unit") == unit) return &u;
    return nullptr;
}

// Default stickers count as owned by everyone without being listed in "myStickers".
bool OwnsSticker(Json& profile, const std::string& sticker) {
    const auto& defaults = names::DefaultStickers();
    if (std::find(defaults.begin(), defaults.end(), sticker) != defaults.end()) return true;
    for (const Json& s : profile["myStickers"])
        if (s.is_string() && s.get<std::string>() == sticker) return true;
    return false;
}

// The hero starts at level 1, which is the level ChangeHero asks for, so it can be chosen straight
// away.
Reply AddHero(Backend&, Call& call) {
    std::string hero = Str(call.body, "heroId");
    if (!names::IsHero(hero)) return BadBody("unknown hero");
    Json& profile = call.me().profile();
    if (FindHero(profile, hero)) return Refused("heroExists");
    profile["myHero"].push_back({{"hero", hero}, {"lvl", 1}, {"card", 0}});
    call.changed = true;
    return Reply::Ok();
}

// Only the repair of a hero that is owned but not yet at level 1.
Reply LvlUpHero(Backend&, Call& call) {
    Json* hero = FindHero(call.me().profile(), Str(call.body, "heroId"));
    if (!hero) return Refused("heroNotOwned");
    if (Int(*hero, "lvl") >= 1) return Refused("notValid");
    (*hero)["lvl"] = Int(*hero, "lvl") + 1;
    call.changed = true;
    return Reply::Ok();
}

Reply ChangeHero(Backend&, Call& call) {
    std::string name = Str(call.body, "heroId");
    Json* hero = FindHero(call.me().profile(), name);
    // A hero that is listed but still below level 1 gets the same answer as one that is not owned.
    if (!hero || Int(*hero, "lvl") < 1) return Refused("heroNotOwned");
    call.me().profile()["currentHero"] = name;
    call.changed = true;
    return Reply::Ok();
}

// Pays one level with xp and adds a coin reward. All checks come before the first write, so a
// refusal leaves the profile as it was.
Reply UserLevelUp(Backend&, Call& call) {
    Json& profile = call.me().profile();
    int64_t level = Int(profile, "level", 1), xp = Int(profile, "xp");
    std::vector<int64_t> levels = call.config.IntList("UserLevelsXp");
    // The length of the list is the highest level: with 15 entries level 14 can still rise to 15,
    // and level 15 is refused.
    if (levels.empty() || level >= static_cast<int64_t>(levels.size())) return Refused("maxLevel");
    int64_t need = ConfigView::PickIndex(levels, level);
    // The body's "xpNeed" is only compared with the configured need. What is taken off is that
    // need: 130 xp with a need of 100 leaves 30.
    if (Int(call.body, "xpNeed") < need || xp < need) return Refused("notValid");
    // 100 coins for each level, counted up to 14: leaving level 3 pays 300 and leaving level 20
    // pays 1400.
    int64_t reward = 100 * std::clamp<int64_t>(level, 1, 14);
    profile["level"] = level + 1;
    profile["xp"] = xp - need;
    profile["coin"] = Int(profile, "coin") + reward;
    call.changed = true;
    return Reply::Of({{"level", level + 1}, {"xp", xp - need}});
}

// Overwrites the stored count that the sword board ranks, so it can also fall, unlike "kills",
// which keeps its maximum.
Reply UpdateSwordCup(Backend&, Call& call) {
    call.me().server()["sword"] = std::max<int64_t>(0, Int(call.body, "sword"));
    call.changed = true;
    return Reply::Ok();
}

Reply AddCardToUnit(Backend&, Call& call) {
    std::string unit = Str(call.body, "unit");
    int64_t cards = Int(call.body, "card");
    // One call adds between 1 and 10000 cards.
    if (!names::IsUnit(unit) || cards <= 0 || cards > 10000) return BadBody("bad unit or card count");
    rules::AddUnitCards(call.me().profile(), unit, cards);
    call.changed = true;
    return Reply::Ok();
}

// The cost named by the body must be held and not below the configured need of the level.
Reply LvlUpUnit(Backend&, Call& call) {
    // The body names the price. It is checked against the configured need first and the player's
    // holdings second, and only then are level, cards, coins, crystals and xp written together.
    Json& profile = call.me().profile();
    std::string name = Str(call.body, "unit");
    Json* unit = FindUnit(profile, name);
    if (!unit) return Refused("notValid");
    std::string rarity = names::UnitRarity(name);
    // Counts from 0: a unit at level 3 has index 2, its needs are looked up with 3, and the new
    // level stored is index + 2 = 4.
    int64_t levelIndex = Int(*unit, "lvl", 1) - 1;
    int64_t card = Int(call.body, "card"), coin = Int(call.body, "coin"), crystal = Int(call.body, "crystalAmount");
    int64_t xpAdded = std::clamp<int64_t>(Int(call.body, "xpAdded"), 0, 10000);

    std::vector<int64_t> cardNeed = call.config.IntList("unitLvlCardNeed_" + rarity);
    // The card list also sets the top level. With an empty list there is no such limit.
    if (!cardNeed.empty() && levelIndex >= static_cast<int64_t>(cardNeed.size())) return Refused("maxLevel");
    std::vector<int64_t> coinNeed = call.config.IntList("unitLvlCoin_" + rarity);
    // Crystals are asked only of "Legendary" units; other rarities go on with an empty list.
    std::vector<int64_t> crystalNeed =
        rarity == "Legendary" ? call.config.IntList("unitLvlCrystalNeed_Legendary") : std::vector<int64_t>{};
    // Negative amounts are refused on their own, whatever the configured needs are, since
    // subtracting one would raise the balance.
    if (card < ConfigView::PickIndex(cardNeed, levelIndex + 1) || coin < ConfigView::PickIndex(coinNeed, levelIndex + 1) ||
        crystal < ConfigView::PickIndex(crystalNeed, levelIndex + 1) || card < 0 || coin < 0 || crystal < 0)
        return Refused("notValid");
    if (Int(*unit, "card") < card || Int(profile, "coin") < coin || Int(profile, "crystal") < crystal)
        return Refused("notValid");

    (*unit)["lvl"] = levelIndex + 2;
    (*unit)["card"] = Int(*unit, "card") - card;
    // Takes the amount the body named, even above the need: with 20 held, a need of 10 and 12
    // named, 8 remain. The cards and crystals work the same way.
    profile["coin"] = Int(profile, "coin") - coin;
    profile["crystal"] = Int(profile, "crystal") - crystal;
    profile["xp"] = Int(profile, "xp") + xpAdded;
    rules::ApplyQuestDeltas(call.me(), Member(call.body, "questIdList"));
    call.changed = true;
    return Reply::Ok();
}

Reply ChangeActiveDeck(Backend&, Call& call) {
    Json& profile = call.me().profile();
    int64_t index = Int(call.body, "indexDeck", -1);
    // Decks are found by their own "index", not by position, so the active index names an existing
    // deck whenever this handler stores it.
    for (const Json& deck : profile["myDeck"])
        if (Int(deck, "index") == index) {
            profile["activeDeckIndex"] = index;
            call.changed = true;
            return Reply::Ok();
        }
    return Refused("notValid");
}

// The whole body is the deck: {"index", "allDeck": [{"index", "unit"}]} of owned, distinct units.
Reply ChangeDeck(Backend&, Call& call) {
    Json& profile = call.me().profile();
    int64_t index = Int(call.body, "index", -1);
    const Json& slots = Arr(call.body, "allDeck");
    // A deck has 1 to 5 units; a missing or empty "allDeck" is refused here.
    if (slots.empty() || slots.size() > 5) return Refused("notValid");
    // The deck is rebuilt from the two known fields, so anything else the body puts in a slot is
    // not stored.
    Json allDeck = Json::array();
    std::set<std::string> seen;
    for (const Json& slot : slots) {
        std::string unit = Str(slot, "unit");
        // insert().second is false for a unit already seen, which refuses duplicates.
        if (!FindUnit(profile, unit) || !seen.insert(unit).second) return Refused("notValid");
        allDeck.push_back({{"index", Int(slot, "index")}, {"unit", unit}});
    }
    // Reached only when all the slots are valid, so the old deck is replaced as a whole or not at
    // all. An unknown index creates no new deck.
    for (Json& deck : profile["myDeck"])
        if (Int(deck, "index") == index) {
            deck["allDeck"] = allDeck;
            call.changed = true;
            return Reply::Ok();
        }
    return Refused("notValid");
}

Reply ChangeDeckSticker(Backend&, Call& call) {
    Json& profile = call.me().profile();
    const Json& stickers = Arr(call.body, "myDeckStickers");
    // Exactly four stickers, each a string and owned. Unlike deck units, they need not differ from
    // one another.
    if (stickers.size() != 4) return Refused("notValid");
    for (const Json& s : stickers)
        if (!s.is_string() || !OwnsSticker(profile, s.get<std::string>())) return Refused("notValid");
    // Stored as sent and in the same order, replacing the earlier four.
    profile["myDeckStickers"] = stickers;
    call.changed = true;
    return Reply::Ok();
}

}  // namespace

void AddProfileFunctions(Backend& backend) {
    backend.AddFunction("addHero", AddHero);
    backend.AddFunction("lvlUpHero", LvlUpHero);
    backend.AddFunction("changeHero", ChangeHero);
    backend.AddFunction("userLevelUp", UserLevelUp);
    backend.AddFunction("updateSwordCup", UpdateSwordCup);
    backend.AddFunction("addCardToUnit", AddCardToUnit);
    backend.AddFunction("lvlUpUnit", LvlUpUnit);
    backend.AddFunction("changeActiveDeck", ChangeActiveDeck);
    backend.AddFunction("changeDeck", ChangeDeck);
    backend.AddFunction("changeDeckSticker", ChangeDeckSticker);
}

}  // namespace standin::functions
