#!/usr/bin/env bash
# Installs what the 32-bit Windows build needs: the cross compiler, the
# Windows runtime (32-bit, so the i386 architecture), a virtual X server for
# real windows, and the Debian source of TinyXML (with Debian's patches),
# which the cross build compiles itself. Only what is missing is installed.
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi

PACKAGES=(
    g++-mingw-w64-i686-posix      # 32-bit Windows cross compiler (POSIX threads)
    wine wine32:i386              # the Windows runtime the tests run on
    xvfb xauth                    # virtual X server for real windows
    dpkg-dev                      # apt-get source unpacks with dpkg-source
    libgtest-dev                  # GoogleTest's sources, built by the cross compiler
    python3-pil                   # the render comparison and the screenshot
)

# The package index is refreshed at most once, and only when a package has
# to be installed or the source is not found without it.
updated=0
update() { [ $updated -eq 1 ] || { $SUDO apt-get update -qq; updated=1; }; }

if ! dpkg --print-foreign-architectures | grep -qx i386; then
    $SUDO dpkg --add-architecture i386
fi

# A deb-src entry for the same suites as the binary packages.
SOURCES=/etc/apt/sources.list.d/tetrad-deb-src.sources
if [ ! -f "$SOURCES" ]; then
    $SUDO tee "$SOURCES" >/dev/null <<'SRC'
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
SRC
fi

missing=()
for package in "${PACKAGES[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$package")
    fi
done
if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing missing packages: ${missing[*]}"
    update
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# TinyXML's Debian source, unpacked once under third_party/ (not committed).
TINYXML_DIR="$ROOT/third_party/tinyxml"
if [ ! -f "$TINYXML_DIR/tinyxml.h" ]; then
    work=$(mktemp -d)
    # The source index is usually there already; refresh it only if not.
    if ! (cd "$work" && apt-get source -qq tinyxml >/dev/null 2>&1); then
        update
        (cd "$work" && apt-get source -qq tinyxml >/dev/null)
    fi
    src=$(find "$work" -maxdepth 1 -mindepth 1 -type d -name 'tinyxml-*' | head -1)
    [ -n "$src" ] || { echo "apt-get source tinyxml gave no source folder" >&2; exit 1; }
    mkdir -p "$ROOT/third_party"
    rm -rf "$TINYXML_DIR"
    mv "$src" "$TINYXML_DIR"
    rm -rf "$work"
fi
