/*
 * Reads, replaces and appends to files on disk, turning each reported failure into false plus a
 * message that ends in the system's error text. Write and AppendLine share one loop that pushes
 * out every byte. In Write the order carries the guarantee: fill the temporary file, flush it,
 * close it, rename it, then flush the folder.
 */
#include "StateFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace standin::StateFile {
namespace {

// Reads errno, so call it before anything else can change that value.
bool Fail(std::string* error, const std::string& what) {
    if (error) *error = what + ": " + std::strerror(errno);
    return false;
}

// The system may take fewer bytes than offered: of 10 bytes it may take 4, and the next round
// offers the other 6 from offset 4.
bool WriteAll(int fd, const std::string& text) {
    size_t done = 0;
    while (done < text.size()) {
        ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0) {
            // A signal came before any byte was taken, so `done` still holds and the same piece is
            // offered again.
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

}  // namespace

bool Read(const std::string& path, std::string& text, std::string* error) {
    text.clear();
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return true;
    std::ifstream in(path, std::ios::binary);
    if (!in) return Fail(error, "cannot open " + path);
    std::ostringstream out;
    out << in.rdbuf();
    // An empty file sets the fail flag on `out`, not the bad flag on `in`, so it reads as "" and
    // succeeds.
    if (in.bad()) return Fail(error, "cannot read " + path);
    text = out.str();
    return true;
}

bool Write(const std::string& path, const std::string& text, std::string* error) {
    std::filesystem::path target(path);
    std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : std::filesystem::path(".");
    // It sits in the target's folder because rename cannot cross file systems. mkstemp overwrites
    // the X's in place, so `pattern` then holds the real name.
    std::string pattern = (folder / (target.filename().string() + ".tmp-XXXXXX")).string();
    // mkstemp creates the file owner-only (0600).
    int fd = ::mkstemp(pattern.data());
    if (fd < 0) return Fail(error, "cannot create a temporary file beside " + path);
    bool ok = WriteAll(fd, text) && ::fchmod(fd, S_IRUSR | S_IWUSR) == 0 && ::fsync(fd) == 0;
    std::string failure = ok ? "" : "cannot write " + pattern;
    if (::close(fd) != 0 && ok) {
        ok = false;
        failure = "cannot close " + pattern;
    }
    if (ok && ::rename(pattern.c_str(), path.c_str()) != 0) {
        ok = false;
        failure = "cannot rename over " + path;
    }
    if (!ok) {
        // unlink may change errno, and the message needs the first failure's value.
        int saved = errno;
        ::unlink(pattern.c_str());
        errno = saved;
        return Fail(error, failure);
    }
    // Make the rename itself durable.
    int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    // The new text is already in place here, so a folder that cannot be opened does not fail the
    // write.
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

bool AppendLine(const std::string& path, const std::string& line, std::string* error) {
    int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (fd < 0) return Fail(error, "cannot open " + path);
    bool ok = WriteAll(fd, line + "\n");
    if (::close(fd) != 0) ok = false;
    return ok || Fail(error, "cannot append to " + path);
}

}  // namespace standin::StateFile
