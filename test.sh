#!/usr/bin/env bash
# Sets up a fresh Debian 12 machine, builds everything and runs every test: the whole suite in a
# normal build (end-to-end tests under their own X server included), then again under
# AddressSanitizer and UndefinedBehaviorSanitizer, and the Debian package.
# ./test.sh --quick builds the normal build and runs the widget tests alone, for a developer's loop.
set -euo pipefail
cd "$(dirname "$0")"
quick=false
[ "${1:-}" = "--quick" ] && quick=true
$quick || scripts/setup.sh
jobs=$(nproc)

cmake --preset test >/dev/null
cmake --build --preset test -j "$jobs"
if $quick; then
  ctest --preset test -j "$jobs" -LE e2e
  exit 0
fi
ctest --preset test -j "$jobs"

cmake --preset sanitize >/dev/null
cmake --build --preset sanitize -j "$jobs"
ctest --preset sanitize -j "$jobs"

# The Debian package: built, checked by lintian, unpacked and started.
# The version is read where it is kept; older packages may still lie in the build folder.
version=$(sed -n 's/^project(tessora VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
deb=build/test/tessora_${version}_$(dpkg --print-architecture).deb
(cd build/test && cpack -G DEB >/dev/null)
# Any tag at all, down to the pedantic ones, fails (none is justified today; see the README).
lintian --pedantic --display-info --fail-on error,warning,info,pedantic "$deb"
LANGUAGE=en /usr/bin/python3 tests/e2e/e2e_installed.py "$PWD/$deb" "$version"
