// The data and assets folders: from the environment in order, created owner-only when set.
#include "engine/Paths.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <filesystem>
#include <optional>

#include "support/TempDir.h"

namespace {

// Sets or clears an environment variable for one test and puts the old value back.
class EnvVar {
public:
    // A null value means the variable is removed for the test, which differs from setting it to an
    // empty one. The name is kept as a bare pointer and must outlive the object; the tests pass
    // literals.
    EnvVar(const char* name, const char* value) : name_(name) {
        // The old value is copied into a string because the pointer from getenv may no longer hold
        // after setenv or unsetenv.
        if (const char* old = std::getenv(name)) old_ = old;
        if (value) {
            ::setenv(name, value, 1);
        } else {
            ::unsetenv(name);
        }
    }
    ~EnvVar() {
        if (old_) {
            ::setenv(name_, old_->c_str(), 1);
        } else {
            ::unsetenv(name_);
        }
    }

private:
    const char* name_;
    // Empty when the variable did not exist before, which tells the destructor to remove it
    // instead of setting it.
    std::optional<std::string> old_;
};

// The data folder is worked out from the environment (the process reset forgets any folder set).
class PathsTest : public testing::Test {
protected:
    test::TempDir dir;
};

}  // namespace

TEST_F(PathsTest, DataFolderComesFromTheEnvironmentInOrder) {
    struct Case {
        // The columns stand in order of precedence, and each row takes away the winner of the row
        // before. The first variable names the folder itself, while the other two get a subfolder
        // added.
        const char* mdDataDir;
        const char* xdg;
        const char* home;
        std::string expected;
    };
    const std::string root = dir.path();
    const std::vector<Case> cases = {
        {"/md", "/xdg", "/home", "/md"},
        {nullptr, "/xdg", "/home", "/xdg/mergedefence"},
        {"", "", "/home", "/home/.local/share/mergedefence"},
    };
    for (const auto& c : cases) {
        // Moves the paths under the temporary folder, since DataFolder really creates what it
        // returns. Null and empty pass through unchanged, so both ways of having no value are
        // tested.
        const auto prefix = [&](const char* v) -> std::optional<std::string> {
            if (!v) return std::nullopt;
            return *v ? root + v : std::string();
        };
        // Named variables, so the pointers from c_str stay valid while the EnvVar objects are
        // built.
        const auto md = prefix(c.mdDataDir), xdg = prefix(c.xdg), home = prefix(c.home);
        EnvVar a("MD_DATA_DIR", md ? md->c_str() : nullptr);
        EnvVar b("XDG_DATA_HOME", xdg ? xdg->c_str() : nullptr);
        EnvVar h("HOME", home ? home->c_str() : nullptr);
        // Forgets the folder of the previous row. It must follow the three variables, so that the
        // next DataFolder call works from them.
        engine::Paths::ResetDataFolder();
        const std::string folder = engine::Paths::DataFolder();
        EXPECT_EQ(folder, root + c.expected);
        EXPECT_TRUE(std::filesystem::is_directory(folder)) << folder;
    }
}

TEST_F(PathsTest, SetDataFolderCreatesAnOwnerOnlyFolder) {
    const std::string folder = dir.File("nested/data");
    engine::Paths::SetDataFolder(folder);
    EXPECT_EQ(engine::Paths::DataFolder(), folder);
    struct stat st {};
    ASSERT_EQ(::stat(folder.c_str(), &st), 0);
    // The mask drops the file type bits; 0700 leaves read, write and enter rights to the owner
    // alone.
    EXPECT_EQ(st.st_mode & 0777, 0700u);
}

TEST_F(PathsTest, AssetsFolderFromEnvironmentOrSourceTree) {
    {
        EnvVar env("MD_ASSETS", "/somewhere/assets");
        // Comes after the variable is in place, so that the folder set before no longer answers.
        engine::Paths::SetAssetsFolder("");
        EXPECT_EQ(engine::Paths::AssetsFolder(), "/somewhere/assets");
    }
    {
        // Removed on purpose: a value from the shell that runs the tests would otherwise win over
        // the source tree.
        EnvVar env("MD_ASSETS", nullptr);
        engine::Paths::SetAssetsFolder("");
        EXPECT_EQ(engine::Paths::AssetsFolder(), std::string(MD_SOURCE_DIR) + "/assets");
    }
    engine::Paths::SetAssetsFolder("/given");
    // A folder given by hand is returned as it stands.
    EXPECT_EQ(engine::Paths::AssetsFolder(), "/given");
}
