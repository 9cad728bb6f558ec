#pragma once
// The fonts and text anchor the key text table names for one language. Scene data: no label
// applies them (labels draw with the engine's font set).
#include <string>

#include "engine/ui/TextAnchor.h"

namespace game {

struct LanguageFont {
    std::string language;
    std::string SrcFont;   // font asset names
    std::string BoldFont;
    engine::ui::TextAnchor Alighmrnt = engine::ui::TextAnchor::MiddleRight;
};

}  // namespace game
