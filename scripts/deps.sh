#!/usr/bin/env bash
# Installs the Debian packages Tagomat needs to build, run and test, when missing.
set -euo pipefail

packages=(
    g++ cmake ninja-build ccache pkg-config
    qt6-base-dev qt6-base-dev-tools qt6-svg-dev qt6-webengine-dev qt6-multimedia-dev
    qt6-translations-l10n qt6-l10n-tools libqscintilla2-qt6-dev libgl-dev
    libcurl4-openssl-dev qtkeychain-qt6-dev libtidy-dev
)
if [ "${1:-}" = "--test" ]; then
    packages+=(clang-format xvfb xauth x11-apps imagemagick python3 python3-pyftpdlib python3-openssl openssh-server xdotool
               dbus-x11 gnome-keyring clang libclang-rt-14-dev desktop-file-utils appstream chromium)
fi

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo apt-get update
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
