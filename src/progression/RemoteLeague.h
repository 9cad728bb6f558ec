#pragma once
// The season settings of the league, from the remote-configuration key "seasion": the season's
// number and name, its start, the next season's start, its length in days and its active flag.
#include <cstdint>
#include <string>

#include "data/JsonNode.h"

namespace game {

class RemoteLeague {
public:
    static constexpr const char* KEY = "seasion";

    RemoteLeague() = default;
    // {"id", "name", "startUnix", "nextSeasionUnix", "lenDay", "active"}; each missing member takes
    // its default.
    explicit RemoteLeague(const JsonNode& js);
    // The record from the current remote configuration (the defaults without one).
    static RemoteLeague FromConfig();

    int32_t Id = 0;
    std::string Name = "Thornwake";
    int32_t StartUnix = 0;
    int32_t NextSeasionUnix = 0;
    int32_t LenDay = 0;
    bool IsActive = false;
};

}  // namespace game
