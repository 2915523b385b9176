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

cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j "$(nproc)"

case "$mode" in
  run)
    exec "$build/ringwright"
    ;;
  test)
    cd "$build"
    QT_QPA_PLATFORM=offscreen "$build/bench/ringwright_bench" --benchmark_color=false
    QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$(nproc)"
    ;;
  *)
    echo "usage: $0 [run|test]" >&2
    exit 2
    ;;
esac
