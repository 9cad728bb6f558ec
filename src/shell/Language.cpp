/*
 * Parses the key text table into a list and answers lookups through an index of positions by key.
 * AddKey grows both together, and the positions stay valid because entries are only appended. The
 * lookups by key share Find and differ in the language and the fallback they pass. A change of
 * language stores the new code before the labels sync, so they read the new texts.
 */
#include "shell/Language.h"

#include <algorithm>

#include "data/ExtensionMethods.h"
#include "data/JsonNode.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "shell/OrvexMultiLanguage.h"
#include "shell/OrvexMultiLanguageClient.h"

namespace game {

bool Language::FullLanguage(std::string_view json) {
    // Cleared first, so a failed load also takes back the mark of an earlier one, although that
    // table's entries stay.
    isAddFullLanguage = false;
    std::string error;
    auto parsed = engine::Json::Parse(json, &error);
    if (!parsed || !parsed->IsArray()) {
        engine::Log::Error("Language: the key text table is no JSON array" + (error.empty() ? "" : ": " + error));
        return false;
    }
    JsonNode list(*parsed);
    for (size_t i = 0; i < list.Count(); ++i) {
        JsonNode element = list[i];
        if (!element.IsObject()) continue;
        LanguageKey entry;
        entry.key = ExtensionMethods::GetJsonValue(element["Key"], "");
        JsonNode texts = element["Text"];
        for (size_t t = 0; t < texts.Count(); ++t) {
            JsonNode text = texts[t];
            if (!text.IsObject()) continue;
            entry.txt.push_back({ExtensionMethods::GetJsonValue(text["Lan"], ""),
                                 ExtensionMethods::GetJsonValue(text["txt"], "")});
        }
        AddKey(std::move(entry));
    }
    isAddFullLanguage = true;
    return true;
}

void Language::AddKey(LanguageKey entry) {
    // The size before the push is the position the entry is about to get. The key is read here,
    // before the entry is moved from.
    index_[entry.key].push_back(static_cast<uint32_t>(keys_.size()));
    keys_.push_back(std::move(entry));
}

bool Language::DebugLines() const {
    if (!owner) owner = OrvexMultiLanguage::INS;
    return owner && owner->isDebugMode;
}

// With entries {fa: a, en: b} and then {fa: c} under one key, fa gives c and en gives b: an entry
// without the language leaves the earlier result. Within one entry the first text of a language
// counts.
std::string Language::Find(std::string_view key, std::string_view language, std::string start) const {
    auto it = index_.find(key);
    if (it == index_.end()) return start;
    const bool debug = DebugLines();
    const std::string count = std::to_string(keys_.size());
    for (uint32_t position : it->second) {
        const LanguageKey& entry = keys_[position];
        if (debug) {
            engine::Log::Debug("Key Find Counts => " + count);
            engine::Log::Debug("Key Find Text Counts => " + std::to_string(entry.txt.size()));
        }
        auto text = std::find_if(entry.txt.begin(), entry.txt.end(),
                                 [&](const LanguageText& t) { return t.Lan == language; });
        if (text == entry.txt.end()) continue;
        start = text->text;
        if (debug) {
            engine::Log::Debug("Key Find Text => " + count);
            engine::Log::Debug("CurrentLanguage => " + CurrentLanguage);
        }
    }
    return start;
}

std::string Language::GetKey(std::string_view key) const { return Find(key, CurrentLanguage, std::string(key)); }

std::string Language::GetKey(std::string_view key, std::string_view secondKey) const {
    std::string text = GetKey(key);
    // A missing key answers itself, so secondKey comes into play when the stored text is empty, or
    // when key itself is.
    return text.empty() ? GetKey(secondKey) : text;
}

std::string Language::GetValue(std::string_view key) {
    OrvexMultiLanguage* table = OrvexMultiLanguage::INS;
    return table && table->LanguageCenter ? table->LanguageCenter->GetKey(key) : std::string(key);
}

std::string Language::GetKeyForLanguage(std::string_view key, std::string_view language) const {
    return Find(key, language, std::string());
}

std::optional<std::string> Language::GetFontForLanguage(std::string_view language) const {
    for (const LanguageFont& font : Fonts)
        if (font.language == language) return font.SrcFont;
    return std::nullopt;
}

std::optional<OrvexFontStyle> Language::GetFontStyle(FontStyleName style) const {
    // Walking backwards lets the last match win, while the font lookup above takes the first.
    for (auto it = FontStyles.rbegin(); it != FontStyles.rend(); ++it)
        if (it->language == CurrentLanguage && it->type == style) return *it;
    return std::nullopt;
}

void Language::ChengLanguage(std::string code) {
    CurrentLanguage = std::move(code);
    engine::PlayerPrefs::SetString("OrvexMultiLanguage", CurrentLanguage);
    // Destroyed labels leave the list; a label that registers while the others refill waits for
    // the next change (it filled itself when it started).
    std::erase_if(AllClient, [](const engine::Ref<OrvexMultiLanguageClient>& c) { return !c; });
    // Indexing up to a fixed count stays valid if a sync registers a label and the vector
    // reallocates; iterators would not.
    const size_t count = AllClient.size();
    for (size_t i = 0; i < count; ++i)
        if (OrvexMultiLanguageClient* client = AllClient[i].get()) client->StartSync();
}

void Language::Register(OrvexMultiLanguageClient* client) {
    // A client registered twice is listed twice and synced twice per change.
    if (client) AllClient.emplace_back(client);
}

}  // namespace game
