#pragma once
// A fresh temporary folder for one test, removed with everything in it when the object goes.
// While it lives it is the data folder (Paths::DataFolder) and the preferences store opens
// "prefs.json" in it; afterwards both are back to their defaults.
#include <string>
#include <string_view>

namespace test {

// A temporary folder that is also the data folder while it lives.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& path() const { return path_; }
    // The folder joined with a relative name.
    std::string File(std::string_view name) const;
    // Writes a file under the folder (making subfolders); returns its full path.
    std::string Write(std::string_view name, std::string_view content) const;
    // The content of a file under the folder, or "" when it is missing.
    std::string Read(std::string_view name) const;

private:
    std::string path_;
};

}  // namespace test
