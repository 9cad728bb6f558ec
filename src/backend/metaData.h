#pragma once
// The player's segments: the definitions of the remote configuration ("SegmentConditions") and
// the player's segment names, in order. The names prefix configuration keys, decide which A/B
// tests the player may join and travel as "Segment" in every server call.
#include <cstdint>
#include <string>
#include <vector>

#include "backend/Segment_Conditions.h"
#include "data/JsonNode.h"
#include "engine/Json.h"

namespace game {

class profile;

class metaData {
public:
    // ---- Definitions --------------------------------------------------------------------------
    // Loads the definitions from the "SegmentConditions" node (absent: none), puts them in
    // evaluation order (index 0, 1, 2, 3, then every other index as read) and computes the
    // segments. An element that is not an object, or has a rule whose "key" names no
    // Segment_Key, is dropped with a warning.
    void fullSegment(const JsonNode& definitions);

    // ---- Segments -----------------------------------------------------------------------------
    // Recomputes AllMySegment from the profile's purchases: the holding ungrouped names in order,
    // then one "A/B" name per group in the order groups got their first member; reports them
    // (Update_Seg_DB); then adds "testDevice" (backend debug switch) and
    // "newUser" (first session), which are never reported.
    void RefreshSegment();

    // Sends "Update_Seg_DB" {"all_seg": AllMySegment} unless every name was already reported
    // with success in this run (metaDataHndlr::currentServerSegmentCollection) or there are
    // none; a 200 answer makes the sent list the reported one.
    void Update_Seg_DB();

    // AllMySegment as a JSON array of strings, in order.
    engine::Json GetListOfAllSegment() const;
    // True when at least one of the player's segment names is in `names`.
    bool in_segment(const std::vector<std::string>& names) const;

    // left <op> right for "==", ">", "<", ">=", "<=", "!="; any other operation never holds.
    static bool CheckCondition(int32_t left, const std::string& operation, int32_t right);

    // The player profile the figures are read from (none outside a running app).
    profile* User() const;

    std::vector<Segment_Conditions> SegmentConditions;
    std::vector<std::string> AllMySegment;

private:
    struct Figures {
        int32_t Recency = 0;
        int32_t Frequency = 0;
        int32_t Monetary = 0;
    };
    static Figures FiguresOf(const profile* user);
    static bool Holds(const Segment_Conditions& definition, const Figures& figures);
};

}  // namespace game
