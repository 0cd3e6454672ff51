#!/usr/bin/env bash
# Sets up a fresh Debian 12 machine, builds everything and runs every test: the whole suite in a
# normal build (end-to-end tests under their own X server included), then again under
# AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh
jobs=$(nproc)

cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build/test -j "$jobs"
ctest --test-dir build/test --output-on-failure -j "$jobs"

cmake -S . -B build/sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTESSORA_SANITIZE=ON >/dev/null
cmake --build build/sanitize -j "$jobs"
ctest --test-dir build/sanitize --output-on-failure -j "$jobs" -LE memcheck

# The Debian package: built, checked by lintian, unpacked and started.
(cd build/test && cpack -G DEB >/dev/null)
deb=$(ls build/test/tessora_*.deb)
lintian --fail-on error --suppress-tags binary-without-manpage "$deb"
dbus-run-session -- /usr/bin/python3 tests/e2e/e2e_installed.py "$PWD/$deb"
