#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UBSan and runs every test, then
# the fuzz targets briefly (20 s each, two at a time) after their kept
# regression inputs.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/check-format.sh
build=${SKERROWIN_TEST_BUILD:-build-test}
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Debug -DSKERROWIN_SANITIZE=ON -DBUILD_TESTING=ON \
  -DSKERROWIN_BENCHMARKS=ON -Wno-dev >/dev/null
cmake --build "$build" -j "$(nproc)"
ctest --test-dir "$build" --output-on-failure -j "$(nproc)"
bash scripts/fuzz.sh -t 20 -j 2
