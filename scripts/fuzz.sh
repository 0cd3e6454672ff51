#!/usr/bin/env bash
# Fuzzes the routines that take free text, each for a bounded time (seconds, default 60).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
scripts/setup.sh
for p in clang libclang-rt-14-dev; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing="${missing:-} $p"
done
if [ -n "${missing:-}" ]; then
  sudo=""; [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get install -y -qq $missing
fi
cmake --preset fuzz >/dev/null
targets=$(sed -n 's/^tessora_add_fuzzer(\([a-z_]*\) .*/\1/p' tests/fuzz/CMakeLists.txt)
cmake --build build/fuzz --target $targets
# The lesson reader starts from the lessons there are, whole and broken, with the words of the format.
mkdir -p build/fuzz/corpus/fuzz_lesson
cp exercises/lesson/lesson2.toml lessons/*.tessora tests/lesson/broken/* build/fuzz/corpus/fuzz_lesson/
for t in $targets; do
  mkdir -p build/fuzz/corpus/$t
  options=(-max_len=4096)
  [ "$t" = fuzz_lesson ] && options=(-max_len=32768 -dict=tests/fuzz/lesson.dict)
  echo "== $t ($seconds s)"
  ASAN_OPTIONS=detect_leaks=0 build/fuzz/tests/fuzz/$t -max_total_time="$seconds" "${options[@]}" \
    build/fuzz/corpus/$t 2>&1 | tail -n 2
done
