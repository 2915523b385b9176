#!/bin/sh
# Rebuilds the game's own pictures, icons and sound effects from their generators:
# configures and builds tools/ in a build folder of its own, then rewrites
# resources/pictures, resources/icons and resources/sounds.
#
#   tools/regenerate.sh [build-folder]
#
# Needs CMake, a C++20 compiler, Qt 6 (Core, Gui) and the Liberation fonts.
set -eu

here=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$here")
build=${1:-${TMPDIR:-/tmp}/ringwright-tools-build}

cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=Release
cmake --build "$build" --target ringwright_picgen ringwright_soundgen --parallel

QT_QPA_PLATFORM=offscreen "$build/ringwright_picgen" "$root/resources"
"$build/ringwright_soundgen" "$root/resources/sounds"
