#pragma once
// What the attribution service reports about where this install came from.
#include <string>

namespace engine {

// An attribution report: its status and the advertisement it names.
struct AttributionInfo {
    std::string status;         // "ATTRIBUTED" once the install is attributed
    std::string acquisitionAd;  // the advertisement the install is attributed to
};

}  // namespace engine
