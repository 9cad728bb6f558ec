#pragma once
// Headless stand-in for the system clipboard: keeps the texts copied, in order, and answers the
// last one as the clipboard's text.
#include <string>
#include <vector>

#include "engine/platform/IClipboard.h"

namespace engine {

// Recording clipboard stand-in for headless runs and tests.
class DesktopClipboard final : public IClipboard {
public:
    void Copy(const std::string& text) override { copied_.push_back(text); }
    std::string Text() const override { return copied_.empty() ? std::string() : copied_.back(); }
    // Every text copied, oldest first.
    const std::vector<std::string>& copied() const { return copied_; }

private:
    std::vector<std::string> copied_;
};

}  // namespace engine
