// Runs one fuzz harness over kept inputs, outside libFuzzer: fuzz_replay <harness> <file|folder>...
// Folders give every regular file in them, in name order; a missing folder gives none. A harness
// that breaks a property aborts, so the run fails at the input that shows it.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

#include "FuzzTarget.h"

namespace {

namespace fs = std::filesystem;

std::vector<fs::path> InputsOf(const fs::path& path) {
    std::error_code ec;
    if (fs::is_regular_file(path, ec)) return {path};
    std::vector<fs::path> out;
    if (!fs::is_directory(path, ec)) return out;
    for (fs::directory_iterator it(path, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_regular_file(ec) && it->path().filename().string()[0] != '.') out.push_back(it->path());
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: fuzz_replay <harness> <file|folder>...\nharnesses:");
        for (const std::string& n : fuzz::Names()) std::fprintf(stderr, " %s", n.c_str());
        std::fprintf(stderr, "\n");
        return 2;
    }
    fuzz::Entry entry = fuzz::Find(argv[1]);
    if (!entry) {
        std::fprintf(stderr, "fuzz_replay: no harness named %s\n", argv[1]);
        return 2;
    }
    size_t count = 0;
    for (int i = 2; i < argc; ++i) {
        for (const fs::path& input : InputsOf(argv[i])) {
            std::ifstream in(input, std::ios::binary);
            std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            std::fprintf(stderr, "%s\n", input.string().c_str());
            entry(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
            ++count;
        }
    }
    std::printf("fuzz_replay %s: %zu inputs read without a finding\n", argv[1], count);
    return 0;
}
