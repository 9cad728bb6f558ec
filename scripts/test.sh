#!/usr/bin/env bash
# Sets up the machine, builds the sanitizer configuration and runs every test with CTest.
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
"$ROOT/scripts/setup.sh"
"$ROOT/scripts/build.sh" Asan
BUILD_DIR="${MD_BUILD_DIR:-$ROOT/build/asan}"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export SDL_VIDEODRIVER="${SDL_VIDEODRIVER:-dummy}"
export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
cd "$BUILD_DIR"
ctest --output-on-failure -j "$(nproc)" "$@"
