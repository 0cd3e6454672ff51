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
# The version is read where it is kept; older packages may still lie in the build folder.
version=$(sed -n 's/^project(tessora VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
deb=build/test/tessora_${version}_$(dpkg --print-architecture).deb
(cd build/test && cpack -G DEB >/dev/null)
# Any tag at all, down to the pedantic ones, fails (none is justified today; see the README).
lintian --pedantic --display-info --fail-on error,warning,info,pedantic "$deb"
dbus-run-session -- /usr/bin/python3 tests/e2e/e2e_installed.py "$PWD/$deb" "$version"
