#!/usr/bin/env bash
# Sets up the machine, builds the release configuration and starts the game:
#   scripts/run.sh [client flags]
# With no server given (no --server or --serverHost among the flags, no "server" or "serverHost"
# in the settings file) it first starts the local backend stand-in (scripts/backend.sh), points
# the game at it (--serverHost, and --imageHost for its pictures; --socketServer, --chatServer and
# --matchServer for the socket.io stand-in started beside it) and stops both when the game exits.
# --skip-tutorial goes to the stand-in, not the client: its new accounts then start past the
# tutorial and open the menu.
# MD_CLIENT=PATH and MD_BACKEND=PATH run those binaries instead of building them.
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"

CLIENT="${MD_CLIENT:-}"
if [ -z "$CLIENT" ]; then
  "$ROOT/scripts/setup.sh"
  "$ROOT/scripts/build.sh" Release mergedefence md-backend
  CLIENT="$ROOT/build/release/mergedefence"
  export MD_BACKEND="${MD_BACKEND:-$ROOT/build/release/tools/backend/md-backend}"
fi

# The data folder and settings file the client will use (--dataDir and --settings win).
DATA="${MD_DATA_DIR:-${XDG_DATA_HOME:-$HOME/.local/share}/mergedefence}"
SETTINGS=""
args=()
BACKEND_ARGS=()
for a in "$@"; do
  case "$a" in
    --skip-tutorial) BACKEND_ARGS+=(--skip-tutorial) ;;
    *) args+=("$a") ;;
  esac
done
set -- ${args[@]+"${args[@]}"}
for ((i = 0; i < ${#args[@]}; i++)); do
  case "${args[i]}" in
    --dataDir) DATA="${args[i + 1]:-$DATA}" ;;
    --dataDir=*) DATA="${args[i]#--dataDir=}" ;;
    --settings) SETTINGS="${args[i + 1]:-}" ;;
    --settings=*) SETTINGS="${args[i]#--settings=}" ;;
  esac
done
SETTINGS="${SETTINGS:-$DATA/settings.json}"

server_given() {
  local a
  for a in ${args[@]+"${args[@]}"}; do
    case "$a" in --server | --server=* | --serverHost | --serverHost=*) return 0 ;; esac
  done
  [ -f "$SETTINGS" ] && grep -Eq '"(server|serverHost)"[[:space:]]*:' "$SETTINGS"
}

if server_given; then
  exec "$CLIENT" --assets "$ROOT/assets" "$@"
fi

mkdir -p "$DATA"
export MD_DATA_DIR="$DATA"
# The stand-in's first line is its address; its log goes to the data folder.
exec 3< <(exec "$ROOT/scripts/backend.sh" ${BACKEND_ARGS[@]+"${BACKEND_ARGS[@]}"} 2>>"$DATA/backend.log")
BACKEND_PID=$!
stop_backend() {
  kill "$BACKEND_PID" 2>/dev/null || true
  wait "$BACKEND_PID" 2>/dev/null || true
}
trap stop_backend EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

if ! IFS= read -r -t 120 -u 3 line || [[ "$line" != *"listening on "* ]]; then
  echo "run: the backend stand-in did not start; see $DATA/backend.log" >&2
  exit 1
fi
URL="${line##*listening on }"
echo "run: backend stand-in on $URL (pid $BACKEND_PID), state in $DATA"

# The second line: the socket.io stand-in's addresses, handed to the client as its settings.
SOCKET_ARGS=()
IFS= read -r -t 60 -u 3 line || line="md-socket: off (no answer)"
if [[ "$line" =~ listening\ on\ (http://[^,]+),\ match\ server\ on\ (http://[^[:space:]]+) ]]; then
  SOCKET="${BASH_REMATCH[1]}" MATCH="${BASH_REMATCH[2]}"
  SOCKET_ARGS=(--socketServer "ws://${SOCKET#http://}" --chatServer "$SOCKET/word/v1"
               --matchServer "ws://${MATCH#http://}")
  echo "run: socket stand-in on $SOCKET, match server on $MATCH"
else
  echo "run: socket stand-in ${line#md-socket: }" >&2
fi

status=0
"$CLIENT" --assets "$ROOT/assets" --serverHost "$URL" --imageHost "$URL" "${SOCKET_ARGS[@]}" "$@" || status=$?
exit "$status"
