#!/bin/sh
# Installs what is missing, builds the application and starts it with the
# given arguments, for example:
#   ./scripts/run.sh -d            log file beside the executable, debug level
#   ./scripts/run.sh -lang de_DE   force the interface language
#   ./scripts/run.sh -r            remove the settings first (first run follows)
# Without a display, start it on a virtual X server with --xvfb as the first
# argument (or VYR_XVFB=1); it then runs until it is ended (Ctrl+C).
set -eu
cd "$(dirname "$0")/.."

use_xvfb="${VYR_XVFB:-0}"
if [ "${1:-}" = "--xvfb" ]; then
    use_xvfb=1
    shift
fi

./scripts/install-deps.sh
BUILD_DIR="${BUILD_DIR:-build}"
cmake -S . -B "$BUILD_DIR" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$BUILD_DIR" -j"${JOBS:-$(nproc)}" --target vyrbrendle
exe="$BUILD_DIR/src/app/vyrbrendle"

if [ "$use_xvfb" = 1 ]; then
    echo "Starting on a virtual X server (xvfb-run); nothing appears on screen." >&2
    exec xvfb-run -a -s "-screen 0 1280x1024x24" "$exe" -platform xcb "$@"
fi
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "No display found (neither DISPLAY nor WAYLAND_DISPLAY is set)." >&2
    echo "Run it on a desktop, or on a virtual X server: ./scripts/run.sh --xvfb $*" >&2
    exit 2
fi
exec "$exe" "$@"
