#!/usr/bin/env bash
# Shared by scripts/run and scripts/test: install what is missing, then configure and build.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD_DIR="${SUMPFQUELL_BUILD_DIR:-$ROOT/build}"

PACKAGES=(cmake ninja-build g++ pkg-config qt6-base-dev qt6-charts-dev qt6-qpa-plugins
          libgtest-dev libgmock-dev libbenchmark-dev fonts-dejavu-core fonts-liberation
          libpulse-dev # the sound channel plays to the sound server through its client library
          qt6-translations-l10n
          qt6-tools-dev qt6-l10n-tools # lupdate and lrelease: the game's English is built from its .ts files
          libqt6opengl6-dev # Qt Charts' CMake files ask for Qt OpenGL's, which its package lacks
          python3 xvfb openbox xdotool x11-utils imagemagick
          xfwm4 mutter kwin-x11 kwin-style-breeze dbus-bin # the desktop suite's other window managers
          qt6-wayland weston # the game native on Wayland, and the desktop suite's Wayland compositor
          at-spi2-core python3-pyatspi # the screen reader case listens on the accessibility bus
          libxcb1-dev)  # startup_bench watches the X server for the first window
# What building and checking the Debian package needs beyond that (scripts/package, .ci/run).
PACKAGE_CHECK_PACKAGES=(dpkg-dev file lintian desktop-file-utils appstream xvfb xauth openbox
                        xdotool x11-utils imagemagick pulseaudio pulseaudio-utils libglib2.0-bin
                        shared-mime-info)
# The Windows build of the core, tested under Wine (scripts/test-windows, .ci/run).
WINDOWS_PACKAGES=(g++-mingw-w64-x86-64-posix wine64 googletest)
# The fuzz targets (scripts/fuzz, .ci/run): clang's -fsanitize=fuzzer links libFuzzer from the
# compiler's runtime package, which clang only recommends.
FUZZ_PACKAGES=(clang libclang-rt-14-dev)

install_missing() {
    local missing=()
    for p in "${PACKAGES[@]}" "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}

install_fuzz_tools() {
    install_missing "${FUZZ_PACKAGES[@]}"
}

configure_and_build() {
    cmake -S "$ROOT" -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
    cmake --build "$BUILD_DIR" -j2
}
