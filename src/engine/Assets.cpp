// Finds data assets by name under the assets folder and reads them as text or JSON.
#include "engine/Assets.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <vector>

#include "engine/FileIO.h"
#include "engine/Paths.h"

namespace engine::Assets {
namespace {

namespace fs = std::filesystem;

bool IsSafeRelative(const fs::path& p) {
    if (p.empty() || p.is_absolute() || p.has_root_name()) return false;
    for (const auto& part : p) {
        if (part == "..") return false;
    }
    return true;
}

bool IsRegularFile(const fs::path& p) {
    std::error_code ec;
    return fs::is_regular_file(p, ec);
}

// Lower rank wins among files of the same stem: JSON, then text, then anything else.
int ExtensionRank(const fs::path& p) {
    const auto ext = p.extension();
    if (ext == ".json") return 0;
    if (ext == ".txt") return 1;
    return 2;
}

void SetError(std::string* error, std::string text) {
    if (error) *error = std::move(text);
}

}  // namespace

std::string Find(std::string_view name) {
    const fs::path root(Paths::AssetsFolder());
    const fs::path rel{std::string(name)};
    if (!IsSafeRelative(rel)) return {};

    // A relative path as given, or with one of the usual extensions added.
    if (IsRegularFile(root / rel)) return (root / rel).string();
    for (const char* ext : {".json", ".txt"}) {
        fs::path withExt = root / rel;
        withExt += ext;
        if (IsRegularFile(withExt)) return withExt.string();
    }

    // Otherwise search every subfolder for the file name, or for a file of that stem.
    const fs::path fileName = rel.filename();
    std::vector<fs::path> matches;
    std::error_code ec;
    for (fs::recursive_directory_iterator it(root, fs::directory_options::skip_permission_denied, ec), end;
         !ec && it != end; it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        const fs::path& p = it->path();
        const bool match = p.filename() == fileName || p.stem() == fileName;
        // A name with folders ("data/x") must match the tail of the path.
        if (match && (!rel.has_parent_path() || p.parent_path().string().ends_with("/" + rel.parent_path().string()))) {
            matches.push_back(p);
        }
    }
    if (matches.empty()) return {};
    std::sort(matches.begin(), matches.end(), [&](const fs::path& a, const fs::path& b) {
        const int ra = a.filename() == fileName ? -1 : ExtensionRank(a);
        const int rb = b.filename() == fileName ? -1 : ExtensionRank(b);
        return ra != rb ? ra < rb : a.string() < b.string();
    });
    return matches.front().string();
}

std::optional<std::string> LoadText(std::string_view name, std::string* error) {
    const std::string path = Find(name);
    if (path.empty()) {
        SetError(error, "asset \"" + std::string(name) + "\" not found under " + Paths::AssetsFolder());
        return std::nullopt;
    }
    std::string readError;
    auto read = FileIO::ReadFile(path, &readError);
    if (!read) {
        SetError(error, "asset \"" + std::string(name) + "\" cannot be read: " + readError);
        return std::nullopt;
    }
    std::string content = std::move(*read);
    if (content.rfind("\xEF\xBB\xBF", 0) == 0) content.erase(0, 3);
    return content;
}

std::optional<Json> LoadJson(std::string_view name, std::string* error) {
    auto text = LoadText(name, error);
    if (!text) return std::nullopt;
    std::string parseError;
    auto json = Json::Parse(*text, &parseError);
    if (!json) {
        SetError(error, "asset \"" + std::string(name) + "\" (" + Find(name) + ") is not valid JSON: " + parseError);
        return std::nullopt;
    }
    return json;
}

}  // namespace engine::Assets
