// Whole-file reads, atomic replacement and appends with POSIX calls (for fsync and file modes).
#include "engine/FileIO.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace engine::FileIO {
namespace {

namespace fs = std::filesystem;

void SetError(std::string* error, std::string text) {
    if (error) *error = std::move(text);
}

// Must run before another system call can change errno, which is why failures are described before
// the file is closed or the temporary removed.
std::string ErrnoText() { return std::strerror(errno); }

bool WriteAll(int fd, const std::string& data) {
    size_t done = 0;
    while (done < data.size()) {
        // A write may take fewer bytes than asked. If the first of 10000 takes 4096, the next
        // starts at offset 4096 with 5904 left.
        const ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0) {
            // A signal interrupted the call before it wrote anything, so the same range is tried
            // again.
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

// Errors are dropped here because a folder that could not be made shows up as a failure of the
// open that follows.
void EnsureParent(const fs::path& target) {
    std::error_code ec;
    if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
}

}  // namespace

std::optional<std::string> ReadFile(const std::string& path, std::string* error) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        SetError(error, "cannot open " + path + ": " + ErrnoText());
        return std::nullopt;
    }
    std::string content;
    char buf[16384];
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            SetError(error, "cannot read " + path + ": " + ErrnoText());
            ::close(fd);
            return std::nullopt;
        }
        content.append(buf, static_cast<size_t>(n));
    }
    ::close(fd);
    return content;
}

bool WriteFileAtomically(const std::string& path, const std::string& data, std::string* error) {
    const fs::path target(path);
    EnsureParent(target);
    // Placed beside the target because a rename cannot cross file systems.
    const std::string tmp = path + ".tmp";
    const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        SetError(error, "cannot create " + tmp + ": " + ErrnoText());
        return false;
    }
    // The mode given to open is narrowed by the umask and ignored for a leftover temporary file,
    // so it is set again. The data must reach the disk before the rename makes it visible.
    bool ok = ::fchmod(fd, 0600) == 0 && WriteAll(fd, data) && ::fsync(fd) == 0;
    if (!ok) SetError(error, "cannot write " + tmp + ": " + ErrnoText());
    // Closing can report a delayed write error; an earlier failure keeps its own message.
    if (::close(fd) != 0 && ok) {
        ok = false;
        SetError(error, "cannot close " + tmp + ": " + ErrnoText());
    }
    if (ok && ::rename(tmp.c_str(), path.c_str()) != 0) {
        ok = false;
        SetError(error, "cannot replace " + path + ": " + ErrnoText());
    }
    if (!ok) {
        ::unlink(tmp.c_str());
        return false;
    }
    // Flush the folder too, so the rename itself survives a power cut.
    const std::string folder = target.has_parent_path() ? target.parent_path().string() : ".";
    // Best effort: the new file is already in place, so a failure here does not change the result.
    if (const int dfd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    return true;
}

bool AppendToFile(const std::string& path, const std::string& data, std::string* error) {
    EnsureParent(fs::path(path));
    // O_APPEND puts each write at the file's current end, even if another writer has extended it.
    // There is no fsync, so appended data may be lost in a power cut.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (fd < 0) {
        SetError(error, "cannot open " + path + ": " + ErrnoText());
        return false;
    }
    const bool ok = WriteAll(fd, data);
    if (!ok) SetError(error, "cannot write " + path + ": " + ErrnoText());
    ::close(fd);
    return ok;
}

}  // namespace engine::FileIO
