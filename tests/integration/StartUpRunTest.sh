#!/usr/bin/env bash
# The run command on a fresh data folder: with --skip-tutorial the guest button (pressed with
# --press) leads to the main menu and the frame is written; a second start with the saved account
# goes straight to the menu; --help lists the flags and exits; an unknown button to press fails
# the run; without the flag a fresh account starts the tutorial.
#   StartUpRunTest.sh CLIENT BACKEND WORK_FOLDER
set -uo pipefail
ROOT="$(cd "$(dirname "$0")/../.." && pwd)"
CLIENT="$1" BACKEND="$2" WORK="$3"
rm -rf "$WORK" && mkdir -p "$WORK"
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}
run() {  # run ARGS...: the run command's output in $out, its status in $status
  out="$(MD_DATA_DIR="$WORK/data" MD_CLIENT="$CLIENT" MD_BACKEND="$BACKEND" "$ROOT/scripts/run.sh" "$@" 2>&1)"
  status=$?
}

# 1. A fresh data folder, the stand-in skipping the tutorial: the login buttons, the guest button,
#    the main menu.
run --skip-tutorial --headless --frames 900 --press Guest --screenshot "$WORK/menu.png"
[ "$status" -eq 0 ] || fail "the guest run failed ($status): $out"
[[ "$out" == *"top page: MainMenu"* ]] || fail "the guest run did not end at the main menu: $out"
[ -s "$WORK/menu.png" ] || fail "no menu frame written"

# 2. The saved account: straight to the menu without a press.
run --headless --frames 600 --screenshot "$WORK/menu-again.png"
[ "$status" -eq 0 ] || fail "the second run failed ($status): $out"
[[ "$out" == *"top page: MainMenu"* ]] || fail "the saved account did not open the menu: $out"
[ -s "$WORK/menu-again.png" ] || fail "no second menu frame written"

# 3. --help lists the flags (the client alone, no stand-in) and exits with 0.
out="$("$CLIENT" --help 2>&1)"
status=$?
[ "$status" -eq 0 ] || fail "--help exited with $status"
for flag in --headless --frames --screenshot --press --serverHost --demo --board --ui-sample --screen --match; do
  [[ "$out" == *"$flag"* ]] || fail "--help does not list $flag"
done

# 4. A button that never shows fails the run and says so.
out="$(MD_DATA_DIR="$WORK/other" "$CLIENT" --assets "$ROOT/assets" --headless --frames 30 --press NoSuchButton \
        --serverHost http://127.0.0.1:9 2>&1)"
status=$?
[ "$status" -ne 0 ] || fail "an unpressed button did not fail the run"
[[ "$out" == *"\"NoSuchButton\" was never shown"* ]] || fail "no word on the unpressed button: $out"

# 5. Another fresh data folder with the stand-in's default: the guest lands in the tutorial match.
out="$(MD_DATA_DIR="$WORK/fresh" MD_CLIENT="$CLIENT" MD_BACKEND="$BACKEND" "$ROOT/scripts/run.sh" --headless \
        --frames 900 --press Guest --screenshot "$WORK/tutorial.png" 2>&1)"
status=$?
[ "$status" -eq 0 ] || fail "the tutorial run failed ($status): $out"
[[ "$out" == *"top page: Tutorial"* ]] || fail "a fresh account did not start the tutorial: $out"

[ "$failures" -eq 0 ] && echo "start-up run: all checks passed"
exit "$failures"
