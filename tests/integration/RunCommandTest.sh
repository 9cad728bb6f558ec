#!/usr/bin/env bash
# The run command around a headless client: with no server given it starts the backend stand-ins
# (HTTP and socket.io), hands their addresses to the client and stops them when the client exits,
# leaving no stand-in process; with a server given (flag or settings file) it starts none.
#   RunCommandTest.sh CLIENT BACKEND WORK_FOLDER
set -uo pipefail
ROOT="$(cd "$(dirname "$0")/../.." && pwd)"
CLIENT="$1" BACKEND="$2" WORK="$3"
rm -rf "$WORK" && mkdir -p "$WORK"
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# True while some process runs with this text in its command line (the stand-in's state path).
running_with() {
  local cmd
  for cmd in /proc/[0-9]*/cmdline; do
    { tr '\0' ' ' <"$cmd"; } 2>/dev/null | grep -qF -- "$1" && return 0
  done
  return 1
}

run() {  # run DATA_FOLDER ARGS...: the run command's output in $out, its status in $status
  local data="$1"
  shift
  out="$(MD_DATA_DIR="$data" MD_CLIENT="$CLIENT" MD_BACKEND="$BACKEND" "$ROOT/scripts/run.sh" --headless --frames 60 "$@" 2>&1)"
  status=$?
}

# 1. No server given: the stand-in runs for the client and is gone afterwards.
data="$WORK/standin"
run "$data"
[ "$status" -eq 0 ] || fail "run command failed ($status): $out"
[[ "$out" == *"mergedefence: 60 frames"* ]] || fail "the client did not run: $out"
line="$(grep -m1 'backend stand-in on http://127.0.0.1:' <<<"$out")" || fail "no stand-in address: $out"
pid="$(sed -n 's/.*(pid \([0-9]*\)).*/\1/p' <<<"$line")"
[ -n "$pid" ] || fail "no stand-in pid: $line"
if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then fail "the stand-in ($pid) still runs"; fi
running_with "$data/backend-state.json" && fail "a stand-in process is left"
grep -q 'md-backend: stopped' "$data/backend.log" 2>/dev/null || fail "the stand-in did not stop cleanly"
[ -f "$data/backend-state.json" ] || fail "no state file in the data folder"
# The socket.io stand-in runs beside it when Python has its packages, and is gone afterwards too.
if "${MD_PYTHON:-/usr/bin/python3}" -c 'import socketio, engineio, aiohttp' 2>/dev/null; then
  [[ "$out" == *"run: socket stand-in on http://127.0.0.1:"* ]] || fail "no socket stand-in address: $out"
  running_with "$data/socket-state.json" && fail "a socket stand-in process is left"
  grep -q 'md-socket: stopped' "$data/backend.log" 2>/dev/null || fail "the socket stand-in did not stop cleanly"
else
  echo "note: socket stand-in checks skipped: python3-socketio, python3-engineio or python3-aiohttp is missing"
fi

# 2. A server on the command line: no stand-in.
data="$WORK/flag"
run "$data" --serverHost http://127.0.0.1:9
[ "$status" -eq 0 ] || fail "run command with --serverHost failed ($status): $out"
[[ "$out" != *"backend stand-in"* ]] || fail "a stand-in started although --serverHost was given"
[ ! -e "$data/backend-state.json" ] || fail "a stand-in state was made although --serverHost was given"

# 3. A server in the settings file: no stand-in.
data="$WORK/settings"
mkdir -p "$data"
echo '{"serverHost": "http://127.0.0.1:9"}' >"$data/settings.json"
run "$data"
[ "$status" -eq 0 ] || fail "run command with a settings file failed ($status): $out"
[[ "$out" != *"backend stand-in"* ]] || fail "a stand-in started although the settings name a server"

[ "$failures" -eq 0 ] && echo "run command: all checks passed"
exit "$((failures > 0))"
