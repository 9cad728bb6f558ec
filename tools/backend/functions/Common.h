#pragma once
// Small helpers shared by the server functions.
#include <string>

#include "../Backend.h"
#include "../PrizeBudget.h"
#include "../Rules.h"

namespace standin::functions {

// Refusal with a failure status (the client treats anything but 200 as a failure).
inline Reply Refused(const std::string& word) { return Reply::Word(word, 409); }
inline Reply BadBody(const std::string& why) { return Reply::Error(400, why); }

// Checks rolled prize lines against a budget; on success grants them and marks the call changed.
// Returns false (and fills `reply` with a refusal) when they do not fit.
inline bool GrantWithin(Call& call, const PrizeBudget& budget, const Json& rolled, Reply& reply) {
    std::string why;
    if (!budget.Fits(rolled, &why)) {
        reply = Reply::Error(409, "notValid: " + why);
        return false;
    }
    rules::Grant(call.me(), rolled, call.config, call.now);
    call.changed = true;
    return true;
}

// True when `list` (a JSON array) holds the number.
inline bool Holds(const Json& list, int64_t n) {
    if (!list.is_array()) return false;
    for (const Json& v : list)
        if (ToInt(v, n + 1) == n) return true;
    return false;
}

// The page of "TournamentClassic" with that index (pages without one count 1, 2, 3 ...).
inline const Json* TournamentPage(const ConfigView& config, int64_t index) {
    const Json& pages = AsArray(config.Get("TournamentClassic"));
    for (size_t i = 0; i < pages.size(); ++i)
        if (Int(pages[i], "index", static_cast<int64_t>(i) + 1) == index) return &pages[i];
    return nullptr;
}

}  // namespace standin::functions
