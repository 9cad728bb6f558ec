/*
 * Works out which segments the player belongs to and reports them when the server has not heard a
 * name yet. fullSegment stores the definitions in evaluation order and calls RefreshSegment, which
 * reduces the purchases to three figures, tests the definitions against them and rebuilds
 * AllMySegment. Update_Seg_DB then compares that list with the one kept in metaDataHndlr and sends
 * it if needed.
 */
#include "backend/metaData.h"

#include <algorithm>
#include <climits>
#include <utility>

#include "backend/OrvexBackEnd.h"
#include "backend/metaDataHndlr.h"
#include "backend/profile.h"
#include "engine/Log.h"
#include "shell/Authorization.h"

namespace game {
namespace {

// The purchases that count for Frequency and Monetary (letter case significant).
bool CountsForSegments(const std::string& sku) {
    // A sku containing "gem" counts, one containing only "Gem" does not; profile::GetEndTimeBuy,
    // which supplies Recency, ignores case.
    return sku.find("gem") != std::string::npos || sku.find("Starter") != std::string::npos ||
           sku.find("PackOffer") != std::string::npos;
}

// True, with the key's text, when a rule of a definition node names no Segment_Key.
bool HasUnknownKey(const JsonNode& definition, std::string* key) {
    const JsonNode rules = definition["ifs"];
    for (size_t i = 0; i < rules.Count(); ++i) {
        if (Segment_Rule::KeyOf(rules[i])) continue;
        *key = std::string(rules[i]["key"].Text());
        return true;
    }
    return false;
}

}  // namespace

profile* metaData::User() const { return Authorization::Instance ? &Authorization::Instance->user : nullptr; }

void metaData::fullSegment(const JsonNode& definitions) {
    SegmentConditions.clear();
    std::vector<Segment_Conditions> read;
    if (definitions.IsArray()) {
        for (size_t i = 0; i < definitions.Count(); ++i) {
            const JsonNode element = definitions[i];
            std::string key;
            if (!element.IsObject()) {
                engine::Log::Warning("SegmentConditions: element " + std::to_string(i) + " is not an object; dropped");
                continue;
            }
            // The whole definition goes, not just the rule: without that condition the segment
            // would admit players the rule excludes.
            if (HasUnknownKey(element, &key)) {
                engine::Log::Warning("SegmentConditions: \"" + std::string(element["segname"].Text()) +
                                     "\" has a rule on the unknown key \"" + key + "\"; dropped");
                continue;
            }
            read.emplace_back(element);
        }
    }
    // Index 0 first, then 1, 2 and 3, each in the order read; every other index behind them.
    for (int32_t bucket = 0; bucket <= 3; ++bucket)
        for (const Segment_Conditions& d : read)
            if (d.index == bucket) SegmentConditions.push_back(d);
    // Indexes read as 2, 7, 0, 1 end up as 0, 1, 2, 7.
    for (const Segment_Conditions& d : read)
        if (d.index < 0 || d.index > 3) SegmentConditions.push_back(d);
    // Runs even when no definition was read, so segments from an earlier configuration do not
    // linger in AllMySegment.
    RefreshSegment();
}

metaData::Figures metaData::FiguresOf(const profile* user) {
    Figures f;
    if (!user) return f;
    // Recency is 0 without a qualifying purchase, so a rule such as Recency < 7 also holds for a
    // player who never bought anything.
    f.Recency = user->GetEndTimeBuy();
    int64_t monetary = 0;
    for (const IAPData& purchase : user->buy_goods) {
        if (!CountsForSegments(purchase.Sku)) continue;
        ++f.Frequency;
        monetary += purchase.Price;
    }
    // Summed in 64 bits and clamped, so many large prices stop at the int32 limit instead of
    // wrapping round.
    f.Monetary = static_cast<int32_t>(std::clamp<int64_t>(monetary, INT32_MIN, INT32_MAX));
    return f;
}

// The first rule that fails ends the test; a definition without rules holds for everyone.
bool metaData::Holds(const Segment_Conditions& definition, const Figures& figures) {
    for (const Segment_Rule& rule : definition.ifs) {
        int32_t left = 0;
        switch (rule.key) {
            case Segment_Key::Recency: left = figures.Recency; break;
            case Segment_Key::Frequency: left = figures.Frequency; break;
            case Segment_Key::Monetary: left = figures.Monetary; break;
            default: continue;  // not evaluated: never excludes
        }
        if (!CheckCondition(left, rule.operation, rule.value)) return false;
    }
    return true;
}

void metaData::RefreshSegment() {
    const Figures figures = FiguresOf(User());
    AllMySegment.clear();
    // Groups in the order they got their first member, each with its members in order.
    std::vector<std::pair<std::string, std::vector<std::string>>> groups;
    for (const Segment_Conditions& definition : SegmentConditions) {
        if (!Holds(definition, figures)) continue;
        if (definition.group.empty()) {
            AllMySegment.push_back(definition.name);
            continue;
        }
        // A linear search keeps the groups in first-member order, which a sorted map would not: A
        // in group g, ungrouped B, then C in g give "B", "A/C".
        auto it = std::find_if(groups.begin(), groups.end(),
                               [&](const auto& g) { return g.first == definition.group; });
        if (it == groups.end()) it = groups.insert(groups.end(), {definition.group, {}});
        it->second.push_back(definition.name);
    }
    for (const auto& [group, members] : groups) {
        std::string joined;
        for (const std::string& member : members) joined += (joined.empty() ? "" : "/") + member;
        AllMySegment.push_back(std::move(joined));
    }

    // Must come before the labels below, or they would be part of the reported list.
    Update_Seg_DB();

    if (OrvexBackEnd* backend = OrvexBackEnd::Ins) {
        if (backend->DebugMode) AllMySegment.push_back("testDevice");
        if (backend->IsFirstSession) AllMySegment.push_back("newUser");
    }
}

void metaData::Update_Seg_DB() {
    metaDataHndlr* handler = metaDataHndlr::ins;
    const std::vector<std::string>* reported = handler ? &handler->currentServerSegmentCollection : nullptr;
    // Compares by membership, not by order or length: with A and B reported, a list of just A
    // counts as known. Without a handler nothing is known and a non-empty list is sent.
    const bool known = reported && std::all_of(AllMySegment.begin(), AllMySegment.end(), [&](const std::string& name) {
        return std::find(reported->begin(), reported->end(), name) != reported->end();
    });
    if (known || AllMySegment.empty()) {
        engine::Log::Debug("Run 'Update_Seg_DB' NotNeed.... ");
        return;
    }
    OrvexBackEnd* backend = OrvexBackEnd::Ins;
    if (!backend) {
        engine::Log::Warning("Update_Seg_DB: no backend client in the scene; not reported");
        return;
    }
    engine::Log::Debug("Run 'Update_Seg_DB'.... ");
    engine::Json body = engine::Json::MakeObject();
    body.Set("all_seg", GetListOfAllSegment());
    engine::Ref<metaDataHndlr> owner(handler);
    // The list is captured by copy because RefreshSegment appends its labels right after this
    // call. The handle is tested when the answer comes, as the handler may be gone by then. A
    // status other than 200 leaves the reported list alone, so the next refresh tries again.
    backend->RunPublicFunctinBackground("Update_Seg_DB", std::move(body),
                                        [owner, sent = AllMySegment](const engine::HttpResponse& response) {
                                            if (response.status != 200 || !owner) return;
                                            owner->currentServerSegmentCollection = sent;
                                        });
}

engine::Json metaData::GetListOfAllSegment() const {
    engine::Json list = engine::Json::MakeArray();
    for (const std::string& name : AllMySegment) list.push_back(name);
    return list;
}

// Matches whole names, so "A" does not find a grouped "A/C"; after a refresh the local labels
// match too.
bool metaData::in_segment(const std::vector<std::string>& names) const {
    for (const std::string& mine : AllMySegment)
        if (std::find(names.begin(), names.end(), mine) != names.end()) return true;
    return false;
}

bool metaData::CheckCondition(int32_t left, const std::string& operation, int32_t right) {
    if (operation == "==") return left == right;
    if (operation == ">") return left > right;
    if (operation == "<") return left < right;
    if (operation == ">=") return left >= right;
    if (operation == "<=") return left <= right;
    if (operation == "!=") return left != right;
    return false;
}

}  // namespace game
