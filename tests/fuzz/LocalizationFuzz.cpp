// Localisation tables and the locale list as the assets give them, and texts formatted from
// patterns: the input's first part is written as both the locale list and the Persian interface
// table, the second is a pattern, the rest are arguments. Reading never faults; every text entry
// is found and formats; a pattern with every brace doubled formats to itself.
#include <optional>
#include <string>
#include <vector>

#include "FuzzTarget.h"
#include "engine/Json.h"
#include "engine/Paths.h"
#include "engine/ui/Localization.h"
#include "engine/ui/StringTable.h"

using engine::ui::Localization;

namespace {

std::string DoubleBraces(std::string_view s) {
    std::string out;
    for (char c : s) {
        out.push_back(c);
        if (c == '{' || c == '}') out.push_back(c);
    }
    return out;
}

}  // namespace

MD_FUZZ_TARGET(Localization) {
    static const bool ready = [] {
        fuzz::QuietLogs();
        engine::Paths::SetAssetsFolder(fuzz::Sandbox() + "/assets");
        return true;
    }();
    (void)ready;
    std::vector<std::string_view> parts = fuzz::Parts(fuzz::Text(data, size));
    const std::string_view table = parts[0];
    const std::string_view pattern = parts.size() > 1 ? parts[1] : std::string_view("{0} / {1}");
    std::vector<std::string> arguments;
    for (size_t i = 2; i < parts.size(); ++i) arguments.emplace_back(parts[i]);
    if (arguments.empty()) arguments = {"7", "12"};

    fuzz::WriteSandboxFile("assets/localization/locales.json", table);
    fuzz::WriteSandboxFile("assets/localization/UI.fa.json", table);
    Localization::Reset();
    for (const engine::ui::Locale& l : Localization::AvailableLocales()) {
        Localization::IsRightToLeft(l.code);
        Localization::SelectLocale(l.code);
    }
    const engine::ui::StringTable& entries = Localization::GetTable("UI", "fa");
    if (std::optional<engine::Json> doc = engine::Json::Parse(table); doc && doc->IsObject())
        for (const std::string& key : doc->keys()) {
            const std::string* text = entries.Find(key);
            FUZZ_CHECK((text != nullptr) == (*doc)[key].IsString());
            Localization::GetString("UI", key, arguments);
            Localization::GetString("UI", key);
        }

    Localization::Format(pattern, arguments);
    FUZZ_CHECK(Localization::Format(DoubleBraces(pattern), arguments) == pattern);
    return 0;
}
