// Saves that survive a kill. A child process saves the preferences and the saved account in a loop,
// one save after the other, and is killed (SIGKILL) at a moment drawn from a seeded source: after a
// drawn number of finished saves (each reported through a pipe) and a drawn stretch of counting.
// After each of 1,000 kills the file must read, whole, as one state the child saved: the last one
// it reported or the one it was writing. The next child starts from that file, as a restarted
// client would.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <random>
#include <string>

#include "backend/OrvexBackEnd.h"
#include "backend/OrvexUser.h"
#include "engine/FileIO.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/PlayerPrefs.h"
#include "engine/Scene.h"

using game::OrvexBackEnd;
using engine::PlayerPrefs;

namespace {

namespace fs = std::filesystem;

constexpr int kKills = 1000;
constexpr int kCounters = 48;

// Save number s leaves the preferences at version (s + 1) / 2 and the account at version s / 2:
// odd saves write the preferences, even ones the account.
int PrefsVersion(long s) { return static_cast<int>((s + 1) / 2); }
int AccountVersion(long s) { return static_cast<int>(s / 2); }

std::string Payload(int v) {
    std::string out;
    while (out.size() < 6000) out += "v" + std::to_string(v) + " سلام ";
    return out;
}

void SetPrefs(int v) {
    PlayerPrefs::SetInt("PrefsVersion", v);
    PlayerPrefs::SetFloat("Volume", static_cast<float>(v) * 0.5f);
    PlayerPrefs::SetString("Payload", Payload(v));
    for (int i = 0; i < kCounters; ++i) PlayerPrefs::SetInt("Counter" + std::to_string(i), v * 100 + i);
}

void SetAccount(OrvexBackEnd::OrvexUser& user, int v) {
    user.token = "token-" + std::to_string(v) + "-0f3a9c";
    user.UserId = "user-" + std::to_string(v);
    user.Username = "guest_" + std::to_string(v);
    user.FirstName = "آرش " + std::to_string(v);
    user.city = v % 30;
    user.Guest = v % 2 == 0;
}

// The version every preference of the file agrees on; nullopt when any disagrees or is missing.
std::optional<int> PrefsVersionOf() {
    if (!PlayerPrefs::HasKey("PrefsVersion")) return std::nullopt;
    const int v = PlayerPrefs::GetInt("PrefsVersion", -1);
    bool whole = PlayerPrefs::GetFloat("Volume", -1) == static_cast<float>(v) * 0.5f &&
                 PlayerPrefs::GetString("Payload") == Payload(v);
    for (int i = 0; i < kCounters; ++i) whole = whole && PlayerPrefs::GetInt("Counter" + std::to_string(i), -1) == v * 100 + i;
    return whole ? std::optional<int>(v) : std::nullopt;
}

// The version of the saved account as the backend client reads it when it wakes.
std::optional<int> AccountVersionOf() {
    engine::Scene scene("Reader");
    OrvexBackEnd* backend = scene.CreateObject("OrvexBackEnd")->AddComponent<OrvexBackEnd>();
    const OrvexBackEnd::OrvexUser& read = *backend->CurrentUser;
    if (!read.islogin) return std::nullopt;
    const std::string number = read.UserId.substr(read.UserId.find('-') + 1);
    const int v = std::atoi(number.c_str());
    OrvexBackEnd::OrvexUser expected;
    SetAccount(expected, v);
    const bool whole = read.token == expected.token && read.UserId == expected.UserId &&
                       read.Username == expected.Username && read.FirstName == expected.FirstName &&
                       read.city == expected.city && read.Guest == expected.Guest;
    return whole ? std::optional<int>(v) : std::nullopt;
}

// The save number whose state the file holds, or -1 (with the reason) when it holds none whole.
long SaveNumberOfFile(const std::string& path, std::string* why) {
    std::string error;
    const std::optional<std::string> text = engine::FileIO::ReadFile(path, &error);
    if (!text || text->empty()) {
        *why = text ? "the file is empty" : error;
        return -1;
    }
    const std::optional<engine::Json> doc = engine::Json::Parse(*text, &error);
    if (!doc || !doc->IsObject()) {
        *why = "the file is corrupt: " + error;
        return -1;
    }
    PlayerPrefs::Open(path);
    const std::optional<int> prefs = PrefsVersionOf();
    const std::optional<int> account = AccountVersionOf();
    if (!prefs || !account || !(*account == *prefs || *account == *prefs - 1)) {
        *why = "the file mixes states";
        return -1;
    }
    return *prefs + *account;
}

// The child: saves s = first, first + 1, ... for ever, reporting each finished save with a byte.
[[noreturn]] void SaveForever(const std::string& path, long first, int report) {
    PlayerPrefs::Open(path);
    engine::Scene scene("Saver");
    OrvexBackEnd* backend = scene.CreateObject("OrvexBackEnd")->AddComponent<OrvexBackEnd>();
    for (long s = first;; ++s) {
        if (s % 2 == 1) {
            SetPrefs(PrefsVersion(s));
            if (!PlayerPrefs::Save()) _exit(3);
        } else {
            SetAccount(*backend->CurrentUser, AccountVersion(s));
            backend->SaveCurrentUser();
        }
        const char done = 1;
        if (::write(report, &done, 1) != 1) _exit(4);
    }
}

class SaveKillTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetSink([](engine::Log::Level, std::string_view) {});
        const char* base = std::getenv("MD_DATA_DIR");
        fs::path parent = base ? fs::path(base) : fs::temp_directory_path();
        fs::create_directories(parent);
        std::string pattern = (parent / "save-kill-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder = pattern;
        engine::Paths::SetDataFolder(folder);
        path = folder + "/prefs.json";
    }
    void TearDown() override {
        PlayerPrefs::Reset();
        engine::Paths::ResetDataFolder();
        engine::Log::SetSink(nullptr);
        std::error_code ec;
        fs::remove_all(folder, ec);
    }
    std::string folder;
    std::string path;
};

