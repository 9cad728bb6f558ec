// The preferences file as found on disk: any bytes open without a fault (a corrupt file gives an
// empty store); what opens saves and opens again to the same values, and a text set from any bytes
// comes back (as written when they are UTF-8).
#include <cmath>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "FuzzTarget.h"
#include "engine/Json.h"
#include "engine/PlayerPrefs.h"

using engine::PlayerPrefs;

namespace {

struct Value {
    bool has;
    int i;
    float f;
    std::string s;
};

Value Read(const std::string& key) {
    return {PlayerPrefs::HasKey(key), PlayerPrefs::GetInt(key, -7), PlayerPrefs::GetFloat(key, -7.5f),
            PlayerPrefs::GetString(key, "<none>")};
}

bool Same(const Value& a, const Value& b) {
    return a.has == b.has && a.i == b.i && std::memcmp(&a.f, &b.f, sizeof a.f) == 0 && a.s == b.s;
}

}  // namespace

MD_FUZZ_TARGET(PrefsFile) {
    static const std::string path = [] {
        fuzz::QuietLogs();
        return fuzz::WriteSandboxFile("prefs/prefs.json", "");
    }();
    const std::string_view input = fuzz::Text(data, size);
    fuzz::WriteSandboxFile("prefs/prefs.json", input);
    PlayerPrefs::Open(path);

    std::vector<std::string> keys;
    if (std::optional<engine::Json> doc = engine::Json::Parse(input); doc && doc->IsObject()) keys = doc->keys();
    std::vector<Value> before;
    for (const std::string& key : keys) before.push_back(Read(key));

    const std::string raw = "raw text";
    PlayerPrefs::SetString(raw, input);
    FUZZ_CHECK(PlayerPrefs::Save());
    PlayerPrefs::Open(path);
    for (size_t i = 0; i < keys.size(); ++i)
        if (keys[i] != raw) FUZZ_CHECK(Same(before[i], Read(keys[i])));
    FUZZ_CHECK(PlayerPrefs::HasKey(raw));
    const std::string back = PlayerPrefs::GetString(raw);
    if (engine::Json::Parse(engine::JsonQuote(input)).value_or(engine::Json()).Text() == input)
        FUZZ_CHECK(back == input);
    return 0;
}
