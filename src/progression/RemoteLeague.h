#pragma once
// The league season settings from the remote configuration ("seasion"): the season number, its
// start, its length in days and the start of the next season. A plain value; each reader builds
// its own from the current configuration.
#include <cstdint>
#include <string>

#include "data/JsonNode.h"

namespace game {

class RemoteLeague {
public:
    // Every member at its default.
    RemoteLeague() = default;
    // Reads {"id", "name", "startUnix", "nextSeasionUnix", "lenDay", "active"}; a missing key (or a
    // node that is no object) leaves the default.
    explicit RemoteLeague(const JsonNode& js);
    // The settings of the running configuration; all defaults when it has no "seasion".
    static RemoteLeague FromConfig();

    // The season's end in unix seconds: StartUnix + LenDay days (the start itself for 0 days).
    int64_t EndUnix() const { return int64_t{StartUnix} + int64_t{LenDay} * 86400; }

    int32_t Id = 0;
    std::string Name = "Thornwake";  // read, not shown
    int32_t StartUnix = 0;
    int32_t NextSeasionUnix = 0;
    int32_t LenDay = 0;
    bool IsActive = false;  // read, not used
};

}  // namespace game
