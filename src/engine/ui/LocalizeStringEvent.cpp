/*
 * Listens for locale changes only while enabled, and sends each change of reference, arguments,
 * target or locale through RefreshString, which writes the label first and then calls its own
 * listeners.
 */
#include "engine/ui/LocalizeStringEvent.h"

#include "engine/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"

namespace engine::ui {

// The listener id is not copied: it belongs to the source's registration, and the copy makes its
// own when enabled.
LocalizeStringEvent::LocalizeStringEvent(const LocalizeStringEvent& o)
    : Behaviour(o), onUpdateString(o.onUpdateString), reference_(o.reference_), target_(o.target_) {}

void LocalizeStringEvent::OnEnable() {
    if (!listener_) {
        // The callback holds a checked reference instead of a bare pointer, so it does nothing
        // once the component is gone.
        Ref<LocalizeStringEvent> me(this);
        listener_ = Localization::AddLocaleChangedListener([me](const std::string&) {
            if (LocalizeStringEvent* e = me.get()) e->RefreshString();
        });
    }
    // Catches up with any locale change that happened while the component was disabled.
    RefreshString();
}

void LocalizeStringEvent::OnDisable() {
    if (listener_) Localization::RemoveLocaleChangedListener(listener_);
    listener_ = 0;
}

void LocalizeStringEvent::SetStringReference(LocalizedString reference) {
    reference_ = std::move(reference);
    RefreshString();
}

void LocalizeStringEvent::SetEntry(std::string table, std::string entry, std::vector<std::string> arguments) {
    SetStringReference(LocalizedString(std::move(table), std::move(entry), std::move(arguments)));
}

void LocalizeStringEvent::SetArguments(std::vector<std::string> arguments) {
    reference_.SetArguments(std::move(arguments));
    RefreshString();
}

Label* LocalizeStringEvent::target() const {
    if (Label* l = target_.get()) return l;
    return gameObject() ? gameObject()->GetComponent<Label>() : nullptr;
}

void LocalizeStringEvent::SetTarget(Label* label) {
    target_ = label;
    RefreshString();
}

void LocalizeStringEvent::RefreshString() {
    // An empty reference leaves the label's present text in place and calls no listener.
    if (!gameObject() || reference_.IsEmpty()) return;
    std::string text = reference_.GetLocalizedString();
    if (Label* l = target()) l->SetText(text);
    onUpdateString.Invoke(text);
}

}  // namespace engine::ui
