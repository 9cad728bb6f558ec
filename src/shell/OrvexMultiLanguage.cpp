/*
 * Fills the scene's key text table at Awake, from the JSON text handed to the constructor or else
 * from the asset; loaded text is kept, so a later Init parses it again without loading.
 */
#include "shell/OrvexMultiLanguage.h"

#include "engine/Assets.h"
#include "engine/Log.h"

namespace game {

void OrvexMultiLanguage::Awake() {
    engine::RegisterInstance(INS, this);
    Init();
}

bool OrvexMultiLanguage::Init() {
    if (!LanguageCenter) LanguageCenter = std::make_shared<Language>();
    LanguageCenter->owner = this;
    if (languageSource.empty()) {
        std::string error;
        if (auto text = engine::Assets::LoadText(kAsset, &error))
            languageSource = std::move(*text);
        else
            engine::Log::Error("OrvexMultiLanguage: " + error);
    }
    if (!languageSource.empty()) LanguageCenter->FullLanguage(languageSource);
    return true;
}

}  // namespace game