TEST_F(SaveKillTest, AKilledSaveLeavesTheWholeOldOrTheWholeNewState) {
    // Save 0: the first state, written by this process.
    PlayerPrefs::Open(path);
    SetPrefs(0);
    {
        engine::Scene scene("First");
        OrvexBackEnd* backend = scene.CreateObject("OrvexBackEnd")->AddComponent<OrvexBackEnd>();
        SetAccount(*backend->CurrentUser, 0);
        backend->SaveCurrentUser();
    }
    long held = 0;  // the save whose state the file holds

    std::mt19937 random(20240505);
    std::uniform_int_distribution<int> savesToWait(0, 3);
    std::uniform_int_distribution<long> countToWait(0, 3'000'000);
    int killedMidSave = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        int pipeEnds[2];
        ASSERT_EQ(::pipe(pipeEnds), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(pipeEnds[0]);
            SaveForever(path, held + 1, pipeEnds[1]);
        }
        ::close(pipeEnds[1]);

        const int wait = savesToWait(random);
        long reported = 0;
        char byte;
        while (reported < wait && ::read(pipeEnds[0], &byte, 1) == 1) ++reported;
        volatile long counted = 0;  // kept by the compiler: the count takes its time
        for (long n = countToWait(random); n > 0; --n) counted = n;
        (void)counted;
        ::kill(child, SIGKILL);
        int status = 0;
        while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
        }
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "the saving child ended on its own (exit " << (WIFEXITED(status) ? WEXITSTATUS(status) : -1) << ")";
        while (::read(pipeEnds[0], &byte, 1) == 1) ++reported;  // what it finished before the kill
        ::close(pipeEnds[0]);

        // A temporary file left behind: the kill fell inside a save. The next save replaces it.
        if (fs::exists(path + ".tmp")) ++killedMidSave;
        fs::remove(path + ".tmp");
        std::string why;
        const long found = SaveNumberOfFile(path, &why);
        ASSERT_GE(found, 0) << "after kill " << kill << ": " << why;
        ASSERT_TRUE(found == held + reported || found == held + reported + 1)
            << "after kill " << kill << " the file holds save " << found << ", expected " << held + reported
            << " or the one after";
        held = found;
    }
    // The drawn moments must reach into saves, or the test shows nothing.
    EXPECT_GT(killedMidSave, 0);
    RecordProperty("killed_mid_save", killedMidSave);
}

}  // namespace
