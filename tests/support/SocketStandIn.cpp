// Runs the Python socket.io stand-in for a test.
#include "SocketStandIn.h"

#include <fcntl.h>
#include <openssl/sha.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include <gtest/gtest.h>

#include "engine/Json.h"

#ifndef MD_PYTHON3
// The build may name another interpreter; otherwise python3 is looked up on the PATH.
#define MD_PYTHON3 "python3"
#endif

namespace test {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

std::string Script() { return std::string(MD_SOURCE_DIR) + "/tools/backend/socket/md_socket.py"; }

std::string Sha256Hex(const std::string& text) {
    unsigned char digest[SHA256_DIGEST_LENGTH];
    SHA256(reinterpret_cast<const unsigned char*>(text.data()), text.size(), digest);
    static const char* hex = "0123456789abcdef";
    std::string out;
    for (unsigned char c : digest) {
        // High half first, then low: the byte 0xA7 becomes "a7".
        out.push_back(hex[c >> 4]);
        out.push_back(hex[c & 15]);
    }
    return out;
}

// Runs `argv` with its output thrown away; its exit status, or -1 when it could not run.
int RunQuiet(const std::vector<std::string>& argv) {
    const pid_t pid = fork();
    if (pid < 0) return -1;
    if (pid == 0) {
        const int devnull = open("/dev/null", O_WRONLY);
        dup2(devnull, 1);
        dup2(devnull, 2);
        std::vector<char*> args;
        for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        execvp(args[0], args.data());
        // Reached only when execvp fails. _exit skips the exit handlers and the stdio buffers
        // copied from the test process, which exit would run and flush a second time.
        _exit(127);
    }
    int status = 0;
    if (waitpid(pid, &status, 0) < 0) return -1;
    // A child ended by a signal has no exit status and also gives -1.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

std::optional<std::string> SocketStandIn::Missing() {
    // The static makes the check run once per process; later calls reuse the answer instead of
    // starting Python again.
    static const std::optional<std::string> missing = []() -> std::optional<std::string> {
        if (!fs::exists(Script())) return "the socket stand-in script " + Script() + " is missing";
        if (RunQuiet({MD_PYTHON3, "-c", "import socketio, engineio, aiohttp"}) != 0)
            return std::string("the socket stand-in needs ") + MD_PYTHON3 +
                   " with python3-socketio, python3-engineio and python3-aiohttp (scripts/setup.sh installs them)";
        return std::nullopt;
    }();
    return missing;
}

bool SocketStandIn::MakeFolder() {
    std::string pattern = (fs::temp_directory_path() / "md-socket-XXXXXX").string();
    // mkdtemp replaces the X characters in place, so pattern holds the real folder name
    // afterwards.
    if (!mkdtemp(pattern.data())) {
        ADD_FAILURE() << "cannot make a folder for the socket stand-in";
        return false;
    }
    folder_ = pattern;
    return true;
}

SocketStandIn::SocketStandIn(const std::vector<std::pair<std::string, std::string>>& accounts,
                             std::vector<std::string> extraArgs) {
    if (!MakeFolder()) return;
    // The accounts are written before the start, so the file is there when the script is given its
    // path.
    WriteAccounts(accounts);
    Start(folder_ + "/accounts.json", std::move(extraArgs));
}

SocketStandIn::SocketStandIn(const std::string& accountsFile, std::vector<std::string> extraArgs) {
    if (MakeFolder()) Start(accountsFile, std::move(extraArgs));
}

void SocketStandIn::Start(const std::string& accountsFile, std::vector<std::string> extraArgs) {
    int out[2];
    if (pipe(out) != 0) {
        ADD_FAILURE() << "cannot make a pipe for the socket stand-in";
        return;
    }
    std::vector<std::string> argv = {MD_PYTHON3, Script(), "--accounts", accountsFile,
                                     "--state", folder_ + "/socket-state.json", "--verbose"};
    for (auto& a : extraArgs) argv.push_back(std::move(a));
    const std::string logPath = folder_ + "/socket.log";
    // Taken before the fork, so the child can compare it with its current parent.
    const pid_t parent = getpid();
    const pid_t pid = fork();
    if (pid == 0) {
        // The stand-in ends with the test process, whatever way that ends.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        // The death signal covers only a parent that dies after the prctl call. If the parent was
        // already gone, the child has been given another one, and it leaves here.
        if (getppid() != parent) _exit(1);
        dup2(out[1], 1);
        const int log = open(logPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (log >= 0) dup2(log, 2);
        close(out[0]);
        close(out[1]);
        std::vector<char*> args;
        for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        execvp(args[0], args.data());
        _exit(127);
    }
    // The parent must drop its write end. Otherwise read would never report the end of the pipe
    // when the child dies early, and the loop would wait out its 30 seconds.
    close(out[1]);
    if (pid < 0) {
        close(out[0]);
        ADD_FAILURE() << "cannot start the socket stand-in";
        return;
    }
    pid_ = pid;

    // Its first line names its ports.
    std::string line;
    const auto deadline = Clock::now() + std::chrono::seconds(30);
    // A read may return only part of the line, so pieces are collected until a newline arrives.
    while (line.find('\n') == std::string::npos && Clock::now() < deadline) {
        pollfd p{out[0], POLLIN, 0};
        const int left = static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count());
        // A negative timeout would make poll wait forever, so a deadline already passed by 3 ms
        // gives 1 instead of -3. A timeout or an interrupted poll goes back to the loop's deadline
        // check.
        if (poll(&p, 1, std::max(left, 1)) <= 0) continue;
        char buf[256];
        const ssize_t n = read(out[0], buf, sizeof buf);
        if (n <= 0) break;
        line.append(buf, static_cast<size_t>(n));
    }
    close(out[0]);
    std::smatch m;
    static const std::regex kLine(R"(listening on (http://127\.0\.0\.1:\d+), match server on (http://127\.0\.0\.1:\d+))");
    if (!std::regex_search(line, m, kLine)) {
        // The log is read into the message first; Stop then ends a child that runs but printed
        // something else.
        ADD_FAILURE() << "the socket stand-in did not start: " << line << "\n" << Log();
        Stop();
        return;
    }
    url_ = m[1];
    matchUrl_ = m[2];
}

SocketStandIn::~SocketStandIn() {
    // The process must be gone before the folder is removed, since its log and state files are in
    // there.
    Stop();
    if (!folder_.empty()) {
        // With an error code, a failed removal is ignored instead of throwing out of the
        // destructor.
        std::error_code ec;
        fs::remove_all(folder_, ec);
    }
}

void SocketStandIn::WriteAccounts(const std::vector<std::pair<std::string, std::string>>& accounts) const {
    engine::Json users = engine::Json::MakeObject();
    for (const auto& [id, token] : accounts) {
        engine::Json account = engine::Json::MakeObject();
        // Only the token's digest is written. An account "u1" gives
        // {"users":{"u1":{"account":{"tokens":["<64 hex digits>"]}}}}.
        account.Set("tokens", engine::Json::MakeArray({engine::Json(Sha256Hex(token))}));
        engine::Json record = engine::Json::MakeObject();
        record.Set("account", std::move(account));
        users.Set(id, std::move(record));
    }
    engine::Json root = engine::Json::MakeObject();
    root.Set("users", std::move(users));
    // Replaced whole, as the HTTP stand-in does.
    const std::string path = folder_ + "/accounts.json";
    {
        // The inner scope closes and so flushes the stream before the rename. As both names are in
        // one folder, a reader finds either the old file or the complete new one.
        std::ofstream f(path + ".tmp", std::ios::binary | std::ios::trunc);
        f << root.Dump();
    }
    fs::rename(path + ".tmp", path);
}

std::string SocketStandIn::Log() const {
    std::ifstream f(folder_ + "/socket.log");
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

void SocketStandIn::Stop() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    int status = 0;
    // It stops within a moment; one still running after a bounded wait for its exit is killed.
    const int exitFd = static_cast<int>(syscall(SYS_pidfd_open, pid_, 0));
    if (exitFd >= 0) {
        // A pidfd becomes readable when its process ends, so this waits for the exit for up to 10
        // seconds.
        pollfd p{exitFd, POLLIN, 0};
        if (poll(&p, 1, 10000) <= 0) kill(pid_, SIGKILL);
        close(exitFd);
    }
    // Reaps the child, so that no zombie stays behind; only then is the pid forgotten.
    waitpid(pid_, &status, 0);
    pid_ = -1;
}

bool PumpUntil(const std::function<bool()>& done, const std::function<void()>& step,
               const std::vector<std::shared_ptr<engine::net::ISocketIo>>& sockets, double seconds) {
    const auto deadline = Clock::now() + std::chrono::milliseconds(static_cast<long long>(seconds * 1000));
    for (;;) {
        // One step and one check of done come before the deadline test, so even a limit of 0
        // seconds gets a full round.
        step();
        if (done()) return true;
        if (Clock::now() > deadline) return false;
        // The sockets are waited on one after another, so with several each gets a shorter wait,
        // and a quiet one does not hold up the rest for long.
        for (const auto& s : sockets)
            if (s) s->WaitForPending(sockets.size() > 1 ? 0.005 : 0.05);
    }
}

bool PumpUntil(const std::function<bool()>& done, const std::vector<std::shared_ptr<engine::net::ISocketIo>>& sockets,
               double seconds) {
    // Uses polling each socket as the step, for tests with nothing else to drive. Null entries are
    // skipped here as in the wait.
    return PumpUntil(done, [&] {
        for (const auto& s : sockets)
            if (s) s->Poll();
    }, sockets, seconds);
}

}  // namespace test
