#!/usr/bin/env bash
# Installs every Debian package the project needs, then configures and builds it.
# Usage: scripts/setup.sh [build-dir]   (default: build)
set -euo pipefail
cd "$(dirname "$0")/.."
buildDir="${1:-build}"

packages=(
    build-essential cmake ninja-build pkg-config
    juce-modules-source juce-tools
    libgtest-dev libbenchmark-dev
    # JUCE's headers for X11 cursors and compositing, which its package does not pull in.
    libxcursor-dev libxcomposite-dev
    # The embedded typeface's source face, peers for hosting tests, a virtual display.
    fonts-beteckna swh-lv2 lilv-utils xvfb xauth xdotool imagemagick
    # ThreadSanitizer and AddressSanitizer builds of the tests.
    clang libclang-rt-14-dev
)

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

cmake -S . -B "$buildDir" -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build "$buildDir" --parallel "$(nproc)"
