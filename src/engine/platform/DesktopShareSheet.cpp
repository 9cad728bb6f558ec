// Records shares.
#include "engine/platform/DesktopShareSheet.h"

namespace engine {

// Appends each share in call order, keeping repeats and empty texts.
void DesktopShareSheet::Share(const std::string& subject, const std::string& text) { shared_.push_back({subject, text}); }

}  // namespace engine
