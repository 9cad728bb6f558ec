#pragma once
// What every fuzz harness is written with. A harness is one function of the input bytes declared
// with MD_FUZZ_TARGET(name): built with MD_FUZZ_LIBFUZZER it is the libFuzzer entry point of its
// own binary (fuzz_<name>); otherwise it registers under its name in the replay driver, which runs
// it over kept inputs in the normal test suite. A harness returns 0; a broken property is reported
// with FUZZ_CHECK, which aborts, so both builds see it as a finding.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace fuzz {

using Entry = int (*)(const uint8_t* data, size_t size);

// Replay build: records a harness by name; returns true so it can initialise a static.
bool Register(const char* name, Entry entry);
// The registered harness of that name, or nullptr.
Entry Find(std::string_view name);
std::vector<std::string> Names();

// Reports a broken property with the input's place in the harness and aborts.
[[noreturn]] void Fail(const char* what, const char* file, int line);

// Sends the engine's log lines nowhere: harnesses feed malformed input by design, and a line per
// execution would cost more than the reading itself.
void QuietLogs();

// Puts the process's stores in the sandbox once: the data folder, the preferences file, a fixed
// device id, and an HTTP client that never answers (so a reader's follow-up requests go nowhere).
// Logs are quiet.
void UseSandbox();
// Fresh platform stand-ins with nothing recorded (the analytics stand-in keeps every event it was
// given), to be called per execution by harnesses whose readers report to them.
void FreshPlatform();

// A folder of this process for files a harness writes (on tmpfs when there is one), made on
// first use and removed at exit.
const std::string& Sandbox();
// Writes `data` to `name` in the sandbox (truncating) and returns its path.
std::string WriteSandboxFile(const std::string& name, std::string_view data);

// The input cut at every NUL byte (the separator of C strings and command-line arguments); an
// input without one is a single part.
std::vector<std::string_view> Parts(std::string_view input);

inline std::string_view Text(const uint8_t* data, size_t size) {
    return std::string_view(reinterpret_cast<const char*>(data), size);
}

}  // namespace fuzz

#define FUZZ_CHECK(cond)                                                  \
    do {                                                                  \
        if (!(cond)) ::fuzz::Fail(#cond, __FILE__, __LINE__);             \
    } while (0)

#if defined(MD_FUZZ_LIBFUZZER)
#define MD_FUZZ_TARGET(name)                                                          \
    static int name##_Run(const uint8_t* data, size_t size);                          \
    extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {        \
        return name##_Run(data, size);                                                \
    }                                                                                 \
    static int name##_Run(const uint8_t* data, size_t size)
#else
#define MD_FUZZ_TARGET(name)                                                          \
    static int name##_Run(const uint8_t* data, size_t size);                          \
    [[maybe_unused]] static const bool name##_registered = ::fuzz::Register(#name, &name##_Run); \
    static int name##_Run(const uint8_t* data, size_t size)
#endif
