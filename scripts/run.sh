#!/usr/bin/env bash
# Builds the application (installing missing packages) and starts it; any
# arguments are passed on, so a command-line mode can be named.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -Wno-dev >/dev/null
cmake --build build -j "$(nproc)" --target skerrowin
exec ./build/skerrowin "$@"
