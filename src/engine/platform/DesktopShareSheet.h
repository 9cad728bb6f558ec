#pragma once
// Desktop stand-in for the share sheet: records what would have been shared.
#include <string>
#include <vector>

#include "engine/platform/IShareSheet.h"

namespace engine {

// Recording share-sheet stand-in for desktop runs and tests.
class DesktopShareSheet final : public IShareSheet {
public:
    // One share: subject and text.
    struct Shared {
        std::string subject;
        std::string text;
    };

    void Share(const std::string& subject, const std::string& text) override;
    const std::vector<Shared>& shared() const { return shared_; }

private:
    std::vector<Shared> shared_;
};

}  // namespace engine
