#!/bin/sh
# Installs the Debian packages the build and the tests need. Safe to run again:
# it only calls apt-get when a package is missing. The CJK fonts let the
# layout checks measure the Chinese, Japanese and Korean texts as they show.
# xdg-utils opens files in their programs; the icon theme gives file types
# their pictures where the desktop names no theme. sqlite3 is a real program
# the drive's tests kill the mount under.
set -eu

PACKAGES="build-essential cmake pkg-config git \
qtbase5-dev qtbase5-dev-tools libqt5svg5-dev qttools5-dev qttools5-dev-tools \
libqt5opengl5-dev \
libssl-dev openssl zlib1g-dev libfuse3-dev fuse3 sqlite3 \
xauth xvfb x11-utils libxcb1-dev desktop-file-utils xdg-utils \
adwaita-icon-theme fonts-noto-cjk"

missing=""
for p in $PACKAGES; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing="$missing $p"
    fi
done

if [ -z "$missing" ]; then
    exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then
    SUDO="sudo"
fi

echo "Installing:$missing"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update
# shellcheck disable=SC2086
$SUDO apt-get install -y --no-install-recommends $missing
