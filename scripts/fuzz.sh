#!/usr/bin/env bash
# Builds the fuzz harnesses (clang, libFuzzer, address and undefined-behaviour sanitizers) in
# build/fuzz and runs each for the given time: scripts/fuzz.sh [seconds] [harness...]
# (default 60 s, every harness). Each run starts from its kept seeds (tests/fuzz/corpus/<harness>),
# the generated big-shape seeds (build/fuzz/seeds/<harness>) and what earlier runs found
# (build/fuzz/work/<harness>). It prints the executions per harness and every finding (a crash, a
# broken property, a leak, a timeout or running out of memory); a finding's input is moved to
# tests/fuzz/regressions/<harness>/, where the replay test reads it (one over 64 KB stays in
# build/fuzz/kept/), and the script exits non-zero.
# MD_FUZZ_PARALLEL: harnesses run at once (default: half the cores, at most 6).
# MD_FUZZ_BIG_SEEDS=0 leaves the generated big-shape seeds out (they are made either way).
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
SECONDS_EACH="${1:-60}"
shift || true
BUILD_DIR="${MD_FUZZ_BUILD_DIR:-$ROOT/build/fuzz}"
CORES="$(nproc)"
PARALLEL="${MD_FUZZ_PARALLEL:-$(( CORES / 2 > 6 ? 6 : (CORES / 2 < 1 ? 1 : CORES / 2) ))}"

if [ ! -f "$BUILD_DIR/build.ninja" ]; then
  cmake -S "$ROOT" -B "$BUILD_DIR" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Fuzz \
        -DMD_WITH_FUZZ=ON -DMD_WITH_TESTS=OFF -DMD_WITH_SDL=OFF >/dev/null
fi
cmake --build "$BUILD_DIR" --target fuzz_harnesses -- -j "$(( CORES > 8 ? 8 : CORES ))"

BIN="$BUILD_DIR/tests/fuzz"
"$BIN/fuzz_seeds" "$BUILD_DIR/seeds" "$ROOT/assets"

if (($#)); then
  HARNESSES=("$@")
else
  HARNESSES=()
  for dir in "$ROOT"/tests/fuzz/corpus/*/; do HARNESSES+=("$(basename "$dir")"); done
fi

# The token list each harness mutates with: text harnesses take the rich-text tags, the decimal
# and the draw bag none, every other harness reads JSON.
dictionary() {
  case "$1" in
    RichText|TextLayout) echo "-dict=$ROOT/tests/fuzz/dictionaries/richtext.dict" ;;
    Decimal|DrawBag) ;;
    *) echo "-dict=$ROOT/tests/fuzz/dictionaries/json.dict" ;;
  esac
}

run_one() {
  local name="$1" work="$BUILD_DIR/work/$1" found="$BUILD_DIR/findings/$1" log="$BUILD_DIR/logs/$1.log"
  mkdir -p "$work" "$found" "$(dirname "$log")" "$BUILD_DIR/seeds/$name"
  local BIG_SEEDS_OF=""
  if [ "${MD_FUZZ_BIG_SEEDS:-1}" != 0 ]; then BIG_SEEDS_OF="$BUILD_DIR/seeds/$name"; fi
  # A slow input is a finding too (-timeout, seconds); so is one that holds more than 2 GB.
  # shellcheck disable=SC2046,SC2086
  "$BIN/fuzz_$name" -max_total_time="$SECONDS_EACH" -timeout=25 -rss_limit_mb=2048 -print_final_stats=1 \
      -artifact_prefix="$found/" $(dictionary "$name") \
      "$work" "$ROOT/tests/fuzz/corpus/$name" $BIG_SEEDS_OF >"$log" 2>&1 || true
}

echo "fuzz: ${#HARNESSES[@]} harnesses, ${SECONDS_EACH} s each, ${PARALLEL} at a time"
for name in "${HARNESSES[@]}"; do
  if [ ! -x "$BIN/fuzz_$name" ]; then echo "fuzz: no harness named $name" >&2; exit 2; fi
  while (($(jobs -rp | wc -l) >= PARALLEL)); do wait -n || true; done
  run_one "$name" &
done
wait

status=0
printf '%-16s %12s %10s  %s\n' harness executions exec/s findings
for name in "${HARNESSES[@]}"; do
  log="$BUILD_DIR/logs/$name.log"
  runs="$(grep -o 'stat::number_of_executed_units: [0-9]*' "$log" | tail -1 | awk '{print $2}')"
  # A run stopped by a finding prints no totals: its last progress line counts.
  [ -n "$runs" ] || runs="$(grep -oE '^#[0-9]+' "$log" | tail -1 | tr -d '#')"
  speed="$(grep 'stat::average_exec_per_sec:' "$log" | tail -1 | awk '{print $2}')"
  findings=()
  slow=()
  for f in "$BUILD_DIR/findings/$name"/*; do
    [ -f "$f" ] || continue
    case "$(basename "$f")" in
      slow-unit-*) slow+=("$(basename "$f")"); rm "$f"; continue ;;
    esac
    # Small inputs join the repository's regressions; a big one stays in the build folder.
    if (($(stat -c %s "$f") <= 65536)); then
      mkdir -p "$ROOT/tests/fuzz/regressions/$name"
      mv "$f" "$ROOT/tests/fuzz/regressions/$name/"
      findings+=("$(basename "$f")")
    else
      mkdir -p "$BUILD_DIR/kept/$name"
      mv "$f" "$BUILD_DIR/kept/$name/"
      findings+=("$BUILD_DIR/kept/$name/$(basename "$f")")
    fi
  done
  if [ -z "$runs" ] && ((${#findings[@]} == 0)); then findings+=("the run did not finish (see $log)"); fi
  printf '%-16s %12s %10s  %s\n' "$name" "${runs:-?}" "${speed:-?}" "${findings[*]:-none}"
  if ((${#slow[@]})); then echo "    slow inputs (over 10 s, not a finding): ${slow[*]}"; fi
  if ((${#findings[@]})); then
    status=1
    grep -m1 -E 'ERROR: |fuzz check failed|runtime error' "$log" | sed 's/^/    /' || true
  fi
done
if ((status)); then
  echo "fuzz: findings kept in tests/fuzz/regressions/ or $BUILD_DIR/kept/ (logs in $BUILD_DIR/logs/)"
fi
exit "$status"
