#pragma once
// A label that fills itself from the key text table: its text is the text of `Key`, and its font
// sizes those of its style in the current language. It registers with the table when it starts,
// so a change of language refills it.
#include <string>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "shell/FontStyleName.h"

namespace engine::ui {
class Label;
}

namespace game {

class OrvexMultiLanguageClient : public engine::Behaviour {
public:
    // Registers with the scene's table; fills the label at once when AutoSync is set.
    void Start() override;
    // The label's text becomes the key's text (when Key is set); with a style that the table has
    // for the current language, its font size, largest and smallest auto-size follow it.
    void StartSync();

    bool SyncFont = true;
    bool SyncAlighment = false;
    bool isBold = false;
    std::string Key;
    FontStyleName MyFontStyle = FontStyleName::none;
    bool AutoSync = true;
    // The label on this object, taken by StartSync.
    engine::Ref<engine::ui::Label> src;
};

}  // namespace game
