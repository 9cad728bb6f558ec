#pragma once
// The key text table: message keys with their texts per language code, read from a JSON asset.
// A lookup answers the text of a key in the current language; when a key occurs several times the
// last entry that has a text in that language wins, and a key without such a text answers itself.
// The table also keeps the labels that fill themselves from it, so a change of language refills
// them. Main thread only.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/Object.h"
#include "shell/FontStyleName.h"
#include "shell/LanguageFont.h"
#include "shell/LanguageKey.h"
#include "shell/OrvexFontStyle.h"

namespace game {

class OrvexMultiLanguage;
class OrvexMultiLanguageClient;

class Language {
public:
    // ---- Reading ----
    // Appends the entries of a JSON array [{"Key": key, "Text": [{"Lan": code, "txt": text}]}]
    // after the keys already there. Elements that are not objects are skipped; a missing member
    // reads as the empty text. False (logged, table unchanged, not marked complete) when the text
    // is no JSON array.
    bool FullLanguage(std::string_view json);
    // Appends one entry.
    void AddKey(LanguageKey entry);
    // Every entry in asset order.
    const std::vector<LanguageKey>& keys() const { return keys_; }

    // ---- Lookups ----
    // The text of key in CurrentLanguage, or key itself.
    std::string GetKey(std::string_view key) const;
    // GetKey(key); when that is the empty text, GetKey(secondKey).
    std::string GetKey(std::string_view key, std::string_view secondKey) const;
    // GetKey on the scene's table (OrvexMultiLanguage::INS); key itself when the scene has none.
    static std::string GetValue(std::string_view key);
    // The text of key in the given language, or the empty text (not the key).
    std::string GetKeyForLanguage(std::string_view key, std::string_view language) const;
    // SrcFont of the first font set of the language, or none.
    std::optional<std::string> GetFontForLanguage(std::string_view language) const;
    // The last style of CurrentLanguage with that type, or none.
    std::optional<OrvexFontStyle> GetFontStyle(FontStyleName style) const;

    // Sets CurrentLanguage, stores it under the preferences key "OrvexMultiLanguage" and refills
    // every registered label that still exists, in registration order.
    void ChengLanguage(std::string code);
    // Adds a label that refills itself on a change of language.
    void Register(OrvexMultiLanguageClient* client);

    std::vector<LanguageFont> Fonts;
    std::vector<OrvexFontStyle> FontStyles;
    // The registered labels, held weakly: destroyed ones are skipped.
    std::vector<engine::Ref<OrvexMultiLanguageClient>> AllClient;
    bool isAddFullLanguage = false;
    std::string CurrentLanguage = "fa";
    // The owning component, whose debug switch turns on the lookup log lines; taken from the
    // scene's table on the first lookup when unset.
    mutable engine::Ref<OrvexMultiLanguage> owner;

private:
    // The result starts as `start`; every entry of key with a text in `language` replaces it.
    std::string Find(std::string_view key, std::string_view language, std::string start) const;
    bool DebugLines() const;

    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    std::vector<LanguageKey> keys_;
    // The positions of each key's entries in keys_, in order: the same answers as a walk of the
    // whole list without reading every entry.
    std::unordered_map<std::string, std::vector<uint32_t>, Hash, std::equal_to<>> index_;
};

}  // namespace game
