#pragma once
// Desktop stand-in for the store intents: records every link it was asked to open (tests read
// them) and opens nothing. Main thread only.
#include <string>
#include <vector>

#include "engine/platform/IStoreIntents.h"

namespace engine {

// Recording store-intent stand-in for desktop runs and tests.
class DesktopStoreIntents final : public IStoreIntents {
public:
    // One opened link, with the package it was limited to.
    struct Opened {
        std::string url;
        std::string package;  // empty for OpenUrl
    };

    bool OpenUrl(const std::string& url, std::string* error = nullptr) override;
    bool OpenStorePage(const std::string& link, const std::string& storePackage, std::string* error = nullptr) override;

    const std::vector<Opened>& opened() const { return opened_; }

private:
    std::vector<Opened> opened_;
};

}  // namespace engine
