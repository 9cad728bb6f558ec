#!/usr/bin/env bash
# Starts the local backend stand-in alone, on 127.0.0.1:
#   scripts/backend.sh [--port N] [--new-player] [other md-backend options]
# A free port unless --port is given; the players' state is kept in the data folder
# ($MD_DATA_DIR, default ~/.local/share/mergedefence); the first line printed is its address,
# "md-backend: listening on http://127.0.0.1:PORT". Stop it with Ctrl-C (or SIGTERM).
# MD_BACKEND=PATH runs that md-backend instead of building one.
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"

BIN="${MD_BACKEND:-}"
if [ -z "$BIN" ]; then
  "$ROOT/scripts/setup.sh" >&2
  "$ROOT/scripts/build.sh" Release md-backend >&2
  BIN="$ROOT/build/release/tools/backend/md-backend"
fi

DATA="${MD_DATA_DIR:-${XDG_DATA_HOME:-$HOME/.local/share}/mergedefence}"
mkdir -p "$DATA"
chmod 700 "$DATA"

CONFIG="$ROOT/assets/config/RemoteConfig.json"
if [ ! -f "$CONFIG" ]; then
  echo "backend: $CONFIG is missing; serving the small test configuration" >&2
  CONFIG="$ROOT/tests/integration/fixtures/RemoteConfig.json"
fi

# Options given later (the caller's) win over these.
exec "$BIN" --state "$DATA/backend-state.json" --config "$CONFIG" --pictures "$ROOT/tools/backend/pictures" "$@"
