/*
 * Loads three quest lists from JSON and answers lookups and prize draws over them. SetData fills
 * the lists through one tolerant reader. The lookups then scan them in store order, and GetQuest
 * is the one that also looks at the newcomer designs. Prize draws by difficulty remember the sets
 * handed out until ResetTakedPrize is called.
 */
#include "progression/NodeQuestData.h"

#include <algorithm>
#include <exception>
#include <string>

#include "data/EnumText.h"
#include "data/ExtensionMethods.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/Random.h"

namespace game {
namespace {

// Reads each element of the array with T's reader; an element that fails is logged and left out.
template <class T>
std::vector<std::shared_ptr<T>> ReadAll(const JsonNode& array, const char* key) {
    std::vector<std::shared_ptr<T>> out;
    // A missing or null node gives an empty list silently; another kind of value is logged first.
    if (!array.IsArray()) {
        if (array.Exists() && !array.IsNull()) engine::Log::Error(std::string(key) + ": not an array; nothing loaded");
        return out;
    }
    for (size_t i = 0; i < array.Count(); ++i) {
        // The try sits inside the loop so that one bad element costs only itself. Later designs
        // move up, so a position in the result can differ from the array index in the log.
        try {
            out.push_back(std::make_shared<T>(array[i]));
        } catch (const std::exception& e) {
            engine::Log::Error(std::string(key) + "[" + std::to_string(i) + "] left out: " + e.what());
        }
    }
    return out;
}

bool IsNewcomerMode() { return engine::PlayerPrefs::GetString("FirstQuest", "false") == "true"; }

}  // namespace

// The handed-out list is not cleared here. It holds pointers to the previous sets, which match
// none of the newly built ones, so after a reload every new set counts as unused.
void NodeQuestData::SetData(const JsonNode& designs, const JsonNode& prizes, const JsonNode& newcomer) {
    Data = ReadAll<QuestDesing>(designs, "QuestV3");
    prizeCollection = ReadAll<DifficultyPrize>(prizes, "questDifficultyPrize");
    DesingData = ReadAll<QuestDesing>(newcomer, "QuestDesignV2");
}

NodeQuestData::Design NodeQuestData::GetQuest(int32_t id) const {
    auto first = [id](const std::vector<Design>& list) -> Design {
        for (const Design& d : list)
            if (d->CheckId(id)) return d;
        return nullptr;
    };
    // The mode is read from the preferences on each call, so the same id can give another design
    // once the flag changes.
    if (IsNewcomerMode())
        if (Design d = first(DesingData)) return d;
    return first(Data);
}

std::vector<NodeQuestData::Design> NodeQuestData::GetQuestPack(QuestType type, int32_t pack) const {
    std::vector<Design> out;
    for (const Design& d : Data)
        if (d->CheckIdPack(type, pack)) out.push_back(d);
    // The removal touches the returned list only; Data keeps the design.
    if (pack == 3) {
        auto it = std::find_if(out.begin(), out.end(), [](const Design& d) { return d->CheckId(17); });
        if (it != out.end()) out.erase(it);
    }
    return out;
}

std::vector<int32_t> NodeQuestData::GetQuestId(QuestType type, int32_t pack) const {
    std::vector<int32_t> ids;
    for (const Design& d : Data)
        if (d->CheckIdPack(type, pack)) ids.push_back(d->Id);
    return ids;
}

int32_t NodeQuestData::GetQuestId(QuestVar goal) const {
    for (const Design& d : Data)
        if (d->CheckVar(goal)) return d->Id;
    return -1;
}

// Ids outside the pack do not matter: with ids {9, 2, 5}, a pack of {2, 9} is full and a pack of
// {2, 4} is not. The caller's list stays sorted afterwards, since binary_search needs that order.
bool NodeQuestData::IsFullPack(QuestType type, std::vector<int32_t>& ids, int32_t pack) const {
    std::sort(ids.begin(), ids.end());
    const std::vector<int32_t> packIds = GetQuestId(type, pack);
    // all_of is true for an empty range, so without this test an unknown pack would count as full.
    if (packIds.empty()) return false;
    return std::all_of(packIds.begin(), packIds.end(),
                       [&ids](int32_t id) { return std::binary_search(ids.begin(), ids.end(), id); });
}

std::optional<std::vector<Prize>> NodeQuestData::GetPrize(Difficulty difficulty) {
    std::vector<std::shared_ptr<DifficultyPrize>> unused, all;
    for (const auto& set : prizeCollection) {
        if (!set->IsDifficulty(difficulty)) continue;
        all.push_back(set);
        if (std::find(takedPrizeCollection.begin(), takedPrizeCollection.end(), set) == takedPrizeCollection.end())
            unused.push_back(set);
    }
    if (all.empty()) {
        engine::Log::Error("questDifficultyPrize: no prize set for " + EnumText::Name(difficulty));
        return std::nullopt;
    }
    // With sets A, B and C and A handed out, the pool is B and C. Once all three are out, the pool
    // is the full list again and the handed-out list gains repeats, which the search tolerates.
    const auto& pool = unused.empty() ? all : unused;
    const auto& set = pool[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(pool.size())))];
    takedPrizeCollection.push_back(set);
    return set->GetPrize();
}

// Does not mark the set as handed out, so later draws by difficulty are unaffected.
std::vector<Prize> NodeQuestData::GetPrize(int32_t index) const {
    if (prizeCollection.empty()) return {};
    return ExtensionMethods::Pick(prizeCollection, index)->GetPrize();
}

}  // namespace game
