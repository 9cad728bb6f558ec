// The harness registry of the replay build, the failure report, the quiet log and the sandbox.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <system_error>

#include "FuzzTarget.h"
#include "engine/Device.h"
#include "engine/Http.h"
#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/PlayerPrefs.h"
#include "engine/platform/DesktopGameAnalytics.h"
#include "engine/platform/Platform.h"

namespace fuzz {
namespace {

// Gives the harnesses their shared ground: a table from name to harness function, one failure
// exit, and a folder per process that holds whatever they write. UseSandbox and WriteSandboxFile
// both reach that folder through Sandbox, which makes it on the first call. The table is likewise
// built on first use, because harness files register from their static initialisers, whose order
// across files is not fixed.
std::map<std::string, Entry, std::less<>>& Registry() {
    static std::map<std::string, Entry, std::less<>> registry;
    return registry;
}

// Drops every request: its callback is released unanswered.
class SilentHttp : public engine::IHttpClient {
public:
    void Send(engine::HttpRequest, engine::HttpCallback) override {}
};

// Errors go into ec because an exception leaving an exit handler would end the process through
// std::terminate.
void RemoveSandbox() {
    std::error_code ec;
    std::filesystem::remove_all(Sandbox(), ec);
}

}  // namespace

bool Register(const char* name, Entry entry) {
    // A second harness under the same name replaces the first.
    Registry()[name] = entry;
    return true;
}

Entry Find(std::string_view name) {
    // The map's std::less<> lets a string_view be looked up without building a std::string.
    auto it = Registry().find(name);
    return it == Registry().end() ? nullptr : it->second;
}

std::vector<std::string> Names() {
    std::vector<std::string> out;
    for (const auto& [name, entry] : Registry()) out.push_back(name);
    return out;
}

void Fail(const char* what, const char* file, int line) {
    std::fprintf(stderr, "fuzz check failed: %s (%s:%d)\n", what, file, line);
    std::fflush(stderr);
    std::abort();
}

void QuietLogs() {
    engine::Log::SetSink([](engine::Log::Level, std::string_view) {});
}

void UseSandbox() {
    QuietLogs();
    engine::Paths::SetDataFolder(Sandbox() + "/data");
    engine::PlayerPrefs::Open(Sandbox() + "/data/prefs.json");
    engine::Device::SetDeviceId("fuzz-device-0001");
    engine::Http::SetDefault(std::make_shared<SilentHttp>());
    FreshPlatform();
}

void FreshPlatform() {
    engine::Platform::ResetAll();
    engine::Platform::SetGameAnalytics(std::make_shared<engine::DesktopGameAnalytics>());
}

const std::string& Sandbox() {
    // Never destroyed: the exit handler that removes the folder runs after static destructors.
    static const std::string& folder = *new std::string([] {
        namespace fs = std::filesystem;
        std::error_code ec;
        fs::path base = fs::is_directory("/dev/shm", ec) ? fs::path("/dev/shm") : fs::temp_directory_path(ec);
        fs::path dir = base / ("md-fuzz-" + std::to_string(::getpid()));
        // On success this clears ec, so an error from probing /dev/shm does not count as a
        // failure.
        fs::create_directories(dir, ec);
        if (ec) Fail("the sandbox folder could not be made", __FILE__, __LINE__);
        std::atexit(RemoveSandbox);
        return dir.string();
    }());
    return folder;
}

std::string WriteSandboxFile(const std::string& name, std::string_view data) {
    std::filesystem::path path = std::filesystem::path(Sandbox()) / name;
    std::error_code ec;
    // The error is not read here: without the folder the stream fails to open, and the check after
    // the write reports it.
    std::filesystem::create_directories(path.parent_path(), ec);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(data.data(), static_cast<std::streamsize>(data.size()));
    if (!out) Fail("a sandbox file could not be written", __FILE__, __LINE__);
    return path.string();
}

// The parts are views into the input's bytes, valid only while those live. There is always at
// least one, so callers may read parts[0] even for empty input.
std::vector<std::string_view> Parts(std::string_view input) {
    std::vector<std::string_view> out;
    size_t start = 0;
    while (true) {
        size_t nul = input.find('\0', start);
        out.push_back(input.substr(start, nul == std::string_view::npos ? std::string_view::npos : nul - start));
        if (nul == std::string_view::npos) break;
        // After a final NUL, start equals the size, which substr accepts: "a", NUL, "b", NUL moves
        // start to 2, then 4, and gives "a", "b" and an empty part.
        start = nul + 1;
    }
    return out;
}

}  // namespace fuzz
