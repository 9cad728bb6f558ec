#pragma once
// One text of a message key in one language.
#include <string>

namespace game {

struct LanguageText {
    std::string Lan;  // language code ("fa", "en")
    std::string text;
};

}  // namespace game
