#!/usr/bin/env bash
# Installs the Debian packages the project needs, only those missing.
# This is the one list of the project's system dependencies.
set -euo pipefail

PACKAGES=(
    g++ make cmake ninja-build pkg-config   # toolchain
    clang libclang-rt-14-dev                # fuzz targets (libFuzzer)
    libgtest-dev libgmock-dev               # unit tests
    libbenchmark-dev                        # benchmarks
    nlohmann-json3-dev                      # tetrad-host's JSON form of variants
    libtinyxml-dev                          # XML resource files
    libssl-dev                              # reference cipher in tests and benchmarks
    libfreetype-dev fonts-nanum             # text measurement of the headless window system
    libcurl4-openssl-dev                    # HTTP of the internet library's stand-in
    libpng-dev                              # PNG pictures of the imaging stand-in
    libpixman-1-dev                         # raster drawing of the platform stand-in
    python3                                 # the demo's loopback upload server
)

missing=()
for package in "${PACKAGES[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$package")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing missing packages: ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
$SUDO apt-get update -qq
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
