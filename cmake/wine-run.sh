#!/usr/bin/env bash
# Runs a Windows program under Wine with a fresh prefix inside the build folder.
# Usage: wine-run.sh BUILD_DIR PROGRAM [ARGS...]
set -eu
build=$1; shift
export WINEPREFIX="$build/wineprefix"
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
mkdir -p "$WINEPREFIX"
cd "$(dirname "$1")"
exec /usr/lib/wine/wine64 "$@"
