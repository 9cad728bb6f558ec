/*
 * Loads the default configuration and walks every place in it that holds prizes, calling a visitor
 * with the node and a description of where it sits. ForEachPrize goes through single prize lines,
 * mostly by way of EachLine, while ForEachBundle passes whole bundles. Both work out the lowest
 * arena for a place, which is 1 unless the position in the arena road, the season league or the
 * tournament page says otherwise. They keep no state between calls and check nothing themselves;
 * judging a node is left to the visitor.
 */
#include "backend/RemoteConfigAsset.h"

#include <vector>

#include "data/EnumText.h"
#include "engine/Assets.h"
#include "shop/ShopSKU.h"

namespace remote_config_test {

std::optional<engine::Json> LoadDefaultConfig(std::string* error) {
    return engine::Assets::LoadJson("config/RemoteConfig.json", error);
}

namespace {

// Adds the index to the place text, so the first prize of a step is reported as "arena 3 step
// 1[0]". The arena is passed on unchanged, and an empty list visits nothing.
void EachLine(const engine::Json& list, const Place& place, const Visit& visit) {
    for (size_t i = 0; i < list.size(); ++i) visit(list[i], {place.where + "[" + std::to_string(i) + "]", place.arena});
}

}  // namespace

void ForEachPrize(const engine::Json& config, const Visit& visit) {
    const engine::Json& road = config["arenaV3"];
    const engine::Json& arenas = road["arenaSteps"];
    // With two steps in arena 1 and one in arena 2 this becomes {1, 1, 2}, so the third league
    // step belongs to arena 2.
    std::vector<int> arenaOfRewardStep;  // the k-th league step stands beside the k-th reward step
    for (size_t a = 0; a < arenas.size(); ++a) {
        // Arenas are counted from 1 by their position in the list; their own index member is not
        // read.
        const int arena = static_cast<int>(a) + 1;
        const engine::Json& steps = arenas[a]["step"];
        for (size_t s = 0; s < steps.size(); ++s) {
            EachLine(steps[s]["prizes"], {"arena " + std::to_string(arena) + " step " + std::to_string(s + 1), arena}, visit);
            arenaOfRewardStep.push_back(arena);
        }
    }
    const engine::Json& beside = road["leagueSteps"];
    for (size_t k = 0; k < beside.size(); ++k) {
        // League steps beyond the last reward step fall back to the last arena, which keeps the
        // lookup inside the vector.
        const int arena = k < arenaOfRewardStep.size() ? arenaOfRewardStep[k] : static_cast<int>(arenas.size());
        EachLine(beside[k]["prizes"], {"arena league step " + std::to_string(k + 1), arena}, visit);
    }
    // Season leagues follow the end of the arena road.
    const int lastArena = static_cast<int>(arenas.size());
    // A player reaches these leagues only with the whole road behind them, so the number of arenas
    // serves as the lowest arena.
    for (const engine::Json& league : config["leagueV2"]["league"].values())
        EachLine(league["enterPrize"], {"league " + league["index"].Dump() + " entry", lastArena}, visit);
    for (const engine::Json& step : config["leagueV2"]["steps"].values())
        EachLine(step["prizes"], {"league step " + step["index"].Dump(), lastArena}, visit);
    // Quests are open from the start, hence arena 1. Both quest lists are walked, and the key in
    // the text tells equal ids apart.
    for (const char* key : {"QuestV3", "QuestDesignV2"})
        for (const engine::Json& design : config[key].values())
            EachLine(design["prizes"], {std::string(key) + " id " + design["id"].Dump(), 1}, visit);
    const engine::Json& sets = config["questDifficultyPrize"];
    for (size_t i = 0; i < sets.size(); ++i)
        EachLine(sets[i]["prizes"], {"questDifficultyPrize " + std::to_string(i), 1}, visit);
    for (const engine::Json& day : config["battlePass"]["days"].values())
        for (const engine::Json& step : day.values()) {
            const std::string n = "season pass step " + step["index"].Dump();
            // Each cell is one prize and not a list, so it goes to the visitor directly and its
            // text gets no index.
            visit(step["prize"]["Free"], {n + " free", 1});
            visit(step["prize"]["Premium"], {n + " premium", 1});
            visit(step["x2prize"], {n + " doubled", 1});
        }
    const engine::Json& invited = config["InvitedSystem"];
    EachLine(invited["InvitationCollectionHasReward"]["prizes"], {"invitation top reward", 1}, visit);
    // A list of roads, each itself a list of steps; both are counted from 0 in the text.
    const engine::Json& roads = invited["awardedProgress"];
    for (size_t r = 0; r < roads.size(); ++r)
        for (size_t s = 0; s < roads[r].size(); ++s)
            EachLine(roads[r][s]["prizes"], {"invitation road " + std::to_string(r) + " step " + std::to_string(s), 1}, visit);
}

void ForEachBundle(const engine::Json& config, const Visit& visit) {
    for (const engine::Json& chest : config["chestDataV3"].values())
        visit(chest["prize"], {"chest " + chest["chestType"].Text(), 1});
    // Shop entries sit at the top level among all other settings and are recognised only by a key
    // that names a ShopSKU member. The same index is used for keys and values, so the two lists
    // must run in parallel.
    for (size_t i = 0; i < config.keys().size(); ++i)
        if (game::EnumText::FindMember<game::ShopSKU>(config.keys()[i]))
            visit(config.values()[i]["Extradata"], {"shop entry " + config.keys()[i], 1});
    // Both offer lists are walked, and offers are named by position, as in "RemoteOffer[0]".
    for (const char* key : {"RemoteOffer", "RemoteOfferV2"}) {
        const engine::Json& list = config[key];
        for (size_t i = 0; i < list.size(); ++i)
            visit(list[i]["Extradata"], {std::string(key) + "[" + std::to_string(i) + "]", 1});
    }
    for (const engine::Json& offer : config["OfferSystemDataV4"].values())
        visit(offer["content"], {"card offer " + offer["name"].Text(), 1});
    for (const engine::Json& page : config["TournamentClassic"].values()) {
        const engine::Json& steps = page["prize"];
        // The page names its own arena; a fractional number would be cut to its whole part.
        const int arena = static_cast<int>(page["arenaLevel"].AsDouble());
        // The position is the number of wins, so the first prize is the one for 0 wins.
        for (size_t k = 0; k < steps.size(); ++k)
            visit(steps[k], {"tournament page " + page["index"].Dump() + " at " + std::to_string(k) + " wins", arena});
    }
}

}  // namespace remote_config_test
