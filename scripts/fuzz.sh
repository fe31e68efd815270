#!/usr/bin/env bash
# Builds the fuzz targets (clang, libFuzzer, ASan and UBSan) and runs each for
# a given time: first every kept regression input, then new inputs grown from
# the seeds. Found faults are kept as files in <build>/findings/<target>/ and
# make the script fail.
#
#   scripts/fuzz.sh [-t SECONDS] [-j JOBS] [TARGET ...]
#
# TARGET is document, bww, edit_script, clipboard or command_line (default:
# all five);
# SECONDS is each target's fuzzing time (default 60); JOBS targets run at once
# (default 1). The inputs each run finds stay in <build>/corpus/<target>/ for
# the next run; the build folder is build-fuzz unless SKERROWIN_FUZZ_BUILD names one.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=60
jobs=1
while getopts "t:j:" option; do
  case $option in
    t) seconds=$OPTARG ;;
    j) jobs=$OPTARG ;;
    *) echo "usage: $0 [-t SECONDS] [-j JOBS] [TARGET ...]" >&2; exit 2 ;;
  esac
done
shift $((OPTIND - 1))
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=(document bww edit_script clipboard command_line)
for target in "${targets[@]}"; do
  if [ ! -d "fuzz/corpus/$target" ]; then
    echo "no fuzz target '$target' (document, bww, edit_script, clipboard, command_line)" >&2
    exit 2
  fi
done

build=${SKERROWIN_FUZZ_BUILD:-build-fuzz}
cmake -S . -B "$build" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DSKERROWIN_FUZZ=ON -DBUILD_TESTING=OFF -DSKERROWIN_BENCHMARKS=OFF -Wno-dev >/dev/null
cmake --build "$build" --target fuzzers -j "${SKERROWIN_BUILD_JOBS:-$(nproc)}"

export QT_QPA_PLATFORM=offscreen
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"

# Runs one target; its output goes to <build>/findings/<target>.log.
run_target() {
  local target=$1 fuzzer="$build/fuzz/${1}_fuzzer"
  local findings="$build/findings/$target" corpus="$build/corpus/$target"
  local log="$build/findings/$target.log"
  mkdir -p "$findings" "$corpus"
  local options=(-timeout=1 -rss_limit_mb=2048 -dict="fuzz/dict/$target.dict" -artifact_prefix="$findings/")
  local regressions=(fuzz/regressions/"$target"/*) seeds=("fuzz/corpus/$target")
  [ -d "fuzz/regressions/$target" ] && seeds+=("fuzz/regressions/$target")
  : >"$log"
  if [ -e "${regressions[0]}" ] && ! "$fuzzer" "${options[@]}" "${regressions[@]}" >>"$log" 2>&1; then
    echo "$target: a kept regression input fails; see $log"
    return 1
  fi
  if ! "$fuzzer" "${options[@]}" -max_total_time="$seconds" -print_final_stats=1 \
      "$corpus" "${seeds[@]}" >>"$log" 2>&1; then
    echo "$target: fault found, input kept in $findings/; see $log"
    return 1
  fi
  echo "$target: $(grep -m1 -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$') inputs in ${seconds} s, no fault"
}
export -f run_target
export build seconds

printf '%s\n' "${targets[@]}" | xargs -P "$jobs" -I{} bash -c 'run_target {}'
