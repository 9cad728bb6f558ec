/*
 * Keeps the locales, the selection, the loaded tables and the listeners in one shared state and
 * answers text lookups from it. The locale list and each table are read on first use and then
 * kept, so later lookups touch no file. A lookup goes from the selected locale to its table, then
 * to the entry, then through Format when there are arguments. Missing files and entries are not
 * errors for the caller: they end in default locales, an empty table or the key itself.
 */
#include "engine/ui/Localization.h"

#include <map>
#include <memory>
#include <optional>

#include "engine/Assets.h"
#include "engine/Log.h"
#include "engine/ui/UiEvent.h"

namespace engine::ui {

namespace {

struct State {
    // Unset until first asked for, which is what triggers the read; an empty list set by code
    // counts as set and is not read over.
    std::optional<std::vector<Locale>> locales;
    std::string selected;
    // Tells a real selection from the default, so that until one is made the answer follows the
    // first available locale, even if the list is replaced.
    bool selectedSet = false;
    std::map<std::string, StringTable, std::less<>> tables;  // "<table>.<locale>"
    UiEvent<const std::string&> changed;
    bool ready = true;
};

State& S() {
    static State s;
    return s;
}

// Table names and locale codes become file names: letters, digits, '_' and '-' only.
bool SafeName(std::string_view s) {
    if (s.empty() || s.size() > 64) return false;
    for (char c : s) {
        bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
        if (!ok) return false;
    }
    return true;
}

std::vector<Locale> LoadLocales() {
    std::vector<Locale> out;
    std::string error;
    std::optional<Json> doc = Assets::LoadJson("localization/locales.json", &error);
    if (doc) {
        const Json& list = (*doc)["locales"];
        for (size_t i = 0; i < list.size(); ++i) {
            const Json& item = list[i];
            const Json& code = item["code"];
            // The code later becomes part of a table's file name, so one that fails the check
            // could never load a table.
            if (!code.IsString() || !SafeName(code.Text())) {
                Log::Warning("localization/locales.json: a locale without a usable code was skipped");
                continue;
            }
            const Json& name = item["name"];
            out.push_back({code.Text(), name.IsString() ? name.Text() : code.Text()});
        }
    } else {
        Log::Warning("locales not read (" + error + "); using fa and en");
    }
    // Covers a file that could not be read as well as one that held no usable locale, so a loaded
    // list has at least one entry.
    if (out.empty()) out = {{"fa", "فارسی"}, {"en", "English"}};
    return out;
}

}  // namespace

const std::vector<Locale>& Localization::AvailableLocales() {
    State& s = S();
    if (!s.locales) s.locales = LoadLocales();
    return *s.locales;
}

// The selection is left alone, so a selected code that the new list lacks stays selected and its
// index becomes -1.
void Localization::SetAvailableLocales(std::vector<Locale> locales) { S().locales = std::move(locales); }

std::string Localization::SelectedLocale() {
    State& s = S();
    if (s.selectedSet) return s.selected;
    const auto& all = AvailableLocales();
    return all.empty() ? std::string() : all.front().code;
}

int Localization::SelectedLocaleIndex() {
    std::string code = SelectedLocale();
    const auto& all = AvailableLocales();
    for (size_t i = 0; i < all.size(); ++i)
        if (all[i].code == code) return static_cast<int>(i);
    return -1;
}

bool Localization::SelectLocale(std::string_view code) {
    const auto& all = AvailableLocales();
    for (const Locale& l : all) {
        if (l.code != code) continue;
        State& s = S();
        std::string before = SelectedLocale();
        s.selected = l.code;
        s.selectedSet = true;
        // The state is written first, so a listener that looks up a text already gets the new
        // locale. Selecting the locale that was in effect by default records the choice but calls
        // no one.
        if (before != s.selected) s.changed.Invoke(s.selected);
        return true;
    }
    return false;
}

bool Localization::SelectLocaleIndex(int index) {
    const auto& all = AvailableLocales();
    if (index < 0 || index >= static_cast<int>(all.size())) return false;
    return SelectLocale(all[index].code);
}

uint64_t Localization::AddLocaleChangedListener(std::function<void(const std::string&)> listener) {
    return S().changed.AddListener(std::move(listener));
}

void Localization::RemoveLocaleChangedListener(uint64_t id) { S().changed.RemoveListener(id); }

bool Localization::IsRightToLeft(std::string_view code) {
    // Only the start of the code is compared, so a regional code such as "ar-EG" counts as well.
    for (std::string_view prefix : {"ar", "fa", "he", "ur"})
        if (code.substr(0, prefix.size()) == prefix) return true;
    return false;
}

const StringTable& Localization::GetTable(std::string_view table) { return GetTable(table, SelectedLocale()); }

// The returned reference stays valid while other tables load, since map nodes do not move.
// SetTable on the same key changes the contents behind it, and Reset ends its life.
const StringTable& Localization::GetTable(std::string_view table, std::string_view locale) {
    static const StringTable kEmpty;
    State& s = S();
    std::string key = std::string(table) + "." + std::string(locale);
    auto it = s.tables.find(key);
    if (it != s.tables.end()) return it->second;
    StringTable t;
    // Checked before the path is built, so no separator or dot from a name can reach it. The
    // shared empty table is returned without being stored, so each such call warns again.
    if (!SafeName(table) || !SafeName(locale)) {
        Log::Warning("localisation table name or locale not usable as a file name");
        return kEmpty;
    }
    std::string path = "localization/" + key + ".json";
    std::string error;
    std::optional<Json> doc = Assets::LoadJson(path, &error);
    if (!doc) {
        Log::Warning("localisation table " + key + " not read: " + error);
    } else if (int skipped = t.Load(*doc); skipped > 0) {
        Log::Warning("localisation table " + key + ": " + std::to_string(skipped) + " entries are not texts");
    }
    // A table that failed to load is stored too, empty, so its file is tried and warned about
    // once, until SetTable replaces it or Reset drops it.
    return s.tables.emplace(key, std::move(t)).first->second;
}

bool Localization::HasEntry(std::string_view table, std::string_view key) { return GetTable(table).Has(key); }

std::string Localization::GetString(std::string_view table, std::string_view key,
                                    const std::vector<std::string>& arguments) {
    const std::string* text = GetTable(table).Find(key);
    if (!text) return std::string(key);
    // Without arguments the text is returned as written, so doubled braces stay doubled; they
    // become single only through Format.
    return arguments.empty() ? *text : Format(*text, arguments);
}

void Localization::SetTable(std::string_view table, std::string_view locale, StringTable entries) {
    // Lookups search the stored tables first, so a table set here before its first use keeps its
    // file from being read.
    S().tables[std::string(table) + "." + std::string(locale)] = std::move(entries);
}

std::string Localization::Format(std::string_view pattern, const std::vector<std::string>& arguments) {
    std::string out;
    out.reserve(pattern.size());
    // One pass: the next '}' is found once and reused until the scan passes it, and a placeholder's
    // number is at most 6 digits, so no character is looked at more than a few times.
    size_t nextClose = 0;
    // With arguments "5" and "9", "{0:N2} of {1}" gives "5 of 9": at the first brace the number
    // ends at ':', the argument is written, and the scan jumps to the closing brace at index 5.
    for (size_t i = 0; i < pattern.size(); ++i) {
        char c = pattern[i];
        if (c == '{' && i + 1 < pattern.size() && pattern[i + 1] == '{') {
            out.push_back('{');
            ++i;
            continue;
        }
        if (c == '}' && i + 1 < pattern.size() && pattern[i + 1] == '}') {
            out.push_back('}');
            ++i;
            continue;
        }
        if (c == '{') {
            // Once no closing brace is left, the end marker is kept and the search is not repeated
            // for later opening braces.
            if (nextClose != std::string_view::npos && nextClose <= i) nextClose = pattern.find('}', i + 1);
            // "{N}", "{N:format}" or "{N,width}" with N of 1 to 6 digits naming an argument.
            size_t j = i + 1, index = 0;
            // The digit limit keeps the index at 999999 or less, so it cannot overflow; a seventh
            // digit fails the check for a terminator that follows.
            while (j < pattern.size() && j - i <= 6 && pattern[j] >= '0' && pattern[j] <= '9')
                index = index * 10 + static_cast<size_t>(pattern[j++] - '0');
            const bool number = j > i + 1 && j < pattern.size() &&
                                (pattern[j] == '}' || pattern[j] == ':' || pattern[j] == ',');
            if (number && nextClose != std::string_view::npos && index < arguments.size()) {
                out += arguments[index];
                i = nextClose;
                continue;
            }
        }
        // Rejected placeholders arrive here with the scan still on their opening brace, so with
        // two arguments "{7}" is copied character by character.
        out.push_back(c);
    }
    return out;
}

void Localization::Reset() {
    State& s = S();
    // Unset rather than emptied, so the next query reads the locale file again.
    s.locales.reset();
    s.selected.clear();
    s.selectedSet = false;
    s.tables.clear();
    s.changed.RemoveAllListeners();
    s.ready = true;
}

bool Localization::IsInitialized() { return S().ready; }

void Localization::SetInitialized(bool ready) { S().ready = ready; }

}  // namespace engine::ui
