#pragma once
// The system clipboard through SDL; needs SDL's video part running (the window installs it while
// it is open).
#include <string>

#include "engine/platform/IClipboard.h"

namespace engine {

// SDL face of the system clipboard.
class SdlClipboard final : public IClipboard {
public:
    // A failure is logged; the clipboard keeps what it held.
    void Copy(const std::string& text) override;
    std::string Text() const override;
};

}  // namespace engine
