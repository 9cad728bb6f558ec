#pragma once
// The language drop-down of the settings screen: its options are the available locales in the
// platform's order; choosing one selects that locale and keeps it under "SelectedLanguage".
#include <cstdint>

#include "engine/Behaviour.h"
#include "engine/Object.h"

namespace engine::ui {
class Dropdown;
}

namespace game {

class LanguageSwitcher : public engine::Behaviour {
public:
    // Takes the drop-down on this object when none is set, fills its options with the locales'
    // names when it has none, listens to it and shows the selected locale.
    void Start() override;
    void OnDestroy() override;

    // The drop-down's value becomes the selected locale's place among the available ones.
    void ShowLanguage();
    // Selects the locale at the drop-down's value, stores its code under "SelectedLanguage" and
    // saves the preferences, then ShowLanguage().
    void ChangeLanguage();

    engine::Ref<engine::ui::Dropdown> dropdown;

private:
    uint64_t listener_ = 0;
};

}  // namespace game
