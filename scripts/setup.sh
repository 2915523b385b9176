#!/usr/bin/env bash
# Installs what is missing (Debian 12, as root), builds, then starts the game
# ("run") or runs the whole test suite ("test"). Quick when everything is there.
set -euo pipefail
mode="${1:-run}"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${RINGWRIGHT_BUILD_DIR:-$here/build}"

packages=(build-essential cmake pkg-config qt6-base-dev qt6-base-dev-tools qt6-multimedia-dev
          libqt6multimedia6 qt6-qpa-plugins libsqlite3-dev googletest libgtest-dev libgmock-dev libbenchmark-dev
          fonts-liberation libgl-dev xvfb xauth)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

jobs="$(nproc)"
case "$mode" in
  run)
    # The game alone: no tests, no benchmarks.
    cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DRINGWRIGHT_TESTS=OFF >/dev/null
    cmake --build "$build" -j "$jobs"
    exec "$build/ringwright"
    ;;
  test)
    # Warnings are errors here. The benchmarks print their ratios first, then
    # the whole suite runs, then once more under the address and
    # undefined-behaviour sanitizers (the soak and the crash test only once:
    # their figures come from the plain build). No debug information: the
    # builds stay quick on a small machine. The sanitized build is optimised
    # for debugging only (-Og): it compiles faster than at -O1 and runs the
    # tests nearly as fast, and unlike -O0 it keeps the undefined-behaviour
    # sanitizer's object-size check working.
    tests="$build-test"
    cmake -S "$here" -B "$tests" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -DNDEBUG" \
      -DRINGWRIGHT_WERROR=ON >/dev/null
    cmake --build "$tests" -j "$jobs"
    QT_QPA_PLATFORM=offscreen "$tests/bench/ringwright_bench" --benchmark_color=false
    (cd "$tests" && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$jobs")
    # The soak's and the crash test's figures (two game years, ten kills).
    grep -hE '^(soak|crash) [a-z]' "$tests/Testing/Temporary/LastTest.log" || true

    sanitized="$build-sanitize"
    cmake -S "$here" -B "$sanitized" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-Og -DNDEBUG" \
      -DRINGWRIGHT_WERROR=ON -DRINGWRIGHT_SANITIZE=ON >/dev/null
    cmake --build "$sanitized" -j "$jobs" --target ringwright_all_tests
    (cd "$sanitized" && QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 \
      UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 ctest --output-on-failure -j "$jobs" -LE soak)
    ;;
  *)
    echo "usage: $0 [run|test]" >&2
    exit 2
    ;;
esac
