#!/usr/bin/env bash
# Sets up the machine, builds the release configuration and starts the game.
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
"$ROOT/scripts/setup.sh"
"$ROOT/scripts/build.sh" Release mergedefence
exec "$ROOT/build/release/mergedefence" --assets "$ROOT/assets" "$@"
