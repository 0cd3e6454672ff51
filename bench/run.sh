#!/usr/bin/env bash
# Builds the program and the benchmark in Release and prints the performance table (Markdown).
#   bench/run.sh [STARTUPS [DRIVES]]   (default 15 start-ups and 5 in-process drives of each)
# Not a test: it reports the targets and never fails on them.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --preset bench >/dev/null
cmake --build build/bench --target tessora bench_floor bench_program bench_probe >&2
# Debian's python, which the end-to-end desktop helper is written for. The private desktops come
# from the end-to-end tests; each starts its own buses, and the benchmark adds a sound server.
PYTHONPATH=tests/e2e exec /usr/bin/python3 bench/bench.py build/bench "$@"
