// md-backend: the backend stand-in as a program. It answers the client on 127.0.0.1 until it
// gets SIGINT or SIGTERM, and prints its address on the first line of its output.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "StandIn.h"

namespace {

// The last sentence quotes the line main prints after a successful start; change both together.
const char* kUsage =
    "usage: md-backend [--port N] [--state FILE] [--config FILE] [--pictures DIR] [--events FILE] [--skip-tutorial] [--invited-friends]\n"
    "\n"
    "The game's backend stand-in on 127.0.0.1: accounts, profiles, matches, shop, progression and\n"
    "leaderboards, kept in one state file.\n"
    "\n"
    "  --port N        listen on port N (default: a free port)\n"
    "  --state FILE    the players' state (default: backend-state.json in the data folder)\n"
    "  --config FILE   the remote configuration served by getRemoteConfig\n"
    "                  (default: assets/config/RemoteConfig.json of the source tree)\n"
    "  --pictures DIR  pictures served under /kzd/ (the client's image host)\n"
    "  --events FILE   analytics events, one JSON object a line (default: beside the state)\n"
    "  --skip-tutorial new accounts start past the tutorial (play count 1), so a fresh\n"
    "                  account opens the menu; without it they start at play count 0\n"
    "  --invited-friends  new accounts start with three authored invited friends\n"
    "  --help          this text\n"
    "\n"
    "The first line of output is \"md-backend: listening on http://127.0.0.1:PORT\".\n";

// The client's data folder: $MD_DATA_DIR, else $XDG_DATA_HOME/mergedefence, else
// ~/.local/share/mergedefence.
std::filesystem::path DataFolder() {
    // A variable that is set but empty counts as unset. This folder is used as given, while the
    // XDG one gets a subfolder. Without HOME the path is relative to the working directory.
    if (const char* dir = std::getenv("MD_DATA_DIR"); dir && *dir) return dir;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "mergedefence";
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home && *home ? home : ".") / ".local/share/mergedefence";
}

// Returns the exit code for main to pass on: 2 for bad arguments, as against 1 for a failed start.
// The text goes to stderr here, but to stdout for --help.
int Usage(const std::string& problem) {
    std::fprintf(stderr, "md-backend: %s\n%s", problem.c_str(), kUsage);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    standin::StandInOptions options;
    // Set before the arguments are read so that --config can replace it. The source folder is
    // fixed at build time.
    options.backend.configPath = std::string(MD_SOURCE_DIR) + "/assets/config/RemoteConfig.json";
    // Held apart from the options because its default is derived from the state path, which is
    // known only after the whole command line is read.
    std::string events;
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        // Takes the following argument as the value and moves i past it, so the loop does not read
        // it as an option. False means it is missing or empty.
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) return false;
            out = argv[++i];
            return !out.empty();
        };
        std::string text;
        if (arg == "--help" || arg == "-h") {
            std::fputs(kUsage, stdout);
            return 0;
        } else if (arg == "--skip-tutorial") {
            options.backend.newPlayerPlayCount = 1;
        } else if (arg == "--invited-friends") {
            options.backend.invitedFriends = true;
        } else if (arg == "--port") {
            if (!value(text)) return Usage("--port needs a number");
            char* end = nullptr;
            long port = std::strtol(text.c_str(), &end, 10);
            // *end catches trailing characters, as in "80x". A number too large for long comes
            // back as its limit and fails the range test. Port 0 is refused too; leaving the
            // option out is the way to get a free port.
            if (*end || port < 1 || port > 65535) return Usage("--port needs a number from 1 to 65535");
            options.port = static_cast<int>(port);
        } else if (arg == "--state") {
            if (!value(options.backend.statePath)) return Usage("--state needs a file");
        } else if (arg == "--config") {
            if (!value(options.backend.configPath)) return Usage("--config needs a file");
        } else if (arg == "--pictures") {
            if (!value(options.picturesDir)) return Usage("--pictures needs a folder");
        } else if (arg == "--events") {
            if (!value(events)) return Usage("--events needs a file");
        } else {
            return Usage("unknown argument " + std::string(arg));
        }
    }

    std::error_code ec;
    // Only the default folder is created here; a path given with --state is taken as it stands.
    if (options.backend.statePath.empty()) {
        std::filesystem::path folder = DataFolder();
        // create_directories returns true only when it made the folder, so one that already exists
        // keeps its permissions, while a new one is opened to its owner alone. With ec, a failure
        // does not throw.
        if (std::filesystem::create_directories(folder, ec))
            std::filesystem::permissions(folder, std::filesystem::perms::owner_all, ec);
        options.backend.statePath = (folder / "backend-state.json").string();
    }
    std::filesystem::path state(options.backend.statePath);
    // Needs the final state path: /data/game.json gives /data/game-events.jsonl, and the default
    // state file gives backend-state-events.jsonl beside it.
    options.backend.eventsPath =
        events.empty() ? (state.parent_path() / (state.stem().string() + "-events.jsonl")).string() : events;
    // Log lines go to stderr, which leaves stdout to the address line.
    options.backend.log = [](const std::string& line) { std::fprintf(stderr, "md-backend: %s\n", line.c_str()); };

    // Signals are taken by sigwait below, so every thread started from here on blocks them.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    // Must run before the server is made and started, since a new thread inherits the mask of its
    // creator. A thread with the signals unblocked could take one with its default action, ending
    // the process before Stop.
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    standin::StandIn server(options);
    std::string error;
    if (!server.Start(&error)) {
        std::fprintf(stderr, "md-backend: %s\n", error.c_str());
        return 1;
    }
    // Printed only once Start has succeeded, so a reader of this line can connect at once, also
    // when the port was chosen freely.
    std::printf("md-backend: listening on %s\n", server.Url().c_str());
    // Output to a pipe is buffered, and main now blocks in sigwait; without the flush a program
    // waiting for the address would not see it.
    std::fflush(stdout);

    int received = 0;
    sigwait(&signals, &received);
    // Runs as ordinary code after sigwait returns, not inside a signal handler, so it is free of
    // the limits on what a handler may call.
    server.Stop();
    std::fprintf(stderr, "md-backend: stopped\n");
    return 0;
}
