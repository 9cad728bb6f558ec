/*
 * Ties a drop-down to the locale selection by position: an option's index is used directly as the
 * locale's index. Start fills the list, subscribes and shows the current language; a later choice
 * runs ChangeLanguage, which selects, stores and shows again until OnDestroy ends the
 * subscription.
 */
#include "shell/LanguageSwitcher.h"

#include <string>
#include <vector>

#include "data/ExtensionMethodsUi.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Localization.h"

namespace game {

void LanguageSwitcher::Start() {
    if (!dropdown) dropdown = gameObject()->GetComponent<engine::ui::Dropdown>();
    engine::ui::Dropdown* list = dropdown.get();
    if (!list) return;
    // Options already present are kept, so they must stand in the order of the available locales.
    if (list->options().empty()) {
        std::vector<std::string> names;
        for (const engine::ui::Locale& locale : engine::ui::Localization::AvailableLocales()) names.push_back(locale.name);
        list->AddOptions(names);
    }
    listener_ = list->onValueChanged.AddListener([me = engine::Ref<LanguageSwitcher>(this)](int) {
        if (LanguageSwitcher* switcher = me.get()) switcher->ChangeLanguage();
    });
    ShowLanguage();
}

void LanguageSwitcher::OnDestroy() {
    if (engine::ui::Dropdown* list = dropdown.get(); list && listener_) list->onValueChanged.RemoveListener(listener_);
    listener_ = 0;
}

void LanguageSwitcher::ShowLanguage() {
    // Setting the value without notifying keeps this from raising onValueChanged, which would lead
    // back through ChangeLanguage to here.
    if (engine::ui::Dropdown* list = dropdown.get()) list->SetValueWithoutNotify(ExtensionMethods::GetCurrentLanguage());
}

void LanguageSwitcher::ChangeLanguage() {
    engine::ui::Dropdown* list = dropdown.get();
    if (!list) return;
    engine::ui::Localization::SelectLocaleIndex(list->value());
    engine::PlayerPrefs::SetString("SelectedLanguage", engine::ui::Localization::SelectedLocale());
    engine::PlayerPrefs::Save();
    ShowLanguage();
}

}  // namespace game
