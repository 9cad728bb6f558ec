/*
 * Copies a key's text and its style's font sizes from the scene's table into the label on the same
 * object. Start registers first and then syncs, so later language changes can reach this component
 * even when AutoSync is off.
 */
#include "shell/OrvexMultiLanguageClient.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Label.h"
#include "shell/OrvexMultiLanguage.h"

namespace game {

void OrvexMultiLanguageClient::Start() {
    if (OrvexMultiLanguage* table = OrvexMultiLanguage::INS; table && table->LanguageCenter)
        table->LanguageCenter->Register(this);
    else
        engine::Log::Warning("OrvexMultiLanguageClient " + gameObject()->name() + ": no key text table in the scene");
    if (AutoSync) StartSync();
}

void OrvexMultiLanguageClient::StartSync() {
    src = gameObject()->GetComponent<engine::ui::Label>();
    engine::ui::Label* label = src.get();
    if (!label) return;
    // An empty key leaves the label's own text in place, while the style below still applies.
    if (!Key.empty()) label->SetText(Language::GetValue(Key));
    if (MyFontStyle == FontStyleName::none) return;
    OrvexMultiLanguage* table = OrvexMultiLanguage::INS;
    if (!table || !table->LanguageCenter) return;
    // A style the table does not have leaves all three sizes unchanged.
    if (auto style = table->LanguageCenter->GetFontStyle(MyFontStyle)) {
        label->SetFontSize(static_cast<float>(style->Font));
        label->SetFontSizeMax(static_cast<float>(style->Max));
        label->SetFontSizeMin(static_cast<float>(style->Min));
    }
}

}  // namespace game
