#pragma once
// One message key of the key text table with its texts, in asset order.
#include <string>
#include <vector>

#include "shell/LanguageText.h"

namespace game {

struct LanguageKey {
    std::string key;
    std::vector<LanguageText> txt;
};

}  // namespace game
