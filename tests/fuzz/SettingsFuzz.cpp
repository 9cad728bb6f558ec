// The run's settings from a settings file and a command line: the input's first part is the file,
// each further part one argument. Reading never faults, and every value reads through every typed
// getter. The harness keeps the store inside its sandbox: a settings path given on the command line
// names the harness's own file, and a data folder, from either source, the sandbox.
#include <optional>
#include <string>
#include <vector>

#include "FuzzTarget.h"
#include "engine/Json.h"
#include "engine/Paths.h"
#include "engine/Settings.h"

using engine::Settings;

MD_FUZZ_TARGET(Settings) {
    static const std::string dataDir = [] {
        fuzz::QuietLogs();
        return fuzz::Sandbox() + "/settings-data";
    }();
    std::vector<std::string_view> parts = fuzz::Parts(fuzz::Text(data, size));

    std::string file(parts[0]);
    if (std::optional<engine::Json> doc = engine::Json::Parse(file); doc && doc->IsObject() && doc->contains("dataDir")) {
        doc->Set("dataDir", dataDir);
        file = doc->Dump();
    }
    const std::string path = fuzz::WriteSandboxFile("settings.json", file);

    std::vector<std::string> args = {"mergedefence", "--settings", path};
    for (size_t i = 1; i < parts.size(); ++i) {
        std::string arg(parts[i]);
        if (arg.rfind("--settings", 0) == 0 || arg.rfind("--dataDir", 0) == 0) arg = "--dataDir=" + dataDir;
        args.push_back(arg);
    }
    std::vector<const char*> argv;
    for (const std::string& a : args) argv.push_back(a.c_str());

    Settings::Reset();
    Settings::Init(static_cast<int>(argv.size()), argv.data());
    Settings::LoadFile(path);
    std::vector<std::string> keys = {"settings", "dataDir", "debugLog", "deviceId", "appVersion", "server"};
    for (const std::string& a : args) {
        if (a.rfind("--", 0) != 0) continue;
        const size_t eq = a.find('=');
        keys.push_back(a.substr(2, eq == std::string::npos ? std::string::npos : eq - 2));
    }
    if (std::optional<engine::Json> doc = engine::Json::Parse(file); doc && doc->IsObject())
        for (const std::string& k : doc->keys()) keys.push_back(k);
    for (const std::string& key : keys) {
        Settings::GetString(key);
        Settings::GetInt(key, 3);
        Settings::GetFloat(key, 0.5f);
        Settings::GetBool(key, true);
        Settings::Has(key);
    }
    if (Settings::Has("dataDir")) FUZZ_CHECK(Settings::GetString("dataDir") == dataDir);
    Settings::Reset();
    engine::Paths::ResetDataFolder();
    return 0;
}
