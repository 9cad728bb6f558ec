#pragma once
// The localisation tables and the selected locale. Tables are JSON files under the assets
// folder, "localization/<table>.<locale>.json" (the game's shared table is "UI"); the available
// locales come from "localization/locales.json" ({"locales": [{"code": "fa", "name": "فارسی"}]}),
// in that order. A lookup answers the entry's text with its positional arguments ({0}, {1}) put
// in, or the key itself when the table has no such entry. Changing the locale tells every
// listener at once. Right-to-left locales are those whose code starts with "ar", "fa", "he" or
// "ur". Main thread only.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/StringTable.h"

namespace engine::ui {

struct Locale {
    std::string code;
    std::string name;
};

class Localization {
public:
    static const std::vector<Locale>& AvailableLocales();
    static void SetAvailableLocales(std::vector<Locale> locales);

    // The selected locale's code (the first available one until something is selected).
    static std::string SelectedLocale();
    // Selects an available locale; false (nothing changes) when the code is not available.
    static bool SelectLocale(std::string_view code);
    static bool SelectLocaleIndex(int index);
    // The selected locale's place among the available ones, -1 when it is not among them.
    static int SelectedLocaleIndex();

    static uint64_t AddLocaleChangedListener(std::function<void(const std::string&)> listener);
    static void RemoveLocaleChangedListener(uint64_t id);

    static bool IsRightToLeft(std::string_view localeCode);
    static bool IsRightToLeft() { return IsRightToLeft(SelectedLocale()); }

    // The table in the selected locale (or the given one); an empty table when it has no file.
    static const StringTable& GetTable(std::string_view table);
    static const StringTable& GetTable(std::string_view table, std::string_view locale);
    static bool HasEntry(std::string_view table, std::string_view key);
    // The entry's text with the arguments put in, or the key itself.
    static std::string GetString(std::string_view table, std::string_view key,
                                 const std::vector<std::string>& arguments = {});
    // Replaces a table (tests, texts that arrive from the server).
    static void SetTable(std::string_view table, std::string_view locale, StringTable entries);

    // "{0}"-style formatting: "{n}" is the n-th argument ("{n:format}" too, the format ignored),
    // "{{" and "}}" are braces; anything malformed or out of range stays as written.
    static std::string Format(std::string_view pattern, const std::vector<std::string>& arguments);

    // Whether the localisation system has finished initialising (start-up waits for it). True
    // unless something holds it back: a loader still reading tables, or a test.
    static bool IsInitialized();
    static void SetInitialized(bool ready);

    // Forgets tables, locales, the selection and listeners (tests); the system counts as ready.
    static void Reset();
};

}  // namespace engine::ui
