#!/usr/bin/env bash
# Configures and builds one configuration: scripts/build.sh [Debug|Release|Asan] [targets...]
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
CONFIG="${1:-Debug}"; shift || true
BUILD_DIR="${MD_BUILD_DIR:-$ROOT/build/${CONFIG,,}}"
if [ ! -f "$BUILD_DIR/build.ninja" ]; then
  cmake -S "$ROOT" -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE="$CONFIG" >/dev/null
fi
if (($#)); then
  cmake --build "$BUILD_DIR" --target "$@"
else
  cmake --build "$BUILD_DIR"
fi
