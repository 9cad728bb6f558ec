/*
 * Delivers pictures by file name, from a cached PNG file when it is readable and from the image
 * host otherwise. DownloadImage checks the names and starts Fetch, which tries ReadCache, then
 * waits for the HTTP answer and passes it to TakeDownload. Both sources go through MakeSprite, so
 * a picture is accepted only as a complete PNG. The HTTP callback and the waiting coroutine share
 * one Download, guarded by its mutex.
 */
#include "shell/RecurceDownloadController.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <utility>

#include "engine/FileIO.h"
#include "engine/Http.h"
#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/PngHeader.h"
#include "engine/Settings.h"
#include "engine/ui/Image.h"
#include "shell/Setting.h"

namespace game {

namespace {

constexpr const char* kDefaultHost = "http://localhost:8000";

// Held by shared_ptr from both the callback and the coroutine, so an answer that arrives after the
// coroutine has been destroyed still has somewhere to go.
struct Download {
    std::mutex mutex;
    bool done = false;
    engine::HttpResponse response;
};

// FNV-1a of the bytes: one texture per distinct picture.
uint64_t Fingerprint(const std::string& bytes) {
    uint64_t h = 1469598103934665603ull;
    for (unsigned char c : bytes) h = (h ^ c) * 1099511628211ull;
    return h;
}

}  // namespace

bool RecurceDownloadController::IsPlainFileName(std::string_view name) {
    if (name.empty() || name == "." || name == "..") return false;
    // The unsigned type matters: as signed chars, the bytes of non-ASCII UTF-8 letters would be
    // negative, fall below 0x20 and be refused.
    for (unsigned char c : name)
        if (c == '/' || c == '\\' || c < 0x20 || c == 0x7F) return false;
    return true;
}

std::string RecurceDownloadController::Address(std::string_view patch) {
    // The image host setting wins, then the backend host, then the built-in default. Trailing
    // slashes are removed next, so the path added below does not start with a double slash.
    std::string host = engine::Settings::GetString(kHostSetting, engine::Settings::GetString("serverHost", kDefaultHost));
    while (!host.empty() && host.back() == '/') host.pop_back();
    return host + "/kzd/" + Setting::PercentEncode(patch);
}

std::string RecurceDownloadController::CachePath(const std::string& patch, const std::string& Folder) {
    return engine::Paths::Join(engine::Paths::Join(engine::Paths::DataFolder(), Folder), patch);
}

engine::SpritePtr RecurceDownloadController::MakeSprite(std::string bytes, const std::string& name) {
    const std::optional<engine::PngHeader> header = engine::PngHeader::Parse(bytes);
    // A header alone is not enough, since a file cut off midway can still have a valid one.
    if (!header || !engine::PngHeader::IsComplete(bytes)) return nullptr;
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->name = name;
    sprite->address = name;
    sprite->width = header->width;
    sprite->height = header->height;
    sprite->pivot = {0, 0};
    // Keyed by content, so the same picture under two names gets the same key. The fingerprint
    // must be taken before the bytes are moved away below.
    sprite->textureKey = "download:" + std::to_string(Fingerprint(bytes));
    sprite->pngBytes = std::make_shared<const std::string>(std::move(bytes));
    return sprite;
}

void RecurceDownloadController::SetSprite(const std::string& name, engine::ui::Image* image) {
    // The image is held through a Ref because it may be destroyed while the download runs; the
    // result is then dropped.
    DownloadImage(name, kFolder, true, [target = engine::Ref<engine::ui::Image>(image)](engine::SpritePtr sprite) {
        if (engine::ui::Image* i = target.get()) i->SetSprite(std::move(sprite));
    });
}

void RecurceDownloadController::DownloadImage(const std::string& patch, const std::string& Folder, bool isCach,
                                              Result result) {
    // Each of the two becomes one component of the cache path, so a separator or ".." would lead
    // outside the intended folder.
    if (!IsPlainFileName(patch) || !IsPlainFileName(Folder)) {
        engine::Log::Warning("RecurceDownloadController: refused a picture name that is not a plain file name");
        if (result) result(nullptr);
        return;
    }
    StartCoroutine(Fetch(patch, Folder, std::move(result), isCach));
}

// With no callback the sprite is discarded; the gain is the cached file, which a later SetSprite
// of that name reads without a download.
void RecurceDownloadController::Init() { DownloadImage("SeasonBaner.png", kFolder, true, nullptr); }

namespace {

// The cached picture, or null when there is no file (or only an unreadable one, logged).
engine::SpritePtr ReadCache(const std::string& file, const std::string& patch) {
    std::error_code ec;
    // The error_code overload does not throw, and a path that cannot be examined counts as having
    // no cached file.
    if (!std::filesystem::is_regular_file(file, ec)) return nullptr;
    std::optional<std::string> bytes = engine::FileIO::ReadFile(file);
    engine::SpritePtr sprite = bytes ? RecurceDownloadController::MakeSprite(std::move(*bytes), patch) : nullptr;
    // A torn or foreign file: fetched again, and replaced when caching.
    if (!sprite) engine::Log::Warning("RecurceDownloadController: the cached picture " + patch + " is unreadable; fetching it again");
    return sprite;
}

// The sprite of a download, written to the cache when asked; null (logged) on a failure.
engine::SpritePtr TakeDownload(const engine::HttpResponse& response, const std::string& patch, const std::string& file,
                               const std::string& address, bool isCach) {
    // Status 0 keeps the error text of the request itself; other failures replace it below, so a
    // 404 is logged as "HTTP 404".
    std::string error = response.error;
    if (response.status == 200) {
        std::string bytes(response.bytes.begin(), response.bytes.end());
        // The answer's data may be in either field, so the body is used when the byte array is
        // empty.
        if (bytes.empty()) bytes = response.body;
        // MakeSprite gets a copy because the same bytes are written to the cache afterwards.
        // Decoding first keeps an answer that is not a picture, such as an error page, out of the
        // cache.
        if (engine::SpritePtr sprite = RecurceDownloadController::MakeSprite(bytes, patch)) {
            std::string writeError;
            // A failed write costs only the caching: the sprite is still returned, and the next
            // request downloads again.
            if (isCach && !engine::FileIO::WriteFileAtomically(file, bytes, &writeError))
                engine::Log::Warning("RecurceDownloadController: the picture " + patch + " could not be cached: " + writeError);
            return sprite;
        }
        error = "the answer is not a PNG picture";
    } else if (response.status != 0) {
        error = "HTTP " + std::to_string(response.status);
    }
    engine::Log::Debug(error + "/   " + address);
    return nullptr;
}

}  // namespace

// The strings and the callback are taken by value because the coroutine outlives the call that
// started it, and references to the caller's arguments could dangle.
engine::Routine RecurceDownloadController::Fetch(std::string patch, std::string Folder, Result result, bool isCach) {
    const std::string file = CachePath(patch, Folder);
    if (engine::SpritePtr cached = ReadCache(file, patch)) {
        if (result) result(std::move(cached));
        co_return;
    }
    auto download = std::make_shared<Download>();
    engine::Http::GetBytes(Address(patch), [download](engine::HttpResponse response) {
        std::lock_guard lock(download->mutex);
        download->response = std::move(response);
        // Set last and under the lock, so whoever sees done as true also sees the complete
        // response.
        download->done = true;
    });
    // A named condition: a lambda made inside the co_await expression would be destroyed twice by
    // the compilers we build with, releasing the download early.
    auto answered = [download] {
        std::lock_guard lock(download->mutex);
        return download->done;
    };
    co_await engine::WaitUntil(answered);
    // The worker is done with the answer once `done` is set.
    engine::SpritePtr sprite = TakeDownload(download->response, patch, file, Address(patch), isCach);
    // Reached on failure too, with null, so a caller waiting for the result gets an answer either
    // way.
    if (result) result(std::move(sprite));
}

}  // namespace game
