// The main of every test program: GoogleTest with the process reset after each test.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "support/ProcessReset.h"

namespace {

// ctest runs test programs side by side: each keeps its files (preferences, caches) in a folder of
// its own under the tests' data folder ($MD_DATA_DIR, else the build's test-data), so two never
// replace one file at once and none writes into the player's own data folder.
std::string& OwnDataFolder() {
    static std::string folder;
    return folder;
}

void UseOwnDataFolder() {
    const char* shared = std::getenv("MD_DATA_DIR");
    if (!shared || !*shared) shared = MD_TEST_DATA_DIR;
    std::string mine = std::string(shared) + "/run-" + std::to_string(::getpid());
    std::error_code ec;
    std::filesystem::create_directories(mine, ec);
    if (ec) return;  // the shared folder then, as before
    ::setenv("MD_TEST_DATA_ROOT", shared, 1);  // for pictures meant to outlive the run
    ::setenv("MD_DATA_DIR", mine.c_str(), 1);
    OwnDataFolder() = mine;
    std::atexit([] {
        std::error_code ignored;
        std::filesystem::remove_all(OwnDataFolder(), ignored);
    });
}

}  // namespace

int main(int argc, char** argv) {
    UseOwnDataFolder();
    ::testing::InitGoogleTest(&argc, argv);
    test::ProcessReset::Install();
    return RUN_ALL_TESTS();
}
