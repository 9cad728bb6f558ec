// Temporary per-test folders that also stand in for the data folder.
#include "TempDir.h"

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <system_error>

#include "engine/Paths.h"
#include "engine/PlayerPrefs.h"

namespace test {

namespace fs = std::filesystem;

// Makes a folder for a test and points the process-wide data folder and preferences at it, in that
// order, so the preferences reset when the new folder is already in place. The destructor undoes
// this before it deletes the files. Since that state is shared, destroying one object returns it
// to the defaults even for another that still lives.
TempDir::TempDir() {
    std::error_code ec;
    fs::path base = fs::temp_directory_path(ec);
    if (ec) base = "/tmp";
    std::string pattern = (base / "md-test-XXXXXX").string();
    // mkdtemp fills in the six X in place, so the pattern must be a writable buffer.
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot create a temporary folder under " + base.string());
    path_ = pattern;
    engine::Paths::SetDataFolder(path_);
    engine::PlayerPrefs::Reset();
}

TempDir::~TempDir() {
    engine::PlayerPrefs::Reset();
    engine::Paths::ResetDataFolder();
    std::error_code ec;
    // With the error code a failed removal does not throw from the destructor.
    fs::remove_all(path_, ec);
}

std::string TempDir::File(std::string_view name) const { return (fs::path(path_) / fs::path(std::string(name))).string(); }

std::string TempDir::Write(std::string_view name, std::string_view content) const {
    const fs::path p = File(name);
    std::error_code ec;
    fs::create_directories(p.parent_path(), ec);
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(content.data(), static_cast<std::streamsize>(content.size()));
    return p.string();
}

std::string TempDir::Read(std::string_view name) const {
    std::ifstream in(File(name), std::ios::binary);
    std::stringstream s;
    if (in) s << in.rdbuf();
    return s.str();
}

}  // namespace test
