// Device facts: the identifier made once per data folder and never logged, overrides in order,
// the version default and locales from POSIX names.
#include "engine/Device.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <optional>

#include "support/LogCapture.h"
#include "support/TempDir.h"
#include "engine/Settings.h"

using engine::Device;

namespace {

// Gives each test a fresh data folder, which is where Device keeps its device_id file. Making
// another TempDir moves Device to that folder, with no Reset needed.
class DeviceTest : public testing::Test {
protected:
    test::TempDir dir;
};

}  // namespace

TEST_F(DeviceTest, IdentifierIsMadeOnceKeptOwnerOnlyAndNeverLogged) {
    // Capture starts before the first DeviceId call, so it covers both making the identifier and
    // reading it back after the reset.
    test::LogCapture capture(true);
    const std::string id = Device::DeviceId();
    EXPECT_EQ(id.size(), 32u);
    EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos) << id;
    EXPECT_EQ(Device::DeviceId(), id);

    struct stat st {};
    ASSERT_EQ(::stat(dir.File("device_id").c_str(), &st), 0);
    // The mask drops the file type bits and leaves the permissions: read and write for the owner,
    // nothing for anyone else.
    EXPECT_EQ(st.st_mode & 0777, 0600u);

    Device::Reset();  // a new run reads the same file
    EXPECT_EQ(Device::DeviceId(), id);
    EXPECT_FALSE(capture.Contains(id)) << capture.Text();
}

TEST_F(DeviceTest, EachDataFolderHasItsOwnIdentifier) {
    const std::string first = Device::DeviceId();
    test::TempDir other;
    EXPECT_NE(Device::DeviceId(), first);
}

TEST_F(DeviceTest, AnUnusableStoredIdentifierIsReplaced) {
    // The refused contents include one that is too short, one with inner spaces, one that is too
    // long and one with path characters.
    for (const std::string& content : std::vector<std::string>{"", "short", "has spaces in it", std::string(200, 'a'), "bad/../chars!!"}) {
        dir.Write("device_id", content);
        Device::Reset();
        test::LogCapture capture;
        const std::string id = Device::DeviceId();
        EXPECT_EQ(id.size(), 32u) << content;
        // The replacement is saved as well as returned, with a closing newline that is not part of
        // the identifier.
        EXPECT_EQ(dir.Read("device_id"), id + "\n");
    }
    // Surrounding white space is trimmed. The 27 characters left are neither 32 long nor
    // hexadecimal, so a stored identifier need not look like a newly made one to be kept.
    dir.Write("device_id", "  kept-from-an-older-build_01 \n");
    Device::Reset();
    EXPECT_EQ(Device::DeviceId(), "kept-from-an-older-build_01");
}

// The value from SetDeviceId beats the deviceId setting, which beats the stored file. The version
// follows the same order.
TEST_F(DeviceTest, OverridesWinInOrder) {
    const std::string stored = Device::DeviceId();
    engine::Settings::Set("deviceId", "from-setting");
    engine::Settings::Set("appVersion", "1.25");
    EXPECT_EQ(Device::DeviceId(), "from-setting");
    EXPECT_EQ(Device::AppVersion(), "1.25");
    Device::SetDeviceId("from-test");
    Device::SetAppVersion("2.0");
    Device::SetLocale("fa-IR");
    EXPECT_EQ(Device::DeviceId(), "from-test");
    EXPECT_EQ(Device::AppVersion(), "2.0");
    EXPECT_EQ(Device::Locale(), "fa-IR");
    Device::SetDeviceId("");
    engine::Settings::Reset();
    // With both overrides withdrawn the answer comes from the file again, so the overrides never
    // replaced the stored identifier.
    EXPECT_EQ(Device::DeviceId(), stored);
}

TEST_F(DeviceTest, VersionDefaultReadsAsADecimalNumber) {
    EXPECT_EQ(Device::AppVersion(), "1.0");
}

// The encoding after the dot and the modifier after the @ are dropped, and the underscore becomes
// a hyphen. C and POSIX name no language and give en.
TEST(DeviceLocale, PosixNamesBecomeLanguageTags) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"fa_IR.UTF-8", "fa-IR"}, {"en_US", "en-US"}, {"fa", "fa"},   {"de_DE@euro", "de-DE"},
        {"C", "en"},              {"C.UTF-8", "en"},  {"POSIX", "en"}, {"", "en"},
    };
    for (const auto& [posix, tag] : cases) EXPECT_EQ(Device::LocaleFromPosix(posix), tag) << posix;
}

TEST(DeviceLocale, LcAllWinsOverLang) {
    struct Saved {
        const char* name;
        // Empty when the variable was not set at all, so that the restore at the end can unset it
        // and not leave it set to nothing.
        std::optional<std::string> value;
    };
    std::vector<Saved> saved;
    for (const char* n : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* v = std::getenv(n);
        // The text is copied because the pointer from getenv may stop being valid once the
        // environment is changed below.
        saved.push_back({n, v ? std::optional<std::string>(v) : std::nullopt});
    }
    Device::Reset();
    ::unsetenv("LC_MESSAGES");
    ::setenv("LANG", "en_GB.UTF-8", 1);
    ::setenv("LC_ALL", "fa_IR.UTF-8", 1);
    EXPECT_EQ(Device::Locale(), "fa-IR");
    ::unsetenv("LC_ALL");
    // No reset comes between the two reads, so Locale has to look at the environment again on each
    // call.
    EXPECT_EQ(Device::Locale(), "en-GB");
    // The checks above are EXPECTs, which do not leave the test on failure, so the environment is
    // put back either way.
    for (const auto& s : saved) {
        if (s.value) {
            ::setenv(s.name, s.value->c_str(), 1);
        } else {
            ::unsetenv(s.name);
        }
    }
}
