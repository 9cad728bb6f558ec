// Writes the seeds too big to keep in the repository: fuzz_seeds <folder> <assets> makes
// <folder>/<Harness>/ files from the larger shipped assets (the default remote configuration, the
// unit table with its attack timings, the attack-timing designer asset) and of the shapes that cost
// a reader most: a JSON object of 100,000 members (for every harness that reads a whole document of
// members) and a localisation pattern of many '{' and no '}'.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

namespace fs = std::filesystem;

bool Write(const fs::path& folder, const std::string& harness, const std::string& name, const std::string& data) {
    std::error_code ec;
    fs::create_directories(folder / harness, ec);
    std::ofstream out(folder / harness / name, std::ios::binary | std::ios::trunc);
    out.write(data.data(), static_cast<std::streamsize>(data.size()));
    return static_cast<bool>(out);
}

std::string Read(const fs::path& path, bool& ok) {
    std::ifstream in(path, std::ios::binary);
    if (!in) ok = false;
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// {"aaa":0,"aab":1,...}: three-letter keys keep it under libFuzzer's default length cap of 1 MiB.
std::string WideObject(int members) {
    static const char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    const int n = sizeof kLetters - 1;
    std::string out = "{";
    for (int i = 0; i < members; ++i) {
        if (i) out += ',';
        out += '"';
        out += kLetters[i / (n * n) % n];
        out += kLetters[i / n % n];
        out += kLetters[i % n];
        out += "\":";
        out += std::to_string(i % 10);
    }
    out += '}';
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: fuzz_seeds <folder> <assets folder>\n");
        return 2;
    }
    const fs::path folder = argv[1];
    const fs::path assets = argv[2];
    bool ok = true;
    const std::string config = Read(assets / "config/RemoteConfig.json", ok);
    ok = Write(folder, "RemoteConfig", "RemoteConfig.json", config) && ok;
    ok = Write(folder, "Json", "RemoteConfig.json", config) && ok;
    const std::string units = Read(assets / "data/data_Unit.json", ok);
    const std::string timings = Read(assets / "data/data_AnimAttack.json", ok);
    ok = Write(folder, "UnitTable", "shipped-table", units + '\0' + timings) && ok;
    ok = Write(folder, "DesignerRecords", "NodeAnimAttackUnit.json", Read(assets / "data/NodeAnimAttackUnit.json", ok)) && ok;

    const std::string wide = WideObject(100000);
    for (const char* harness : {"Json", "RemoteConfig", "PrefsFile", "Settings"})
        ok = Write(folder, harness, "object-of-100000-members.json", wide) && ok;

    std::string braces = std::string("{}") + '\0';
    for (int i = 0; i < 50000; ++i) braces += "{a";
    braces += std::string(1, '\0') + "first" + '\0' + "second";
    ok = Write(folder, "Localization", "pattern-of-50000-open-braces", braces) && ok;
    if (!ok) std::fprintf(stderr, "fuzz_seeds: could not write under %s\n", folder.string().c_str());
    return ok ? 0 : 1;
}
