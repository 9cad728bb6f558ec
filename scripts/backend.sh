#!/usr/bin/env bash
# Starts the local backend stand-ins on 127.0.0.1: the HTTP one (md-backend) and the socket.io
# one (tools/backend/socket, on Debian's python3-socketio):
#   scripts/backend.sh [--port N] [--skip-tutorial] [other md-backend options]
# Free ports unless --port is given (for md-backend); the players' state is kept in the data
# folder ($MD_DATA_DIR, default ~/.local/share/mergedefence), the socket stand-in's friends and
# chat beside it in socket-state.json. The first line printed is the HTTP address,
# "md-backend: listening on http://127.0.0.1:PORT"; the second the socket addresses,
# "md-socket: listening on http://127.0.0.1:P, match server on http://127.0.0.1:Q", or
# "md-socket: off (REASON)" when Python lacks the packages. Stop both with Ctrl-C (or SIGTERM).
# MD_BACKEND=PATH runs that md-backend instead of building one; MD_PYTHON=PATH that Python.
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

for a in "$@"; do
  case "$a" in -h | --help) exec "$BIN" --help ;; esac
done

# Each stand-in prints its address as its first line into its own pipe.
PIPES="$(mktemp -d)"
mkfifo "$PIPES/http" "$PIPES/socket"
HTTP_PID="" SOCKET_PID=""
stop() {
  [ -n "$SOCKET_PID" ] && kill "$SOCKET_PID" 2>/dev/null
  [ -n "$HTTP_PID" ] && kill "$HTTP_PID" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$PIPES"
}
trap stop EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

# Options given later (the caller's) win over these.
"$BIN" --state "$DATA/backend-state.json" --config "$CONFIG" --pictures "$ROOT/tools/backend/pictures" "$@" \
  >"$PIPES/http" &
HTTP_PID=$!
exec 3<"$PIPES/http"
if ! IFS= read -r -t 120 -u 3 line || [[ "$line" != *"listening on "* ]]; then
  echo "backend: md-backend did not start" >&2
  exit 1
fi
echo "$line"

PY="${MD_PYTHON:-/usr/bin/python3}"
[ -x "$PY" ] || PY="$(command -v python3 || true)"
if [ -z "$PY" ] || ! "$PY" -c 'import socketio, engineio, aiohttp' 2>/dev/null; then
  echo "md-socket: off (needs python3 with python3-socketio, python3-engineio and python3-aiohttp; see scripts/setup.sh)"
else
  "$PY" "$ROOT/tools/backend/socket/md_socket.py" --accounts "$DATA/backend-state.json" \
    --state "$DATA/socket-state.json" >"$PIPES/socket" 3<&- &
  SOCKET_PID=$!
  exec 4<"$PIPES/socket"
  if IFS= read -r -t 60 -u 4 line && [[ "$line" == *"listening on "* ]]; then
    echo "$line"
  else
    echo "md-socket: off (it did not start; see its log lines)"
    kill "$SOCKET_PID" 2>/dev/null || true
    wait "$SOCKET_PID" 2>/dev/null || true
    SOCKET_PID=""
  fi
fi

# Runs until stopped, or until a stand-in ends on its own.
wait -n
