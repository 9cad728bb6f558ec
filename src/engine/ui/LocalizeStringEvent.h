#pragma once
// Binds a label to a localised string: the label shows the entry's text, and shows it again in
// the new language whenever the selected locale changes or the reference or its arguments do.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/ui/LocalizedString.h"
#include "engine/ui/UiEvent.h"

namespace engine::ui {

class Label;

class LocalizeStringEvent : public Behaviour {
public:
    LocalizeStringEvent() = default;
    LocalizeStringEvent(const LocalizeStringEvent& o);

    UiEvent<const std::string&> onUpdateString;

    void OnEnable() override;
    void OnDisable() override;

    const LocalizedString& StringReference() const { return reference_; }
    void SetStringReference(LocalizedString reference);
    void SetEntry(std::string table, std::string entry, std::vector<std::string> arguments = {});
    void SetArguments(std::vector<std::string> arguments);
    // Writes the current text to the label and the listeners.
    void RefreshString();

    // The label written (the one on this object when none is set).
    Label* target() const;
    void SetTarget(Label* label);

private:
    LocalizedString reference_;
    Ref<Label> target_;
    uint64_t listener_ = 0;
};

}  // namespace engine::ui
