#pragma once
// The scene's key text table: reads the table asset when it is created and answers message keys
// in the current language (Language::GetValue reaches it from anywhere).
#include <memory>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Instance.h"
#include "shell/Language.h"

namespace game {

class OrvexMultiLanguage : public engine::Behaviour {
public:
    static inline OrvexMultiLanguage* INS = nullptr;
    static constexpr const char* kAsset = "text/OrvexMultiLanguage.json";

    OrvexMultiLanguage() = default;
    // With the table's JSON text given (else the shipped asset is read).
    explicit OrvexMultiLanguage(std::string source) : languageSource(std::move(source)) {}

    // Registers the instance and reads the table (Init).
    void Awake() override;
    void OnDestroy() override { engine::ClearInstance(INS, this); }

    // Reads `languageSource` into LanguageCenter (the shipped asset when the source is empty);
    // a source that cannot be read is logged and leaves the table as it was. Returns true.
    bool Init();

    // The table; shared with the message box, which keeps it once it has looked it up.
    std::shared_ptr<Language> LanguageCenter = std::make_shared<Language>();
    // The table's JSON text; empty: read from kAsset.
    std::string languageSource;
    // Writes debug log lines for every lookup.
    bool isDebugMode = false;
};

}  // namespace game
